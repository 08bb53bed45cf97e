// Draws the framework's mouse cursor pictures: each cursor at the scales 1, 1.5 and 2
// (32, 48 and 64 pixels square), black ink with a white halo so it shows on any
// background. Writes <name>@<scale>x.png into the folder given and prints the lines
// of resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include <initializer_list>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "scaled_pictures.h"

namespace {

using Draw = scaled_pictures::Drawing;
using scaled_pictures::kPi;

// These set only the source colour; each helper below picks its colour right before its own stroke
// or fill, so no helper relies on a colour left over from an earlier call.
void black(cairo_t* cr) { cairo_set_source_rgb(cr, 0, 0, 0); }
void white(cairo_t* cr) { cairo_set_source_rgb(cr, 1, 1, 1); }

// Lines in black over a white halo one unit wider on each side.
void ink(cairo_t* cr, const Draw& path, double width = 1) {
    // Cap and join stay set on the context after this returns, so later strokes in the same
    // picture keep round ends and joins unless they set their own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is built twice because cairo_stroke consumes it. The wider white stroke goes first
    // so the black one lies on top; for example, width 1.5 gives a 3.5-unit white line under a
    // 1.5-unit black one.
    path(cr);
    white(cr);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke(cr);
    path(cr);
    black(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A black shape inside a white outline.
void solid(cairo_t* cr, const Draw& path) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of the 2-unit white stroke, 1 unit, falls outside the shape. cairo_stroke_preserve
    // keeps the path, so the black fill then covers the inner half, leaving a 1-unit white rim.
    path(cr);
    white(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    black(cr);
    cairo_fill(cr);
}

// A white shape inside a black outline.
void hollow(cairo_t* cr, const Draw& path) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Fill first, then a 1-unit black stroke centred on the edge, so the outline covers the white
    // fill's border and there is no white halo outside it.
    path(cr);
    white(cr);
    cairo_fill_preserve(cr);
    black(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

struct Vertex {
    double x;
    double y;
};

// A closed outline through the vertices in order.
void polygon(cairo_t* cr, std::initializer_list<Vertex> vertices) {
    // The first vertex starts a new subpath with cairo_move_to, and each later one extends it.
    // Several polygons can therefore share one path as separate outlines, as the eyedropper's tip
    // and bulb do.
    bool first = true;
    for (const Vertex& v : vertices) {
        first ? cairo_move_to(cr, v.x, v.y) : cairo_line_to(cr, v.x, v.y);
        first = false;
    }
    cairo_close_path(cr);
}

// Adds an open subpath without stroking, so callers gather several lines and stroke them in one
// call.
void line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // cairo_new_sub_path stops cairo_arc from joining the current point to the arc's start with a
    // straight line, so a circle can follow lines in the same path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Everything drawn by `draw` turned by `degrees` around (cx, cy).
void turned(cairo_t* cr, double cx, double cy, double degrees, const Draw& draw) {
    // save and restore limit the rotation to what draw adds. Translating to (cx, cy), rotating and
    // translating back turns about that point rather than the origin; with cairo's y axis pointing
    // down, positive degrees turn clockwise on screen.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_translate(cr, -cx, -cy);
    draw(cr);
    cairo_restore(cr);
}

// ---- Shapes, each placed so that its hot spot lies where the cursor table says ----

// Hot spot (9, 9): four arms around an open centre.
void crosshair(cairo_t* cr) {
    ink(cr, [](cairo_t* c) {
        // The arms sit on half units, so a 1-unit line at 9.5 covers column 9 exactly at 1x. The
        // arms end 3 units from the middle (6.5 to 12.5), which leaves the centre open.
        line(c, 9.5, 1.5, 9.5, 6.5);
        line(c, 9.5, 12.5, 9.5, 17.5);
        line(c, 1.5, 9.5, 6.5, 9.5);
        line(c, 12.5, 9.5, 17.5, 9.5);
    });
}

// Hot spot (1, 1): the classic pointer.
void arrowPath(cairo_t* cr, double dx = 0, double dy = 0) {
    const double points[][2] = {{1.5, 1.5}, {1.5, 17}, {5.5, 13.5}, {8.5, 20.5}, {11, 19.5}, {8, 12.5}, {13, 12.5}};
    // With no current point after cairo_new_sub_path, the first cairo_line_to acts as a move, so
    // the first entry starts the outline. The two-arrow cursors pass (6, 6) to place a second
    // arrow behind and below the first.
    cairo_new_sub_path(cr);
    for (const auto& p : points) cairo_line_to(cr, p[0] + dx, p[1] + dy);
    cairo_close_path(cr);
}

void solidArrow(cairo_t* cr) { solid(cr, [](cairo_t* c) { arrowPath(c); }); }
void outlinedArrow(cairo_t* cr) { hollow(cr, [](cairo_t* c) { arrowPath(c); }); }
void hollowArrow(cairo_t* cr) { ink(cr, [](cairo_t* c) { arrowPath(c); }); }

// Hot spot (1, 1): a nib pointing up and to the left, with its slit and breather hole.
void penNib(cairo_t* cr) {
    // The slit and breather hole are drawn in white after the black body, so they show as cut into
    // it.
    solid(cr, [](cairo_t* c) {
        polygon(c, {{1.5, 1.5}, {13, 6}, {16.5, 13}, {13, 16.5}, {6, 13}});
    });
    white(cr);
    cairo_set_line_width(cr, 1);
    line(cr, 2.5, 2.5, 8.5, 8.5);
    cairo_stroke(cr);
    circle(cr, 9.5, 9.5, 1.3);
    cairo_fill(cr);
}

// ---- Badges beside the main shape, centred on (22, 22) ----

void plusBadge(cairo_t* cr) {
    // Badges use a heavier 1.5 or 1.2 line than the 1-unit crosshair, so they stand apart from the
    // main shape.
    ink(cr, [](cairo_t* c) {
        line(c, 22, 18, 22, 26);
        line(c, 18, 22, 26, 22);
    }, 1.5);
}

void minusBadge(cairo_t* cr) { ink(cr, [](cairo_t* c) { line(c, 18, 22, 26, 22); }, 1.5); }

void slashBadge(cairo_t* cr) { ink(cr, [](cairo_t* c) { line(c, 19, 25, 25, 19); }, 1.5); }

void circleBadge(cairo_t* cr) { ink(cr, [](cairo_t* c) { circle(c, 22, 22, 3.5); }, 1.2); }

void squareBadge(cairo_t* cr) { ink(cr, [](cairo_t* c) { cairo_rectangle(c, 18.5, 18.5, 7, 7); }, 1.2); }

void dotsBadge(cairo_t* cr) {
    // Each dot is its own solid call, so each gets its own white rim. x is captured by value
    // because the loop variable changes.
    for (double x : {18.0, 22.0, 26.0}) solid(cr, [x](cairo_t* c) { circle(c, x, 23, 1.3); });
}

void arrowheadBadge(cairo_t* cr) {
    solid(cr, [](cairo_t* c) {
        polygon(c, {{18, 18}, {26, 21}, {22, 22}, {21, 26}});
    });
}

void asteriskBadge(cairo_t* cr) {
    ink(cr, [](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
            // There are three lines through (22, 22) at 90, 150 and 210 degrees, giving six arms
            // 60 degrees apart. For i = 0, a = π/2, so the line runs from (22, 18) to (22, 26).
            const double a = i * kPi / 3 + kPi / 2;
            line(c, 22 - 4 * std::cos(a), 22 - 4 * std::sin(a), 22 + 4 * std::cos(a), 22 + 4 * std::sin(a));
        }
    }, 1.2);
}

void prohibitionBadge(cairo_t* cr) {
    ink(cr, [](cairo_t* c) {
        circle(c, 22, 22, 4.5);
        // The slash ends 3.2 units from the centre along each axis, about 4.5 along the diagonal,
        // so it reaches the circle's rim.
        line(c, 18.8, 25.2, 25.2, 18.8);
    }, 1.2);
}

void angleBadge(cairo_t* cr) {
    ink(cr, [](cairo_t* c) {
        // Two sides meet at (18, 26). The arc of radius 4.5 about that corner runs from straight
        // up (-π/2, since y points down) to the right (0) and marks the angle between them.
        cairo_move_to(c, 18, 18);
        cairo_line_to(c, 18, 26);
        cairo_line_to(c, 26, 26);
        cairo_new_sub_path(c);
        cairo_arc(c, 18, 26, 4.5, -kPi / 2, 0);
    }, 1.2);
}

void frameCornersBadge(cairo_t* cr) {
    ink(cr, [](cairo_t* c) {
        // Each cairo_move_to starts a separate L-shaped corner with 2.5-unit arms, leaving the
        // middle of each side of the 17.5 to 26.5 square open.
        cairo_move_to(c, 17.5, 20);
        cairo_line_to(c, 17.5, 17.5);
        cairo_line_to(c, 20, 17.5);
        cairo_move_to(c, 24, 17.5);
        cairo_line_to(c, 26.5, 17.5);
        cairo_line_to(c, 26.5, 20);
        cairo_move_to(c, 26.5, 24);
        cairo_line_to(c, 26.5, 26.5);
        cairo_line_to(c, 24, 26.5);
        cairo_move_to(c, 20, 26.5);
        cairo_line_to(c, 17.5, 26.5);
        cairo_line_to(c, 17.5, 24);
    });
}

// ---- Whole cursors ----

void boldTarget(cairo_t* cr) {
    // The ring is drawn before the dot, so the dot's white rim lies over nothing of the ring at
    // this radius and the dot stays distinct.
    ink(cr, [](cairo_t* c) { circle(c, 9, 9, 6); }, 2.5);
    solid(cr, [](cairo_t* c) { circle(c, 9, 9, 1.2); });
}

void thinTarget(cairo_t* cr) {
    ink(cr, [](cairo_t* c) { circle(c, 9, 9, 7); });
    solid(cr, [](cairo_t* c) { circle(c, 9, 9, 1); });
}

void brokenRing(cairo_t* cr) {
    crosshair(cr);
    ink(cr, [](cairo_t* c) {
        // Each quarter arc is shortened by 0.3 radians at both ends, leaving 0.6-radian gaps at 0,
        // 90, 180 and 270 degrees where the crosshair arms cross the radius-5 ring. At that radius
        // each gap is 3 units long.
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(c);
            cairo_arc(c, 9.5, 9.5, 5, i * kPi / 2 + 0.3, (i + 1) * kPi / 2 - 0.3);
        }
    });
}

void smallCircleCrosshair(cairo_t* cr) {
    crosshair(cr);
    circleBadge(cr);
}

// Hot spot (2, 17): a dropper lying from lower left to upper right.
void eyedropper(cairo_t* cr, bool filled) {
    // The body is held in a Draw so that one path can serve both the filled and the hollow
    // variants. The tip and bulb are then drawn solid on top of it.
    const Draw body = [](cairo_t* c) {
        polygon(c, {{2, 17}, {3, 14}, {11, 6}, {13, 8}, {5, 16}});
    };
    filled ? solid(cr, body) : hollow(cr, body);
    solid(cr, [](cairo_t* c) {
        polygon(c, {{9.5, 4.5}, {14.5, 9.5}, {13, 11}, {8, 6}});
        circle(c, 15, 4, 3);
    });
}

// Hot spot (11, 11): the palm's centre.
void hand(cairo_t* cr, bool open) {
    // An open hand raises the finger tops from 7 to 2. The outer fingers (i = 0 and 3) start 1.5
    // lower. Each finger is 3 wide with a semicircle top drawn from π to 2π over the top; for
    // example, the second open finger has x = 9 and its arc centred at (10.5, 3.5).
    const double fingerTop = open ? 2 : 7;
    solid(cr, [fingerTop](cairo_t* c) {
        for (int i = 0; i < 4; ++i) {
            const double x = 5.5 + i * 3.5;
            const double top = fingerTop + (i == 0 || i == 3 ? 1.5 : 0);
            cairo_new_sub_path(c);
            cairo_arc(c, x + 1.5, top + 1.5, 1.5, kPi, 2 * kPi);
            cairo_line_to(c, x + 3, 11);
            cairo_line_to(c, x, 11);
            cairo_close_path(c);
        }
        // The palm's top edge at 10 lies above the fingers' bottoms at 11, so the shapes overlap
        // and the fill shows no gap between palm and fingers.
        cairo_new_sub_path(c);
        cairo_move_to(c, 5.5, 10);
        cairo_line_to(c, 19.5, 10);
        cairo_line_to(c, 19.5, 16);
        cairo_curve_to(c, 19.5, 19, 17, 20.5, 14, 20.5);
        cairo_line_to(c, 10, 20.5);
        cairo_curve_to(c, 7, 20.5, 5.5, 18, 5.5, 15);
        cairo_close_path(c);
    });
    // When open, the thumb sticks out to the upper left; when closed, it is a short stub on the
    // palm's left side.
    solid(cr, [open](cairo_t* c) {
        if (open) {
            cairo_move_to(c, 5.5, 13);
            cairo_line_to(c, 1.5, 9.5);
            cairo_line_to(c, 3, 8);
            cairo_line_to(c, 6.5, 11);
        } else {
            cairo_move_to(c, 5.5, 12);
            cairo_line_to(c, 3, 12);
            cairo_line_to(c, 3, 15);
            cairo_line_to(c, 5.5, 15.5);
        }
        cairo_close_path(c);
    });
    // Only the closed hand gets these white lines, at the left edges of the second to fourth
    // fingers, so the lowered fingers still read as separate.
    if (!open) {
        white(cr);
        cairo_set_line_width(cr, 0.8);
        for (int i = 1; i < 4; ++i) line(cr, 5.5 + i * 3.5, 7.5, 5.5 + i * 3.5, 11);
        cairo_stroke(cr);
    }
}

// Hot spot (2, 17): a pencil lying from lower left to upper right.
void pencil(cairo_t* cr) {
    // The body, then the white wooden cone, then the black lead are drawn in order, each on top of
    // the one before; the lead ends at the hot spot (2, 17).
    solid(cr, [](cairo_t* c) {
        polygon(c, {{6, 10}, {14, 2}, {17, 5}, {9, 13}});
    });
    hollow(cr, [](cairo_t* c) {
        polygon(c, {{6, 10}, {9, 13}, {2, 17}});
    });
    solid(cr, [](cairo_t* c) {
        polygon(c, {{2, 17}, {3.2, 14.4}, {4.6, 15.8}});
    });
}

// Hot spot (2, 16): bristles at the lower left, the handle to the upper right.
void brush(cairo_t* cr) {
    // The handle, then the hollow ferrule, then the solid bristles are drawn, with each later part
    // overlying the edge of the one before.
    solid(cr, [](cairo_t* c) {
        polygon(c, {{10, 7}, {16, 1}, {18, 3}, {12, 9}});
    });
    hollow(cr, [](cairo_t* c) {
        polygon(c, {{8, 8}, {11, 11}, {9, 13}, {6, 10}});
    });
    solid(cr, [](cairo_t* c) {
        cairo_move_to(c, 6, 10);
        cairo_line_to(c, 9, 13);
        cairo_curve_to(c, 8, 15, 5, 16.5, 2, 16);
        cairo_curve_to(c, 2, 14, 4, 11, 6, 10);
        cairo_close_path(c);
    });
}

// Hot spot (7, 7): the middle of a short arc bulging away from the object, with a head at
// each end; drawn for the top edge and turned by `degrees` for the others.
void rotation(cairo_t* cr, double degrees) {
    // The circle's centre lies one radius below (7, 7), so the arc's top point (angle 3π/2) falls
    // exactly on the hot spot. The half span of π/4 gives a 90-degree arc.
    constexpr double kRadius = 4.5;
    constexpr double kCentreY = 7 + kRadius;
    constexpr double kHalfSpan = kPi * 0.25;
    turned(cr, 7, 7, degrees, [](cairo_t* c) {
        ink(c, [](cairo_t* p) {
            cairo_new_sub_path(p);
            cairo_arc(p, 7, kCentreY, kRadius, kPi * 1.5 - kHalfSpan, kPi * 1.5 + kHalfSpan);
        }, 1.2);
        for (int side : {-1, 1}) {
            const double a = kPi * 1.5 + side * kHalfSpan;
            const double x = 7 + kRadius * std::cos(a);
            const double y = kCentreY + kRadius * std::sin(a);
            // (-sin a, cos a) is the tangent in the direction of increasing angle; multiplying by
            // side makes it point outward at both ends. For side 1, a = 7π/4 puts the end at about
            // (10.18, 8.32) and the head's tip 2.5 further on, at about (11.95, 10.09), with a
            // 4-unit base across it.
            const double tx = -std::sin(a) * side;  // along the arc, away from its middle
            const double ty = std::cos(a) * side;
            solid(c, [=](cairo_t* p) {
                cairo_move_to(p, x + 2.5 * tx, y + 2.5 * ty);
                cairo_line_to(p, x - 2 * ty, y + 2 * tx);
                cairo_line_to(p, x + 2 * ty, y - 2 * tx);
                cairo_close_path(p);
            });
        }
    });
}

// Hot spot (9, 9): a double-headed arrow through the hot spot, turned by `degrees`
// from horizontal.
void resize(cairo_t* cr, double degrees) {
    // The arrow spans x 1 to 17 about the centre 9, so turning it about (9, 9) keeps it centred. A
    // turn of +45 turns it clockwise, from upper left to lower right, which is the nwse cursor.
    turned(cr, 9, 9, degrees, [](cairo_t* c) {
        solid(c, [](cairo_t* p) {
            const double points[][2] = {{1, 9},   {5, 5},   {5, 7.5}, {13, 7.5}, {13, 5},
                                        {17, 9},  {13, 13}, {13, 10.5}, {5, 10.5}, {5, 13}};
            for (const auto& pt : points) cairo_line_to(p, pt[0], pt[1]);
            cairo_close_path(p);
        });
    });
}

// Hot spot (7, 10): the dial's centre.
void wristwatch(cairo_t* cr) {
    solid(cr, [](cairo_t* c) {
        // Both straps share one solid path. The hollow dial drawn next covers their inner ends,
        // from 5 to 6 and 14 to 15, with its white face.
        cairo_rectangle(c, 4, 1, 6, 5);
        cairo_rectangle(c, 4, 14, 6, 5);
    });
    hollow(cr, [](cairo_t* c) { circle(c, 7, 10, 5); });
    black(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, 7, 10, 7, 6.5);
    line(cr, 7, 10, 9.5, 10);
    cairo_stroke(cr);
}

// Hot spot (8, 8): the lens's centre, its handle to the lower right.
void magnifier(cairo_t* cr, int sign) {
    // The handle is drawn first so the lens covers its end. Filling the lens hollow and then
    // inking the same circle gives a white face inside a 1.5-unit black ring with a halo.
    solid(cr, [](cairo_t* c) {
        polygon(c, {{12, 13.5}, {13.5, 12}, {20, 18.5}, {18.5, 20}});
    });
    hollow(cr, [](cairo_t* c) { circle(c, 8, 8, 6); });
    ink(cr, [](cairo_t* c) { circle(c, 8, 8, 6); }, 1.5);
    black(cr);
    cairo_set_line_width(cr, 1.5);
    // sign 0 draws no mark, any nonzero sign draws the minus bar, and only a positive sign adds
    // the upright bar to make a plus.
    if (sign != 0) line(cr, 5, 8, 11, 8);
    if (sign > 0) line(cr, 8, 5, 8, 11);
    cairo_stroke(cr);
}

// Both function pointers are captured by value, so the returned Draw depends on nothing that can
// go out of scope.
Draw withBadge(void (*base)(cairo_t*), void (*badge)(cairo_t*)) {
    return [base, badge](cairo_t* cr) {
        base(cr);
        badge(cr);
    };
}

// firstImage is the 1x resource id; writeScaledSet uses firstImage + 1 and + 2 for 1.5x and 2x,
// which is why the table's ids step by 3.
struct Cursor {
    int firstImage;
    const char* name;
    Draw draw;
};

std::vector<Cursor> cursors() {
    return {
        {2505, "brush", brush},
        {2508, "crosshair-plus", withBadge(crosshair, plusBadge)},
        {2511, "crosshair-arrowhead", withBadge(crosshair, arrowheadBadge)},
        {2514, "target-bold", boldTarget},
        {2517, "crosshair-broken-ring", brokenRing},
        {2520, "target-thin", thinTarget},
        {2523, "crosshair-circle", smallCircleCrosshair},
        {2526, "crosshair-slash", withBadge(crosshair, slashBadge)},
        {2529, "crosshair-minus", withBadge(crosshair, minusBadge)},
        {2532, "crosshair-dots", withBadge(crosshair, dotsBadge)},
        {2535, "crosshair-prohibited", withBadge(crosshair, prohibitionBadge)},
        {2538, "crosshair", crosshair},
        {2541, "crosshair-frame", withBadge(crosshair, frameCornersBadge)},
        {2544, "arrows-hollow", [](cairo_t* cr) {
             // The rear arrow is shifted by (6, 6) and drawn first in ink, so the front arrow
             // overlays it.
             ink(cr, [](cairo_t* c) { arrowPath(c, 6, 6); });
             hollowArrow(cr);
         }},
        {2547, "arrow-hollow", hollowArrow},
        {2550, "arrow-outlined-plus", withBadge(outlinedArrow, plusBadge)},
        {2553, "arrow-outlined-angle", withBadge(outlinedArrow, angleBadge)},
        {2556, "arrow-outlined", outlinedArrow},
        {2559, "eyedropper-filled", [](cairo_t* cr) { eyedropper(cr, true); }},
        {2562, "eyedropper-hollow", [](cairo_t* cr) { eyedropper(cr, false); }},
        {2565, "hand-closed", [](cairo_t* cr) { hand(cr, false); }},
        {2568, "hand-open", [](cairo_t* cr) { hand(cr, true); }},
        {2571, "arrows-solid-hollow", [](cairo_t* cr) {
             ink(cr, [](cairo_t* c) { arrowPath(c, 6, 6); });
             solidArrow(cr);
         }},
        {2574, "arrow-solid", solidArrow},
        {2577, "pencil", pencil},
        {2580, "pen-plus", withBadge(penNib, plusBadge)},
        {2583, "pen-circle", withBadge(penNib, circleBadge)},
        {2586, "pen-slash", withBadge(penNib, slashBadge)},
        {2589, "pen-arrowhead", withBadge(penNib, arrowheadBadge)},
        {2592, "pen-asterisk", withBadge(penNib, asteriskBadge)},
        {2595, "pen", penNib},
        {2598, "pen-minus", withBadge(penNib, minusBadge)},
        {2601, "pen-square", withBadge(penNib, squareBadge)},
        {2604, "rotate-top", [](cairo_t* cr) { rotation(cr, 0); }},
        {2607, "rotate-top-right", [](cairo_t* cr) { rotation(cr, 45); }},
        {2610, "rotate-top-left", [](cairo_t* cr) { rotation(cr, -45); }},
        {2613, "rotate-left", [](cairo_t* cr) { rotation(cr, -90); }},
        {2616, "rotate-right", [](cairo_t* cr) { rotation(cr, 90); }},
        {2619, "rotate-bottom", [](cairo_t* cr) { rotation(cr, 180); }},
        {2622, "rotate-bottom-left", [](cairo_t* cr) { rotation(cr, -135); }},
        {2625, "rotate-bottom-right", [](cairo_t* cr) { rotation(cr, 135); }},
        {2628, "resize-nwse", [](cairo_t* cr) { resize(cr, 45); }},
        {2631, "resize-horizontal", [](cairo_t* cr) { resize(cr, 0); }},
        {2634, "resize-nesw", [](cairo_t* cr) { resize(cr, -45); }},
        {2637, "resize-vertical", [](cairo_t* cr) { resize(cr, 90); }},
        {2640, "arrow-solid-angle", withBadge(solidArrow, angleBadge)},
        {2643, "arrow-solid-alt", solidArrow},
        {2646, "wristwatch", wristwatch},
        {2649, "zoom-in", [](cairo_t* cr) { magnifier(cr, 1); }},
        {2652, "zoom", [](cairo_t* cr) { magnifier(cr, 0); }},
        {2655, "zoom-out", [](cairo_t* cr) { magnifier(cr, -1); }},
    };
}

}  // namespace

// Returns 2 after the usage message, 1 at the first picture that cannot be written (later cursors
// are then skipped), and 0 when every cursor is written.
int main(int argc, char** argv) {
    const char* folder = scaled_pictures::outputFolder(argc, argv);
    if (folder == nullptr) return 2;
    // The vector returned by cursors() lives until the loop ends. Each cursor is 32 units square,
    // so it is 48 pixels at 1.5x and 64 at 2x.
    for (const Cursor& cursor : cursors())
        if (!scaled_pictures::writeScaledSet(folder, "cursors", cursor.name, cursor.firstImage, 32, cursor.draw)) return 1;
    return 0;
}

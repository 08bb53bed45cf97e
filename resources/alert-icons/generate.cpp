// Draws the alert icon, an exclamation mark on an amber disc, for the light and the dark
// themes at the scales 1, 1.5 and 2 (30, 45 and 60 pixels square). On the dark theme the
// disc is lighter and the mark dark, so both read against their background. Writes
// alert-<theme>@<scale>x.png into the folder given and prints the lines of
// resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include "scaled_pictures.h"

namespace {

struct Rgb {
    double r, g, b;
};

struct Theme {
    const char* name;
    int firstId;  // 1x; 1.5x and 2x follow
    Rgb disc, edge, mark;
};
constexpr Theme kThemes[] = {
    {"light", 200, {0.93, 0.62, 0.10}, {0.66, 0.40, 0.04}, {1.00, 1.00, 1.00}},
    {"dark", 210, {0.98, 0.74, 0.26}, {0.80, 0.52, 0.10}, {0.16, 0.16, 0.16}},
};

using scaled_pictures::kPi;

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// In a 30-unit square: the disc, then the mark's bar (narrowing downwards) and dot.
void drawIcon(cairo_t* cr, const Theme& theme) {
    cairo_arc(cr, 15, 15, 13.5, 0, 2 * kPi);
    setColor(cr, theme.disc);
    cairo_fill_preserve(cr);
    setColor(cr, theme.edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    setColor(cr, theme.mark);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 12.6, 6.5);
    cairo_line_to(cr, 17.4, 6.5);
    cairo_line_to(cr, 16.1, 18.2);
    cairo_line_to(cr, 13.9, 18.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 15, 22.3, 1.9, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = scaled_pictures::outputFolder(argc, argv);
    if (folder == nullptr) return 2;
    for (const Theme& theme : kThemes) {
        const auto draw = [&theme](cairo_t* cr) { drawIcon(cr, theme); };
        if (!scaled_pictures::writeScaledSet(folder, "alert-icons", std::string("alert-") + theme.name, theme.firstId,
                                             30, draw))
            return 1;
    }
    return 0;
}

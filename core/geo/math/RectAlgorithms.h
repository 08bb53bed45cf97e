// The algorithms the public rectangle and the artboard rectangle share. A rectangle type
// R has public `origin` (x, y) and `size` (width, height), right(), bottom(),
// overlaps(R), the four edge setters, and center() and the four corners as points. Its
// point type P has rotate(centre, angle), lineIntersection(p2, e1, e2, out, onSegments)
// and equalWithin(p, tolerance).
#pragma once
#include <cfloat>
#include <cmath>

#include "core/geo/math/Numeric.h"

namespace zel::geo {

// Each edge setter moves one edge and leaves the opposite one where it was.
template <class R>
void setRectLeft(R& rect, double left) {
    rect.size.width = rect.origin.x - left + rect.size.width;
    rect.origin.x = left;
}

template <class R>
void setRectTop(R& rect, double top) {
    rect.size.height = rect.origin.y - top + rect.size.height;
    rect.origin.y = top;
}

template <class R>
void setRectRight(R& rect, double right) {
    rect.size.width = right - rect.origin.x;
}

template <class R>
void setRectBottom(R& rect, double bottom) {
    rect.size.height = bottom - rect.origin.y;
}

// Sets the rectangle to the four edges.
template <class R>
void setRectEdges(R& rect, double left, double top, double right, double bottom) {
    rect.origin.x = left;
    rect.origin.y = top;
    rect.size.width = right - left;
    rect.size.height = bottom - top;
}

// The crossing of the two rectangles into `out`; false, with `out` all zero, when they do
// not overlap. `out` may be one of the two rectangles.
template <class R>
bool intersectRects(const R& a, const R& b, R& out) {
    const bool overlap = a.overlaps(b);
    const double left = maxOf(a.origin.x, b.origin.x, -DBL_MAX), top = maxOf(a.origin.y, b.origin.y, -DBL_MAX);
    const double right = minOf(a.right(), b.right(), DBL_MAX), bottom = minOf(a.bottom(), b.bottom(), DBL_MAX);
    if (overlap) {
        setRectEdges(out, left, top, right, bottom);
    } else {
        setRectEdges(out, 0, 0, 0, 0);
    }
    return overlap;
}

// The smallest rectangle holding both.
template <class R>
R uniteRects(const R& a, const R& b) {
    R united(a);
    setRectEdges(united, minOf(a.origin.x, b.origin.x, DBL_MAX), minOf(a.origin.y, b.origin.y, DBL_MAX),
                 maxOf(a.right(), b.right(), -DBL_MAX), maxOf(a.bottom(), b.bottom(), -DBL_MAX));
    return united;
}

// The same origin with the size scaled.
template <class R>
R scaleRect(const R& rect, double sx, double sy) {
    R scaled(rect);
    scaled.size.width = rect.size.width * sx;
    scaled.size.height = rect.size.height * sy;
    return scaled;
}

// On each axis the point lies outside of (`insideX`, `insideY` say which, by the caller's
// containment rule), the edge nearer to the point moves out to it. False when the point
// is inside on both axes and nothing moved.
template <class R>
bool extendRectToInclude(R& rect, double x, double y, bool insideX, bool insideY) {
    if (insideX && insideY) return false;
    if (!insideX) {
        const double fromLeft = std::fabs(x - rect.origin.x);
        const double fromRight = std::fabs(x - rect.right());
        if (fromRight > fromLeft) rect.setLeft(x);
        else rect.setRight(x);
    }
    if (!insideY) {
        const double fromTop = std::fabs(y - rect.origin.y);
        const double fromBottom = std::fabs(y - rect.bottom());
        if (fromBottom > fromTop) rect.setTop(y);
        else rect.setBottom(y);
    }
    return true;
}

// The axes of the ellipse through the rectangle's corners, its width and height times
// √2; returns the height.
template <class R>
double enclosingEllipseOf(const R& rect, double& width, double& height) {
    width = std::fabs(2 * rect.size.width) / 1.4142135623730951;
    height = std::fabs(2 * rect.size.height) / 1.4142135623730951;
    return height;
}

// Where the segment p1–p2 crosses the edges of the rectangle turned by `angle` about its
// centre, in the edge order left, top, right, bottom: 0, 1 (in `out1`) or 2 crossings.
// After the left edge, a crossing within 0.001 of what `out1` holds (the crossing found
// before, or the caller's value while there is none) is passed over.
template <class R, class P, class A>
int rectLineIntersections(const R& rect, const P& p1, const P& p2, const A& angle, P& out1, P& out2) {
    const P c = rect.center();
    const P topLeft = rect.topLeft().rotate(c, angle);
    const P topRight = rect.topRight().rotate(c, angle);
    const P bottomLeft = rect.bottomLeft().rotate(c, angle);
    const P bottomRight = rect.bottomRight().rotate(c, angle);
    const P* edges[4][2] = {{&topLeft, &bottomLeft}, {&topLeft, &topRight}, {&topRight, &bottomRight},
                            {&bottomLeft, &bottomRight}};
    bool found = false;
    for (int i = 0; i < 4; ++i) {
        P crossing;
        bool onSegments = false;
        if (!p1.lineIntersection(p2, *edges[i][0], *edges[i][1], crossing, onSegments) || !onSegments) continue;
        if (i == 0) {
            out1 = crossing;
            found = true;
            continue;
        }
        if (crossing.equalWithin(out1, 0.001)) continue;
        if (found) {
            out2 = crossing;
            return 2;
        }
        out1 = crossing;
        found = true;
    }
    return found ? 1 : 0;
}

}  // namespace zel::geo

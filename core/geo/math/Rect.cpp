/*
 * Treats a rectangle as an origin plus a signed size. Arithmetic and offsets act on the four
 * numbers componentwise, and the derived points add fractions of the size to the origin.
 * Containment and overlap go through two static tests on plain numbers that first sort each span's
 * ends, so negative widths and heights behave like their mirrored positive ones.
 */
#include "core/geo/math/Rect.h"

#include <cfloat>
#include <cmath>

#include "core/geo/math/Numeric.h"

namespace zel::geo {

Rect::Rect() = default;
Rect::Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
Rect::Rect(const Rect& o) : origin(o.origin), size(o.size) {}
Rect::~Rect() = default;

Rect& Rect::operator=(const Rect& o) {
    origin = o.origin;
    size = o.size;
    return *this;
}

// Adds origins and sizes alike, so the result is not a union of the two rectangles; subtraction
// mirrors it.
Rect Rect::operator+(const Rect& r) const {
    return Rect(origin.x + r.origin.x, origin.y + r.origin.y, size.width + r.size.width,
                size.height + r.size.height);
}
Rect& Rect::operator+=(const Rect& r) { return operator=(operator+(r)); }
Rect Rect::operator-(const Rect& r) const {
    return Rect(origin.x - r.origin.x, origin.y - r.origin.y, size.width - r.size.width,
                size.height - r.size.height);
}
Rect& Rect::operator-=(const Rect& r) { return operator=(operator-(r)); }

void Rect::offsetBy(double dx, double dy) {
    origin.x += dx;
    origin.y += dy;
}

void Rect::setSize(double w, double h) {
    size.width = w;
    size.height = h;
}

// Moves each edge inward by dx or dy: (0, 0, 10, 10) inset by 2, 2 gives (2, 2, 6, 6). Nothing
// clamps the size, so an inset past half the size makes it negative.
Rect Rect::inset(double dx, double dy) const {
    return Rect(origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy);
}

Point Rect::topLeft() const { return Point(origin.x, origin.y); }
Point Rect::topCenter() const { return Point(origin.x + size.width * 0.5, origin.y); }
Point Rect::topRight() const { return Point(origin.x + size.width, origin.y); }
Point Rect::leftCenter() const { return Point(origin.x, origin.y + size.height * 0.5); }
Point Rect::center() const { return Point(origin.x + size.width * 0.5, origin.y + size.height * 0.5); }
Point Rect::rightCenter() const { return Point(origin.x + size.width, origin.y + size.height * 0.5); }
Point Rect::bottomLeft() const { return Point(origin.x, origin.y + size.height); }
Point Rect::bottomCenter() const { return Point(origin.x + size.width * 0.5, origin.y + size.height); }
Point Rect::bottomRight() const { return Point(origin.x + size.width, origin.y + size.height); }

// The absolute values make area and perimeter independent of the size's sign.
double Rect::area() const { return std::fabs(size.width * size.height); }
double Rect::perimeter() const { return std::fabs(2 * size.width) + std::fabs(2 * size.height); }

// Inclusive at both ends in either direction: start 10 with length -4 spans [6, 10], so both 6 and
// 10 count as inside.
bool Rect::spanContains(double start, double length, double v) {
    const double end = start + length;
    if (minOf(start, end, DBL_MAX) > v) return false;
    if (v > maxOf(start, end, -DBL_MAX)) return false;
    return true;
}

bool Rect::containsX(double v) const { return spanContains(origin.x, size.width, v); }
bool Rect::containsY(double v) const { return spanContains(origin.y, size.height, v); }

bool Rect::containsPoint(const Point& p) const { return containsX(p.x) && containsY(p.y); }

// Sorts each rectangle's sides and rejects only a strict gap, so shared edges count as overlap:
// (0, 0, 10, 10) and (10, 0, 5, 5) touch at x = 10 and return true.
bool Rect::overlapTest(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                       double h2) {
    struct Sides {
        double left, right, top, bottom;
    };
    auto sides = [](double x, double y, double w, double h) {
        Sides s;
        s.left = (w > 0) ? x : x + w;
        s.right = (w < 0) ? x : x + w;
        s.top = (h > 0) ? y : y + h;
        s.bottom = (h < 0) ? y : y + h;
        return s;
    };
    const Sides a = sides(x1, y1, w1, h1);
    const Sides b = sides(x2, y2, w2, h2);
    if (a.left > b.right || b.left > a.right || a.top > b.bottom || b.top > a.bottom) return false;
    return true;
}

bool Rect::overlaps(const Rect& r) const {
    return overlapTest(origin.x, origin.y, size.width, size.height, r.origin.x, r.origin.y, r.size.width,
                       r.size.height);
}

}  // namespace zel::geo

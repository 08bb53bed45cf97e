/*
 * Implements the point's arithmetic componentwise. Each binary operator builds a new Point, the
 * compound forms assign that result back through the virtual operator=, and polygon containment
 * hands its coordinates to the shared even-odd test.
 */
#include "core/geo/math/Point.h"

namespace zel::geo {

Point::Point() : x(0), y(0) {}
Point::Point(double x_, double y_) : x(x_), y(y_) {}
Point::Point(const Point& o) : x(o.x), y(o.y) {}
Point::~Point() = default;

Point& Point::operator=(const Point& o) {
    x = o.x;
    y = o.y;
    return *this;
}

Point Point::operator+(const Point& p) const { return Point(x + p.x, y + p.y); }
Point& Point::operator+=(const Point& p) { return operator=(operator+(p)); }
Point Point::operator-(const Point& p) const { return Point(x - p.x, y - p.y); }
Point& Point::operator-=(const Point& p) { return operator=(operator-(p)); }
Point Point::offset(double dx, double dy) const { return Point(x + dx, y + dy); }

// The vertex list closes itself, with the last vertex joined to the first; a null or empty list
// gives false.
bool Point::isInPolygon(const Point* vertices, std::size_t count) const {
    return evenOddTest(x, y, vertices, count);
}

}  // namespace zel::geo

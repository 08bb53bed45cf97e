/*
 * Implements the public rectangle as a cached origin and size beside one owned zel::aip::Rect.
 * impl() writes the four cached values into that rectangle before it is read, and each mutating
 * member calls pull() afterwards to copy the result back. Corners, area, containment and the
 * arithmetic operators go through the implementation. The edge setters, union, scaling,
 * intersection, ellipse and line tests are handed to the zel::geo algorithms together with this
 * public object.
 */
#include "core/geo/Rect.h"

#include <cfloat>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "core/geo/Angle.h"
#include "core/geo/math/Numeric.h"
#include "core/geo/math/RectAlgorithms.h"

namespace zel::core {

using zel::geo::maxOf;
using zel::geo::minOf;

Rect::Rect() : impl_(new zel::aip::Rect()) { pull(); }
Rect::Rect(double x, double y, double w, double h) : impl_(new zel::aip::Rect(x, y, w, h)) { pull(); }
Rect::Rect(const Rect& other) : impl_(new zel::aip::Rect(*other.impl())) { pull(); }
Rect::Rect(const zel::aip::Rect& impl) : impl_(new zel::aip::Rect(impl)) { pull(); }
Rect::~Rect() { delete impl_; }

zel::aip::Rect* Rect::impl() const {
    impl_->origin.x = origin.x;
    impl_->origin.y = origin.y;
    impl_->size.width = size.width;
    impl_->size.height = size.height;
    return impl_;
}

void Rect::pull() {
    origin.x = impl_->origin.x;
    origin.y = impl_->origin.y;
    size.width = impl_->size.width;
    size.height = impl_->size.height;
}

Rect& Rect::operator=(const Rect& r) {
    // Copies through both implementations and then pulls, so the cache ends up matching r's pushed
    // values.
    if (this != &r) {
        *impl_ = *r.impl();
        pull();
    }
    return *this;
}

bool Rect::operator==(const Rect& r) const {
    // Uses the relative tolerance of Point and Size, field by field.
    if (origin != r.origin || size != r.size) return false;
    return true;
}

bool Rect::operator!=(const Rect& r) const { return !operator==(r); }

Rect Rect::operator+(const Rect& r) const {
    zel::aip::Rect* other = r.impl();
    // Both operands go through impl() first, so direct edits to either cache take part in the sum.
    return Rect(zel::aip::Rect(*impl() + *other));
}

Rect& Rect::operator+=(const Rect& r) {
    zel::aip::Rect* other = r.impl();
    *impl() += *other;
    pull();
    return *this;
}

Rect Rect::operator-(const Rect& r) const {
    zel::aip::Rect* other = r.impl();
    return Rect(zel::aip::Rect(*impl() - *other));
}

Rect& Rect::operator-=(const Rect& r) {
    zel::aip::Rect* other = r.impl();
    *impl() -= *other;
    pull();
    return *this;
}

void Rect::offsetBy(double dx, double dy) {
    // pull() copies the moved rectangle back; without it origin would keep the old position.
    impl()->offsetBy(dx, dy);
    pull();
}

void Rect::setSize(double w, double h) {
    impl()->setSize(w, h);
    pull();
}

// Returns a new rectangle and leaves this one unchanged.
Rect Rect::inset(double dx, double dy) const { return Rect(zel::aip::Rect(impl()->inset(dx, dy))); }

Point Rect::topLeft() const { return Point(zel::aip::Point(impl()->topLeft())); }
Point Rect::topCenter() const { return Point(zel::aip::Point(impl()->topCenter())); }
Point Rect::topRight() const { return Point(zel::aip::Point(impl()->topRight())); }
Point Rect::leftCenter() const { return Point(zel::aip::Point(impl()->leftCenter())); }
Point Rect::center() const { return Point(zel::aip::Point(impl()->center())); }
Point Rect::rightCenter() const { return Point(zel::aip::Point(impl()->rightCenter())); }
Point Rect::bottomLeft() const { return Point(zel::aip::Point(impl()->bottomLeft())); }
Point Rect::bottomCenter() const { return Point(zel::aip::Point(impl()->bottomCenter())); }
Point Rect::bottomRight() const { return Point(zel::aip::Point(impl()->bottomRight())); }

Point Rect::referencePoint(int code) const {
    // Codes 2 to 9 pick their own point; TopLeft (1) and any other value, such as 0 or 10, fall to
    // the default and give topLeft().
    switch (code) {
        case TopCenter: return topCenter();
        case TopRight: return topRight();
        case LeftCenter: return leftCenter();
        case Center: return center();
        case RightCenter: return rightCenter();
        case BottomLeft: return bottomLeft();
        case BottomCenter: return bottomCenter();
        case BottomRight: return bottomRight();
        default: return topLeft();
    }
}

double Rect::left() const { return origin.x; }
double Rect::top() const { return origin.y; }
// Read from the cache alone; a negative width puts right() to the left of left(), so x = 10 with
// width = -4 gives right() = 6.
double Rect::right() const { return origin.x + size.width; }
double Rect::bottom() const { return origin.y + size.height; }

void Rect::setLeft(double v) { zel::geo::setRectLeft(*this, v); }
void Rect::setTop(double v) { zel::geo::setRectTop(*this, v); }
void Rect::setRight(double v) { zel::geo::setRectRight(*this, v); }
void Rect::setBottom(double v) { zel::geo::setRectBottom(*this, v); }

double Rect::area() const { return impl()->area(); }
double Rect::perimeter() const { return impl()->perimeter(); }

bool Rect::containsPoint(const Point& p) const {
    zel::aip::Point* point = p.impl();
    return impl()->containsPoint(*point);
}

bool Rect::overlaps(const Rect& r) const {
    zel::aip::Rect* other = r.impl();
    return impl()->overlaps(*other);
}

bool Rect::extendToInclude(const Point& p) {
    // A coordinate that is not a number lies outside.
    const bool inX = minOf(origin.x, right(), DBL_MAX) <= p.x && p.x <= maxOf(origin.x, right(), -DBL_MAX);
    const bool inY = minOf(origin.y, bottom(), DBL_MAX) <= p.y && p.y <= maxOf(origin.y, bottom(), -DBL_MAX);
    // Because inX and inY take the min and max of both edges, they work for either sign of size (x
    // = 10, width = -4 accepts p.x = 8, since 6 ≤ 8 ≤ 10); they tell the algorithm which axes
    // already cover the point, and its answer is returned.
    return zel::geo::extendRectToInclude(*this, p.x, p.y, inX, inY);
}

Rect Rect::united(const Rect& r) const { return zel::geo::uniteRects(*this, r); }

Rect Rect::scaled(double sx, double sy) const { return zel::geo::scaleRect(*this, sx, sy); }

bool Rect::intersection(const Rect& r, Rect& out) const { return zel::geo::intersectRects(*this, r, out); }

double Rect::enclosingEllipse(double& outWidth, double& outHeight) const {
    return zel::geo::enclosingEllipseOf(*this, outWidth, outHeight);
}

int Rect::lineIntersections(const Point& p1, const Point& p2, const Angle& angle, Point& out1,
                            Point& out2) const {
    return zel::geo::rectLineIntersections(*this, p1, p2, angle, out1, out2);
}

int Rect::lineIntersections(const Point& p1, const Point& p2, Point& out1, Point& out2) const {
    // Passes a default-constructed Angle as the angle argument.
    return lineIntersections(p1, p2, Angle(), out1, out2);
}

}  // namespace zel::core

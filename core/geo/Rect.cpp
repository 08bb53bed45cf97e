#include "core/geo/Rect.h"

#include <cfloat>
#include <cmath>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "core/geo/Angle.h"
#include "core/geo/math/Numeric.h"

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
    if (this != &r) {
        *impl_ = *r.impl();
        pull();
    }
    return *this;
}

bool Rect::operator==(const Rect& r) const {
    if (origin != r.origin || size != r.size) return false;
    return true;
}

bool Rect::operator!=(const Rect& r) const { return !operator==(r); }

Rect Rect::operator+(const Rect& r) const {
    zel::aip::Rect* other = r.impl();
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
    impl()->offsetBy(dx, dy);
    pull();
}

void Rect::setSize(double w, double h) {
    impl()->setSize(w, h);
    pull();
}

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
double Rect::right() const { return origin.x + size.width; }
double Rect::bottom() const { return origin.y + size.height; }

void Rect::setLeft(double v) {
    size.width = origin.x - v + size.width;
    origin.x = v;
}

void Rect::setTop(double v) {
    size.height = origin.y - v + size.height;
    origin.y = v;
}

void Rect::setRight(double v) { size.width = v - origin.x; }
void Rect::setBottom(double v) { size.height = v - origin.y; }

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
    const bool inX = minOf(origin.x, right(), DBL_MAX) <= p.x && p.x <= maxOf(origin.x, right(), -DBL_MAX);
    const bool inY = minOf(origin.y, bottom(), DBL_MAX) <= p.y && p.y <= maxOf(origin.y, bottom(), -DBL_MAX);
    if (inX && inY) return false;
    if (!inX) {
        const double d1 = std::fabs(p.x - origin.x);
        const double d2 = std::fabs(p.x - right());
        if (d2 > d1) setLeft(p.x);
        else setRight(p.x);
    }
    if (!inY) {
        const double d1 = std::fabs(p.y - origin.y);
        const double d2 = std::fabs(p.y - bottom());
        if (d2 > d1) setTop(p.y);
        else setBottom(p.y);
    }
    return true;
}

Rect Rect::united(const Rect& r) const {
    const double l = minOf(origin.x, r.origin.x, DBL_MAX);
    const double t = minOf(origin.y, r.origin.y, DBL_MAX);
    const double rr = maxOf(right(), r.right(), -DBL_MAX);
    const double bb = maxOf(bottom(), r.bottom(), -DBL_MAX);
    return Rect(l, t, rr - l, bb - t);
}

Rect Rect::scaled(double sx, double sy) const {
    Rect copy(*this);
    copy.size.width = size.width * sx;
    copy.size.height = size.height * sy;
    return copy;
}

bool Rect::intersection(const Rect& r, Rect& out) const {
    out.origin.x = 0;
    out.origin.y = 0;
    out.size.width = 0;
    out.size.height = 0;
    if (!overlaps(r)) return false;
    const double l = maxOf(origin.x, r.origin.x, -DBL_MAX);
    const double t = maxOf(origin.y, r.origin.y, -DBL_MAX);
    const double rr = minOf(right(), r.right(), DBL_MAX);
    const double bb = minOf(bottom(), r.bottom(), DBL_MAX);
    out = Rect(l, t, rr - l, bb - t);
    return true;
}

double Rect::enclosingEllipse(double& outWidth, double& outHeight) const {
    outWidth = std::fabs(2 * size.width) / 1.4142135623730951;
    outHeight = std::fabs(2 * size.height) / 1.4142135623730951;
    return outHeight;
}

int Rect::lineIntersections(const Point& p1, const Point& p2, const Angle& angle, Point& out1,
                            Point& out2) const {
    const Point c = center();
    const Point A = topLeft().rotate(c, angle);
    const Point B = topRight().rotate(c, angle);
    const Point C = bottomLeft().rotate(c, angle);
    const Point D = bottomRight().rotate(c, angle);
    const Point* edges[4][2] = {{&A, &C}, {&A, &B}, {&B, &D}, {&C, &D}};
    bool found = false;
    for (int i = 0; i < 4; ++i) {
        Point q;
        bool onSegments = false;
        if (!p1.lineIntersection(p2, *edges[i][0], *edges[i][1], q, onSegments) || !onSegments) continue;
        if (i == 0) {
            out1 = q;
            found = true;
            continue;
        }
        if (q.equalWithin(out1, 0.001)) continue;
        if (found) {
            out2 = q;
            return 2;
        }
        out1 = q;
        found = true;
    }
    return found ? 1 : 0;
}

int Rect::lineIntersections(const Point& p1, const Point& p2, Point& out1, Point& out2) const {
    return lineIntersections(p1, p2, Angle(), out1, out2);
}

}  // namespace zel::core

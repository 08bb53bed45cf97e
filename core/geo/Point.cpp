/*
 * Implements the public point as two cached doubles beside one owned zel::aip::Point. impl()
 * writes x and y into that object before it is used, and each mutating operator calls pull()
 * afterwards to copy the result back, so callers may edit x or y directly between calls. Angles
 * are taken with y pointing up by negating y differences, and the line test works on the cached
 * fields alone.
 */
#include "core/geo/Point.h"

#include <algorithm>
#include <cmath>

#include "aip/geo/Point.h"
#include "core/geo/Angle.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Numeric.h"

namespace zel::core {

namespace {
constexpr double kRelativeTolerance = 2.220446049250313e-15;
constexpr double kTrigTolerance = 1e-10;
}  // namespace

// The allowed gap scales with the larger magnitude: 1 and 1 + 1e-15 are equal (1e-15 ≤ 2.22e-15),
// but 0 and 1e-300 differ.
bool relativelyEqual(double a, double b) {
    return !(std::fabs(a - b) > std::max(std::fabs(a), std::fabs(b)) * kRelativeTolerance);
}

Point::Point() : impl_(new zel::aip::Point()) { pull(); }
Point::Point(double x_, double y_) : impl_(new zel::aip::Point(x_, y_)) { pull(); }
Point::Point(const Point& other) : impl_(new zel::aip::Point(*other.impl())) { pull(); }
Point::Point(const zel::aip::Point& impl) : impl_(new zel::aip::Point(impl)) { pull(); }
Point::~Point() { delete impl_; }

zel::aip::Point* Point::impl() const {
    impl_->x = x;
    impl_->y = y;
    return impl_;
}

void Point::pull() {
    x = impl_->x;
    y = impl_->y;
}

Point& Point::operator=(const Point& other) {
    if (this != &other) {
        x = other.x;
        y = other.y;
    }
    return *this;
}

bool Point::operator==(const Point& p) const { return relativelyEqual(x, p.x) && relativelyEqual(y, p.y); }

bool Point::operator!=(const Point& p) const { return !operator==(p); }

Point Point::operator+(const Point& p) const {
    zel::aip::Point* other = p.impl();
    return Point(zel::aip::Point(*impl() + *other));
}

Point& Point::operator+=(const Point& p) {
    zel::aip::Point* other = p.impl();
    *impl() += *other;
    pull();
    return *this;
}

Point Point::operator-(const Point& p) const {
    zel::aip::Point* other = p.impl();
    return Point(zel::aip::Point(*impl() - *other));
}

Point& Point::operator-=(const Point& p) {
    zel::aip::Point* other = p.impl();
    *impl() -= *other;
    pull();
    return *this;
}

// y is negated for the y-down layout: a target one unit right and one unit up on screen, at (x +
// 1, y - 1), gives atan2(-1, 1) = -π/4, returned as π/4.
Angle Point::angleTo(const Point& p) const { return Angle(-std::atan2(p.y - y, p.x - x), Angle::Radians); }

double Point::distanceTo(const Point& p) const {
    const double dx = p.x - x;
    const double dy = p.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Point::equalWithin(const Point& p, double tolerance) const {
    return zel::geo::equalWithin(x, p.x, tolerance) && zel::geo::equalWithin(y, p.y, tolerance);
}

double Point::dot(const Point& p) const { return p.y * y + p.x * x; }

Point Point::offset(double dx, double dy) const { return Point(zel::aip::Point(impl()->offset(dx, dy))); }

Point Point::rotate(const Point& origin, const Angle& angle) const {
    TransformMatrix m;
    m.setIdentity();
    m.setTranslation(-origin.x, origin.y);
    m.rotate(-angle);
    m.translate(origin.x, -origin.y);
    return transform(m);
}

Point Point::moved(double distance, const Angle& angle) const {
    // The sine term is negated for y down, so an angle of π/2 moves the point distance units
    // toward smaller y.
    const Point step(distance * angle.cos(kTrigTolerance), -distance * angle.sin(kTrigTolerance));
    return operator+(step);
}

Point Point::transform(const TransformMatrix& m) const {
    // Affine map on the cached fields: with a = d = 1, b = c = 0, tx = 5 and ty = 0, the point (1,
    // 2) becomes (6, 2).
    return Point(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty);
}

bool Point::isInPolygon(const std::vector<Point>& points) const {
    // An empty polygon never contains the point; otherwise each vertex is synced through impl()
    // and copied for the implementation's test.
    if (points.empty()) return false;
    std::vector<zel::aip::Point> vertices;
    vertices.reserve(points.size());
    for (const Point& p : points) vertices.push_back(*p.impl());
    return impl()->isInPolygon(vertices.data(), vertices.size());
}

bool Point::lineIntersection(const Point& p2, const Point& e1, const Point& e2, Point& out,
                             bool& onSegments) const {
    const Point& p1 = *this;
    onSegments = false;
    const double den = (e1.x - e2.x) * (p1.y - p2.y) - (e1.y - e2.y) * (p1.x - p2.x);
    if (zel::geo::equalWithin(den, 0, 1e-14)) return false;
    // For p1 = (0, 0), p2 = (2, 0), e1 = (1, -1) and e2 = (1, 1): den = -4, t = -2 / -4 = 0.5, and
    // q = (1, 0).
    const double t = ((e2.y - p2.y) * (e1.x - e2.x) - (e2.x - p2.x) * (e1.y - e2.y)) / den;
    const Point q((1 - t) * p2.x + t * p1.x, (1 - t) * p2.y + t * p1.y);
    // Each excess is 0 when q lies on that segment and grows as q leaves it, so the bounds are
    // absolute distances; the example gives 1 + 1 - 2 = 0 for both.
    const double s1 = p1.distanceTo(q) + p2.distanceTo(q) - p1.distanceTo(p2);
    const double s2 = e1.distanceTo(q) + e2.distanceTo(q) - e1.distanceTo(e2);
    onSegments = (s1 >= -0.001 && s1 <= 1.001) && (s2 >= -0.001 && s2 <= 1.001);
    out = q;
    return true;
}

}  // namespace zel::core

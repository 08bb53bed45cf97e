/*
 * Implements a y-down document point. The conversions to and from the host real point negate the
 * vertical value both ways, and polar construction and angleTo use angles that grow
 * counterclockwise on screen. The arithmetic works componentwise, and the compound operators build
 * a new point with the binary operator and assign it back. The line and segment intersections
 * share one determinant formula: segmentIntersection adds a distance test, and the flagged
 * lineIntersection forwards to it.
 */
#include "aip/geo/ArtboardPoint.h"

#include <cmath>

#include "core/geo/math/Angle.h"
#include "core/geo/math/Numeric.h"
#include "core/geo/math/TransformMatrix.h"

namespace zel::aip {

namespace {
// The tolerance passed to Angle's cos and sin in polar construction.
constexpr double kTrigTolerance = 1e-10;
}

ArtboardPoint::ArtboardPoint() : x(0), y(0) {}
ArtboardPoint::ArtboardPoint(double x_, double y_) : x(x_), y(y_) {}
ArtboardPoint::ArtboardPoint(const ArtboardPoint& o) : x(o.x), y(o.y) {}
// Host point (5, 10) becomes (5, -10); asAIRealPoint turns it back.
ArtboardPoint::ArtboardPoint(const AIRealPoint& p) : x(p.h), y(-p.v) {}
ArtboardPoint::ArtboardPoint(double distance, const zel::geo::Angle& angle)
    : x(distance * angle.cos(kTrigTolerance)), y(-distance * angle.sin(kTrigTolerance)) {}
ArtboardPoint ArtboardPoint::fromPolar(double distance, const zel::geo::Angle& angle) {
    return ArtboardPoint(distance, angle);
}
ArtboardPoint::~ArtboardPoint() = default;

ArtboardPoint& ArtboardPoint::operator=(const ArtboardPoint& o) {
    x = o.x;
    y = o.y;
    return *this;
}

ArtboardPoint& ArtboardPoint::operator=(const AIRealPoint& p) {
    x = p.h;
    y = -p.v;
    return *this;
}

AIRealPoint ArtboardPoint::asAIRealPoint() const {
    AIRealPoint p;
    p.h = x;
    p.v = -y;
    return p;
}

bool ArtboardPoint::equalWithin(const ArtboardPoint& p, double tolerance) const {
    return zel::geo::equalWithin(x, p.x, tolerance) && zel::geo::equalWithin(y, p.y, tolerance);
}

double ArtboardPoint::dot(const ArtboardPoint& p) const { return p.y * y + p.x * x; }

ArtboardPoint ArtboardPoint::offset(double dx, double dy) const { return ArtboardPoint(x + dx, y + dy); }

ArtboardPoint ArtboardPoint::rotate(const ArtboardPoint& origin, const zel::geo::Angle& angle) const {
    zel::geo::TransformMatrix m;
    m.setIdentity();
    // The matrix is built from the origin's x and negated y, with the angle negated, then applied
    // by transform below.
    m.setTranslation(-origin.x, origin.y);
    m.rotate(-angle);
    m.translate(origin.x, -origin.y);
    return transform(m);
}

ArtboardPoint ArtboardPoint::moved(double distance, const zel::geo::Angle& angle) const {
    return operator+(fromPolar(distance, angle));
}

ArtboardPoint ArtboardPoint::transform(const zel::geo::TransformMatrix& m) const {
    // Applies the affine matrix as x' = a·x + c·y + tx, y' = b·x + d·y + ty.
    return ArtboardPoint(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty);
}

bool ArtboardPoint::operator==(const ArtboardPoint& p) const { return x == p.x && y == p.y; }
bool ArtboardPoint::operator!=(const ArtboardPoint& p) const { return !operator==(p); }
// Holds only when both coordinates are smaller, so (0, 5) < (1, 9) is true but (0, 5) and (1, 2)
// compare neither way.
bool ArtboardPoint::operator<(const ArtboardPoint& p) const { return x < p.x && y < p.y; }
bool ArtboardPoint::operator<=(const ArtboardPoint& p) const { return x <= p.x && y <= p.y; }
bool ArtboardPoint::operator>(const ArtboardPoint& p) const { return x > p.x && y > p.y; }
bool ArtboardPoint::operator>=(const ArtboardPoint& p) const { return x >= p.x && y >= p.y; }

ArtboardPoint ArtboardPoint::operator+(const ArtboardPoint& p) const { return ArtboardPoint(x + p.x, y + p.y); }
ArtboardPoint ArtboardPoint::operator+(double s) const { return ArtboardPoint(x + s, y + s); }
ArtboardPoint ArtboardPoint::operator-(const ArtboardPoint& p) const { return ArtboardPoint(x - p.x, y - p.y); }
ArtboardPoint ArtboardPoint::operator-(double s) const { return ArtboardPoint(x - s, y - s); }
ArtboardPoint ArtboardPoint::operator*(const ArtboardPoint& p) const { return ArtboardPoint(x * p.x, y * p.y); }
ArtboardPoint ArtboardPoint::operator*(double s) const { return ArtboardPoint(x * s, y * s); }
ArtboardPoint ArtboardPoint::operator/(const ArtboardPoint& p) const { return ArtboardPoint(x / p.x, y / p.y); }
ArtboardPoint ArtboardPoint::operator/(double s) const { return ArtboardPoint(x / s, y / s); }

ArtboardPoint& ArtboardPoint::operator+=(const ArtboardPoint& p) { return operator=(operator+(p)); }
ArtboardPoint& ArtboardPoint::operator+=(double s) { return operator=(operator+(s)); }
ArtboardPoint& ArtboardPoint::operator-=(const ArtboardPoint& p) { return operator=(operator-(p)); }
ArtboardPoint& ArtboardPoint::operator-=(double s) { return operator=(operator-(s)); }
ArtboardPoint& ArtboardPoint::operator*=(const ArtboardPoint& p) { return operator=(operator*(p)); }
ArtboardPoint& ArtboardPoint::operator*=(double s) { return operator=(operator*(s)); }
ArtboardPoint& ArtboardPoint::operator/=(const ArtboardPoint& p) { return operator=(operator/(p)); }
ArtboardPoint& ArtboardPoint::operator/=(double s) { return operator=(operator/(s)); }

zel::geo::Angle ArtboardPoint::angleTo(const ArtboardPoint& p) const {
    // Negated atan2 so a point straight above (smaller y) reads as 90 degrees: from (0, 0) to (0,
    // -1), atan2(-1, 0) = −π/2 is returned as π/2.
    return zel::geo::Angle(-std::atan2(p.y - y, p.x - x), zel::geo::Angle::Radians);
}

double ArtboardPoint::distanceTo(const ArtboardPoint& p) const {
    const double dx = p.x - x;
    const double dy = p.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

bool ArtboardPoint::lineIntersection(const ArtboardPoint& p2, const ArtboardPoint& e1,
                                     const ArtboardPoint& e2, ArtboardPoint& out) const {
    const ArtboardPoint& p1 = *this;
    // The determinant of the two direction vectors; zero means parallel or coincident lines.
    const double den = (p1.y - p2.y) * (e1.x - e2.x) - (p1.x - p2.x) * (e1.y - e2.y);
    if (zel::geo::equalWithin(den, 0, 1e-14)) return false;
    const double t = ((e2.y - p2.y) * (e1.x - e2.x) - (e2.x - p2.x) * (e1.y - e2.y)) / den;
    // Example: p1 (0, 0), p2 (2, 2), e1 (0, 2), e2 (2, 0) give den = 8, t = 0.5 and out = (1, 1).
    out = p1 * t + p2 * (1 - t);
    return true;
}

bool ArtboardPoint::segmentIntersection(const ArtboardPoint& p2, const ArtboardPoint& e1,
                                        const ArtboardPoint& e2, ArtboardPoint& out, bool& onSegments) const {
    onSegments = false;
    ArtboardPoint q;
    if (!lineIntersection(p2, e1, e2, q)) return false;
    const ArtboardPoint& p1 = *this;
    // Each excess is zero when q lies between the segment's ends and grows as q moves outside;
    // with q = (1, 1) in the example above, both are 0.
    const double s1 = p1.distanceTo(q) + p2.distanceTo(q) - p1.distanceTo(p2);
    const double s2 = e1.distanceTo(q) + e2.distanceTo(q) - e1.distanceTo(e2);
    onSegments = (s1 >= -0.001 && s1 <= 1.001) && (s2 >= -0.001 && s2 <= 1.001);
    out = q;
    return true;
}

bool ArtboardPoint::lineIntersection(const ArtboardPoint& p2, const ArtboardPoint& e1,
                                     const ArtboardPoint& e2, ArtboardPoint& out, bool& onSegments) const {
    // Same result as segmentIntersection; only the name differs.
    return segmentIntersection(p2, e1, e2, out, onSegments);
}

}  // namespace zel::aip

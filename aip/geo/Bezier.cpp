/*
 * Holds one cubic segment as four document points with y pointing down. Evaluation, division,
 * length and the parameter at a length go to the host's real-Bézier suite: the points go out
 * through toHostBezier and the answers come back multiplied by documentScaleOrOne() with y
 * negated. Angles, the sub-curve, the bend test, curvature and bounds are worked out locally from
 * p_. When bezierSuite returns null, each suite-backed method falls back to zero values.
 */
#include "aip/geo/Bezier.h"

#include <cmath>

#include "aip/Suite.h"
#include "aip/document/CurrentDocument.h"
#include "aip/geo/PathSegPoint.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

using zel::geo::Angle;

// The flatness the host's length functions get: 0.01 in single precision.
constexpr AIReal kFlatness = static_cast<AIReal>(0.01f);
// Points count as equal within one step below 0.0001.
const double kPointTolerance = std::nextafter(0.0001, 0.0);
// The control polygon turns when two directions differ by this much.
constexpr double kTurnTolerance = 0.01;

// Asks Suite::ensure to load the suite into sAIRealBezier. Returns null when that fails, and each
// caller turns that into its fallback.
AIRealBezierSuite* bezierSuite() {
    return Suite::ensure(kAIRealBezierSuite, kAIRealBezierSuiteVersion, &sAIRealBezier) ? sAIRealBezier : nullptr;
}

// Host parameters run from 0 to 1, so t = 1.3 is treated as 1.
double clampT(double t) { return zel::geo::clampDouble(t, 0.0, 1.0); }

// Host to document conversion. For example, host (2, 3) at scale 2 becomes (4, -6).
ArtboardPoint fromHost(const AIRealPoint& p, double scale) { return ArtboardPoint(p.h * scale, -p.v * scale); }

AIRealPoint toHost(const ArtboardPoint& p, double scale) { return AIRealPoint{p.x / scale, -p.y / scale}; }

// Scales without flipping, because Bezier(const AIRealBezier&) negates y afterwards. Together the
// two steps equal fromHost at this scale.
AIRealBezier scaled(const AIRealBezier& b, double scale) {
    return AIRealBezier{{b.p0.h * scale, b.p0.v * scale},
                        {b.p1.h * scale, b.p1.v * scale},
                        {b.p2.h * scale, b.p2.v * scale},
                        {b.p3.h * scale, b.p3.v * scale}};
}

// The vector of length `distance` along `angle` (counter-clockwise on screen).
ArtboardPoint along(double distance, const Angle& angle) { return ArtboardPoint(distance, angle); }

double norm(const ArtboardPoint& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The curve in power form: B(k) = p0 + c1 k + c2 k² + c3 k³.
struct PowerForm {
    ArtboardPoint p0, c1, c2, c3;

    // p must hold four points. At k = 1 the sum p0 + c1 + c2 + c3 reduces to p3, so this form
    // passes through both anchors.
    PowerForm(const ArtboardPoint* p)
        : p0(p[0]),
          c1((p[1] - p[0]) * 3.0),
          c2((p[0] - p[1] * 2.0 + p[2]) * 3.0),
          c3(p[3] - p[2] * 3.0 + p[1] * 3.0 - p[0]) {}

    ArtboardPoint at(double k) const { return p0 + c1 * k + c2 * (k * k) + c3 * (k * k * k); }
    ArtboardPoint derivative(double k) const { return c1 + c2 * (2.0 * k) + c3 * (3.0 * k * k); }
    ArtboardPoint second(double k) const { return c2 * 2.0 + c3 * (6.0 * k); }
};

}  // namespace

Bezier::Bezier() { bezierSuite(); }

Bezier::Bezier(const AIRealBezier& host) {
    bezierSuite();
    setFromHostBezier(host);
}

Bezier::Bezier(const Bezier& other) : p_{other.p_[0], other.p_[1], other.p_[2], other.p_[3]} {}

Bezier::Bezier(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2, const ArtboardPoint& p3)
    : p_{p0, p1, p2, p3} {
    bezierSuite();
}

Bezier::Bezier(const PathSegPoint& from, const PathSegPoint& to) : p_{from.anchor, from.out, to.in, to.anchor} {
    bezierSuite();
}

Bezier& Bezier::operator=(const Bezier& other) {
    for (int i = 0; i < 4; ++i) p_[i] = other.p_[i];
    return *this;
}

Bezier::~Bezier() = default;

ArtboardPoint Bezier::startAnchor() const { return p_[0]; }
ArtboardPoint Bezier::startControl() const { return p_[1]; }
ArtboardPoint Bezier::endControl() const { return p_[2]; }
ArtboardPoint Bezier::endAnchor() const { return p_[3]; }

AIRealBezier Bezier::toHostBezier() const {
    const double scale = documentScaleOrOne();
    return AIRealBezier{toHost(p_[0], scale), toHost(p_[1], scale), toHost(p_[2], scale), toHost(p_[3], scale)};
}

// Uses scale 1, so host values are only flipped. split and adjustThroughPoint multiply by the
// document scale before coming here.
void Bezier::setFromHostBezier(const AIRealBezier& host) {
    setPoints(fromHost(host.p0, 1.0), fromHost(host.p1, 1.0), fromHost(host.p2, 1.0), fromHost(host.p3, 1.0));
}

void Bezier::setPoints(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
                       const ArtboardPoint& p3) {
    p_[0] = p0;
    p_[1] = p1;
    p_[2] = p2;
    p_[3] = p3;
}

// Without the suite the host point stays (0, 0), so the result is the origin.
ArtboardPoint Bezier::pointAt(double t) const {
    AIRealPoint point{0, 0};
    const AIRealBezier host = toHostBezier();
    if (AIRealBezierSuite* suite = bezierSuite()) suite->Evaluate(&host, clampT(t), &point);
    return fromHost(point, documentScaleOrOne());
}

// Both out-pointers receive new objects even without the suite; in that case every point of both
// halves is zero.
void Bezier::split(double t, Bezier** first, Bezier** second) const {
    AIRealBezier a{}, b{};
    const AIRealBezier host = toHostBezier();
    if (AIRealBezierSuite* suite = bezierSuite()) suite->Divide(&host, clampT(t), &a, &b);
    const double scale = documentScaleOrOne();
    *first = new Bezier(scaled(a, scale));
    *second = new Bezier(scaled(b, scale));
}

// Converts the host's length back to document units; returns 0 without the suite.
double Bezier::length() const {
    AIRealBezierSuite* suite = bezierSuite();
    if (suite == nullptr) return 0;
    const AIRealBezier host = toHostBezier();
    return suite->Length(&host, kFlatness) * documentScaleOrOne();
}

// The order of a and b does not matter. The result is the whole length minus the part before lo
// and the part after hi: total 10, head 2 and tail 3 give 5. All four halves are deleted.
double Bezier::lengthBetween(double a, double b) const {
    const double lo = clampT(std::min(a, b));
    const double hi = clampT(std::max(a, b));
    Bezier *before = nullptr, *rest = nullptr, *upTo = nullptr, *after = nullptr;
    split(lo, &before, &rest);
    split(hi, &upTo, &after);
    const double result = length() - before->length() - after->length();
    delete before;
    delete rest;
    delete upTo;
    delete after;
    return result;
}

// Out-of-range lengths give 0 or 1 before the suite is used. Both lengths are divided by the scale
// because the host works in its own units.
double Bezier::tAtLength(double length) const {
    if (length < 0) return 0;
    const double total = this->length();
    if (length > total) return 1;
    AIRealBezierSuite* suite = bezierSuite();
    if (suite == nullptr) return 0;
    const double scale = documentScaleOrOne();
    const AIRealBezier host = toHostBezier();
    AIReal t = 0;
    suite->TAtLength(&host, length / scale, total / scale, kFlatness, &t);
    return t;
}

// The host moves the host copy in place, and that copy is written back into p_. Only the host's
// return code is passed on. Without the suite it returns 0 and changes nothing.
std::uint16_t Bezier::adjustThroughPoint(const ArtboardPoint& point, double t) {
    AIRealBezierSuite* suite = bezierSuite();
    if (suite == nullptr) return 0;
    const double scale = documentScaleOrOne();
    const AIRealPoint target = toHost(point, scale);
    AIRealBezier host = toHostBezier();
    const std::uint16_t result = static_cast<std::uint16_t>(suite->AdjustThroughPoint(&host, target, clampT(t)));
    setFromHostBezier(scaled(host, scale));
    return result;
}

// The new anchors are the point at lo, which starts the tail after lo, and the point at hi, which
// ends the head before hi.
Bezier* Bezier::subBezier(double a, double b) const {
    const double lo = clampT(std::min(a, b));
    const double hi = clampT(std::max(a, b));
    Bezier *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
    split(lo, &a1, &a2);
    split(hi, &b1, &b2);
    const double partLength = lengthBetween(lo, hi);

    const ArtboardPoint start = a2->p_[0];
    const ArtboardPoint end = b1->p_[3];
    const double startLength = a2->length();
    const double endLength = b1->length();
    // Each handle keeps its direction and is scaled to the part's share of its half.
    const ArtboardPoint startControl =
        start.moved(a2->p_[0].distanceTo(a2->p_[1]) * partLength / startLength, a2->p_[0].angleTo(a2->p_[1]));
    const ArtboardPoint endControl =
        end.moved(b1->p_[3].distanceTo(b1->p_[2]) * partLength / endLength, b1->p_[3].angleTo(b1->p_[2]));
    delete a1;
    delete a2;
    delete b1;
    delete b2;
    return new Bezier(start, startControl, endControl, end);
}

// At the ends the angle comes from the control polygon, skipping to the next point when a handle
// sits on its anchor. Inside the curve, third is the derivative divided by 3, which has the same
// direction as the tangent.
Angle Bezier::tangentAngleAt(double t) const {
    t = clampT(t);
    if (t == 0) {
        return p_[0].equalWithin(p_[1], kPointTolerance) ? p_[0].angleTo(p_[2]) : p_[0].angleTo(p_[1]);
    }
    if (t == 1) {
        return p_[2].equalWithin(p_[3], kPointTolerance) ? p_[1].angleTo(p_[3]) : p_[2].angleTo(p_[3]);
    }
    const double u = 1 - t;
    const ArtboardPoint point = p_[0] * (u * u * u) + p_[1] * (3 * t * u * u) + p_[2] * (3 * t * t * u) + p_[3] * (t * t * t);
    const ArtboardPoint third = p_[0] * -(u * u) + p_[1] * (1 - 4 * t + 3 * t * t) + p_[2] * (2 * t - 3 * t * t) +
                                p_[3] * (t * t);
    return point.angleTo(point + third);
}

Angle Bezier::normalAngleAt(double t) const {
    return tangentAngleAt(t) + Angle(Angle::kQuarterTurn, Angle::Radians);
}

// Each handle that leaves its anchor is compared with the next polygon edge, with both directions
// scaled to the handle's length e. A handle of length 100 turning 0.001 radians differs by about
// 0.1, so it counts as curved. If the start shows no turn and the end handle sits on its anchor,
// the result is false.
bool Bezier::isCurved() const {
    if (!p_[0].equalWithin(p_[1], kTurnTolerance)) {
        const double e = p_[0].distanceTo(p_[1]);
        if (!along(e, p_[0].angleTo(p_[1])).equalWithin(along(e, p_[1].angleTo(p_[2])), kTurnTolerance)) return true;
    }
    if (!p_[2].equalWithin(p_[3], kTurnTolerance)) {
        const double e = p_[3].distanceTo(p_[2]);
        return !along(e, p_[3].angleTo(p_[2])).equalWithin(along(e, p_[2].angleTo(p_[1])), kTurnTolerance);
    }
    return false;
}

// The outputs are reset first, so every false return leaves radius 0 and centre (0, 0).
bool Bezier::curvatureAt(double t, double& radius, ArtboardPoint& center) const {
    radius = 0;
    center = ArtboardPoint(0, 0);
    if (!isCurved()) return false;

    const ArtboardPoint target = pointAt(t);
    const PowerForm curve(p_);

    // An arc: the normals at both ends meet in a point about equally far from the curve.
    const Angle quarter(Angle::kQuarterTurn, Angle::Radians);
    const ArtboardPoint startNormal = p_[0].moved(Angle::kHalfTurn, p_[0].angleTo(p_[1]) + quarter);
    const ArtboardPoint endNormal = p_[3].moved(Angle::kHalfTurn, p_[3].angleTo(p_[2]) + quarter);
    ArtboardPoint c(0, 0);
    p_[0].lineIntersection(startNormal, p_[3], endNormal, c);
    const double r0 = p_[0].distanceTo(c);
    // With r0 = 48, each sampled distance must lie between 46 and 50.
    const double tolerance = r0 / 24;
    bool arc = std::fabs(p_[3].distanceTo(c) - r0) <= tolerance;
    for (double k : {0.25, 0.5, 0.75}) arc = arc && std::fabs(curve.at(k).distanceTo(c) - r0) <= tolerance;

    // The curve parameter of the point at t, found by walking about one point at a time.
    double k = clampT(t);
    // The walk only runs strictly inside the curve. Each step adds 1/|B'(k)|, which moves about
    // one unit along the curve. A start handle shorter than 1 makes B' small near 0, so the walk
    // then starts at 1/sqrt(|c2|).
    if (k > 0 && k < 1) {
        k = 0;
        const double c2 = norm(curve.c2);
        if (curve.c1.dot(curve.c1) < 1 && c2 != 0) k = 1 / std::sqrt(c2);
        while (target.distanceTo(curve.at(k)) >= 2) {
            k += 1 / norm(curve.derivative(k));
            // Written this way so that a NaN step also ends the walk at k = 1.
            if (!(k <= 1)) {
                k = 1;
                break;
            }
        }
    }

    const ArtboardPoint v = curve.derivative(k);
    const ArtboardPoint a = curve.second(k);
    const double w = norm(v);
    const double s = v.dot(a);
    // u is the squared cross product of velocity and acceleration. Values below 1e-12, or NaN,
    // mean there is no usable bend.
    const double u = a.dot(a) * v.dot(v) - s * s;
    if (!(u >= 1e-12)) return false;

    // Without an arc, r is |v|³ / |v × a|, the radius of the osculating circle.
    const double r = arc ? r0 : std::sqrt(std::pow(w, 6) / u);
    // turn is the acceleration's part across the velocity divided by |v|, so it points from the
    // curve toward the centre.
    const ArtboardPoint turn = a / w - v * (s / (w * w * w));
    const ArtboardPoint at = curve.at(k);
    const ArtboardPoint c1 = at.moved(r, at.angleTo(at + turn));
    if (!std::isfinite(r) || !std::isfinite(c1.x) || !std::isfinite(c1.y)) return false;
    radius = r;
    center = c1;
    return true;
}

bool Bezier::curvatureRadiusAt(double t, double& radius) const {
    ArtboardPoint center;
    return curvatureAt(t, radius, center);
}

bool Bezier::curvatureCenterAt(double t, ArtboardPoint& center) const {
    double radius = 0;
    return curvatureAt(t, radius, center);
}

// The ten parameters start at a random value in [0.02, 0.12] and step by a tenth of the rest; a
// start of 0.1 gives 0.1, 0.19 … 0.91. A failed curvature leaves radius 0, so the radii are
// compared with the first one in the same way.
bool Bezier::hasConstantCurvature() const {
    if (p_[0].equalWithin(p_[1], kPointTolerance) || p_[3].equalWithin(p_[2], kPointTolerance)) return false;
    const double first = zel::geo::randomBetween(0.02, 0.12);
    const double step = (1 - first) / 10;
    double radii[10];
    for (int i = 0; i < 10; ++i) curvatureRadiusAt(first + i * step, radii[i]);
    for (int i = 1; i < 10; ++i) {
        if (!zel::geo::equalWithin(radii[i], radii[0], kPointTolerance)) return false;
    }
    return true;
}

// The box of the control points always holds the whole curve but can be larger than it.
ArtboardRect Bezier::bounds() const {
    ArtboardRect rect(p_[0].x, p_[0].y, p_[0].x, p_[0].y);
    for (int i : {1, 3, 2}) rect.extendToInclude(p_[i]);
    return rect;
}

bool Bezier::operator==(const Bezier* other) const {
    if (other == nullptr) return false;
    for (int i = 0; i < 4; ++i) {
        if (!p_[i].equalWithin(other->p_[i], kPointTolerance)) return false;
    }
    return true;
}

}  // namespace zel::aip

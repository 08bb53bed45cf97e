// Cubic Bézier arithmetic; see bezier.h.
#include "bezier.h"

#include <algorithm>
#include <cmath>

namespace aihost::bezier {

namespace {

// The point a fraction t of the way from a to b; t is not clamped here, so divide clamps it first.
AIRealPoint lerp(AIRealPoint a, AIRealPoint b, AIReal t) { return {a.h + (b.h - a.h) * t, a.v + (b.v - a.v) * t}; }

AIReal distance(AIRealPoint a, AIRealPoint b) { return std::hypot(b.h - a.h, b.v - a.v); }

// The distance of p from the line through a and b (from a when a and b coincide).
AIReal distanceFromLine(AIRealPoint p, AIRealPoint a, AIRealPoint b) {
    const AIReal dx = b.h - a.h, dy = b.v - a.v;
    const AIReal len = std::hypot(dx, dy);
    if (len == 0) return distance(p, a);
    // The cross product of p − a with the chord, divided by the chord's length, is the
    // perpendicular distance: p (1,1), a (0,0), b (2,0) gives |1·0 − 1·2| / 2 = 1.
    return std::fabs((p.h - a.h) * dy - (p.v - a.v) * dx) / len;
}

// Flat enough: both controls lie within the flatness of the chord, and between its ends
// (a control beyond an end makes the curve overshoot the chord).
bool flat(const Cubic& c, AIReal flatness) {
    if (distanceFromLine(c.p1, c.p0, c.p3) > flatness || distanceFromLine(c.p2, c.p0, c.p3) > flatness) return false;
    const AIReal dx = c.p3.h - c.p0.h, dy = c.p3.v - c.p0.v;
    const AIReal len2 = dx * dx + dy * dy;
    // A point's position along the chord as a fraction, 0 at p0 and 1 at p3; a chord of no length
    // puts every control at 0.
    auto along = [&](AIRealPoint p) { return len2 == 0 ? 0 : ((p.h - c.p0.h) * dx + (p.v - c.p0.v) * dy) / len2; };
    // The flatness as a fraction of the chord: a chord of 10 with flatness 0.5 gives slack 0.05,
    // so a control may project anywhere from −0.05 to 1.05.
    const AIReal slack = len2 == 0 ? 0 : flatness / std::sqrt(len2);
    for (const AIRealPoint p : {c.p1, c.p2}) {
        const AIReal u = along(p);
        if (u < -slack || u > 1 + slack) return false;
    }
    return true;
}

// Depth 24 splits a curve into at most 16 million pieces: far below any flatness a caller
// asks for, and a bound on the work for a degenerate one.
constexpr int kMaxDepth = 24;

void flattenInto(const Cubic& c, AIReal flatness, int depth, std::vector<AIRealPoint>& out) {
    // Only the end point is appended: each piece's start is the previous piece's end, or p0 from
    // the caller, so no point is doubled. The depth cap ends splitting even when the test never
    // passes.
    if (depth >= kMaxDepth || flat(c, flatness)) {
        out.push_back(c.p3);
        return;
    }
    const auto [first, second] = divide(c, 0.5);
    flattenInto(first, flatness, depth + 1, out);
    flattenInto(second, flatness, depth + 1, out);
}

// `start` is p0, which flatten leaves out of `points`; the first distance runs from it.
AIReal polylineLength(AIRealPoint start, const std::vector<AIRealPoint>& points) {
    AIReal sum = 0;
    for (const AIRealPoint p : points) {
        sum += distance(start, p);
        start = p;
    }
    return sum;
}

AIReal clampT(AIReal t) { return std::clamp(t, AIReal(0), AIReal(1)); }

// The parameters in (0, 1) where one coordinate of the curve has an extremum: the roots of
// its derivative a t^2 + b t + c.
void extremaOf(AIReal x0, AIReal x1, AIReal x2, AIReal x3, std::vector<AIReal>& ts) {
    // B'(t)/3 expands to a t² + b t + c with these coefficients; the common factor 3 does not move
    // the roots.
    const AIReal a = -x0 + 3 * x1 - 3 * x2 + x3;
    const AIReal b = 2 * (x0 - 2 * x1 + x2);
    const AIReal c = x1 - x0;
    auto keep = [&](AIReal t) {
        if (t > 0 && t < 1) ts.push_back(t);
    };
    // With no t² term the derivative is linear and has one root; when b is also about 0 the
    // derivative is constant and that coordinate has no interior extremum.
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) keep(-c / b);
        return;
    }
    const AIReal disc = b * b - 4 * a * c;
    // No real roots: the coordinate is monotone on the curve, so its ends already bound it.
    if (disc < 0) return;
    const AIReal root = std::sqrt(disc);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
}

// y is up, so top grows to the largest v and bottom shrinks to the smallest.
void include(AIRealRect& r, AIRealPoint p) {
    r.left = std::min(r.left, p.h);
    r.right = std::max(r.right, p.h);
    r.bottom = std::min(r.bottom, p.v);
    r.top = std::max(r.top, p.v);
}

}  // namespace

AIRealPoint evaluate(const Cubic& c, AIReal t) {
    t = clampT(t);
    const AIReal u = 1 - t;
    // Bernstein weights, summing to 1: at t = 0.5 they are 0.125, 0.375, 0.375, 0.125.
    const AIReal b0 = u * u * u, b1 = 3 * t * u * u, b2 = 3 * t * t * u, b3 = t * t * t;
    return {b0 * c.p0.h + b1 * c.p1.h + b2 * c.p2.h + b3 * c.p3.h,
            b0 * c.p0.v + b1 * c.p1.v + b2 * c.p2.v + b3 * c.p3.v};
}

std::pair<Cubic, Cubic> divide(const Cubic& c, AIReal t) {
    t = clampT(t);
    const AIRealPoint a = lerp(c.p0, c.p1, t), b = lerp(c.p1, c.p2, t), d = lerp(c.p2, c.p3, t);
    const AIRealPoint ab = lerp(a, b, t), bd = lerp(b, d, t);
    const AIRealPoint m = lerp(ab, bd, t);
    // The first half runs p0, a, ab, m and the second m, bd, d, p3; both meet at m, the curve's
    // point at t.
    return {Cubic{c.p0, a, ab, m}, Cubic{m, bd, d, c.p3}};
}

AIRealRect bounds(const Cubic& c) {
    // The ends are always on the curve; the interior extrema of both coordinates, gathered in one
    // list, are then evaluated as whole points, which can only widen the rectangle.
    AIRealRect r{c.p0.h, c.p0.v, c.p0.h, c.p0.v};
    include(r, c.p3);
    std::vector<AIReal> ts;
    extremaOf(c.p0.h, c.p1.h, c.p2.h, c.p3.h, ts);
    extremaOf(c.p0.v, c.p1.v, c.p2.v, c.p3.v, ts);
    for (const AIReal t : ts) include(r, evaluate(c, t));
    return r;
}

void flatten(const Cubic& c, AIReal flatness, std::vector<AIRealPoint>& out) {
    // The clamp keeps a flatness of 0 or less from relying on the depth cap alone.
    flattenInto(c, std::max(flatness, kFinestFlatness), 0, out);
}

AIReal length(const Cubic& c, AIReal flatness) {
    std::vector<AIRealPoint> points;
    flatten(c, flatness, points);
    return polylineLength(c.p0, points);
}

AIReal tAtLength(const Cubic& c, AIReal at, AIReal flatness) {
    // Written as !(at > 0) so a NaN also gives 0.
    if (!(at > 0)) return 0;
    // The whole length is measured once here; each bisection step below measures a first half
    // again.
    if (at >= length(c, flatness)) return 1;
    AIReal low = 0, high = 1;
    // 52 halvings reach the resolution of a double's mantissa on [0, 1].
    for (int i = 0; i < 52 && high - low > 1e-12; ++i) {
        const AIReal mid = (low + high) / 2;
        (length(divide(c, mid).first, flatness) < at ? low : high) = mid;
    }
    return (low + high) / 2;
}

void adjustThroughPoint(Cubic& c, AIRealPoint point, AIReal t) {
    t = clampT(t);
    const AIReal u = 1 - t;
    // w1 and w2 are the Bernstein weights of p1 and p2, the only weights the controls affect.
    const AIReal w1 = 3 * t * u * u, w2 = 3 * t * t * u;
    const AIReal norm = w1 * w1 + w2 * w2;
    // At t = 0 or 1 both weights are 0, and no move of the controls changes the point.
    if (norm < 1e-12) return;
    const AIRealPoint now = evaluate(c, t);
    const AIReal dh = point.h - now.h, dv = point.v - now.v;
    // The smallest change of the two controls whose weighted sum at t is the whole miss.
    c.p1.h += dh * w1 / norm;
    c.p1.v += dv * w1 / norm;
    c.p2.h += dh * w2 / norm;
    c.p2.v += dv * w2 / norm;
}

std::vector<Cubic> segments(const std::vector<Anchor>& anchors, bool closed) {
    std::vector<Cubic> out;
    // Each segment uses an anchor's out handle and the next anchor's in handle as its controls.
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i)
        out.push_back({anchors[i].point, anchors[i].out, anchors[i + 1].in, anchors[i + 1].point});
    // A single anchor makes no segments even when closed, so its length is 0 and its bounds are a
    // point.
    if (closed && anchors.size() > 1)
        out.push_back({anchors.back().point, anchors.back().out, anchors.front().in, anchors.front().point});
    return out;
}

std::vector<AIRealPoint> flattenPath(const std::vector<Anchor>& anchors, bool closed, AIReal flatness) {
    std::vector<AIRealPoint> points;
    if (anchors.empty()) return points;
    points.push_back(anchors.front().point);
    for (const Cubic& c : segments(anchors, closed)) flatten(c, flatness, points);
    return points;
}

AIReal pathArea(const std::vector<Anchor>& anchors, bool closed, AIReal flatness) {
    const std::vector<AIRealPoint> points = flattenPath(anchors, closed, flatness);
    AIReal twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first, which is how an open path is closed
        // for the area; a unit square run counter-clockwise sums to 2, halved to 1.
        const AIRealPoint a = points[i], b = points[(i + 1) % points.size()];
        twice += a.h * b.v - b.h * a.v;
    }
    return twice / 2;
}

AIReal pathLength(const std::vector<Anchor>& anchors, bool closed, AIReal flatness) {
    AIReal sum = 0;
    for (const Cubic& c : segments(anchors, closed)) sum += length(c, flatness);
    return sum;
}

bool pathBounds(const std::vector<Anchor>& anchors, bool closed, AIRealRect& out) {
    if (anchors.empty()) return false;
    const AIRealPoint first = anchors.front().point;
    out = {first.h, first.v, first.h, first.v};
    for (const Cubic& c : segments(anchors, closed)) {
        const AIRealRect r = bounds(c);
        // Two opposite corners of each segment's bounds are enough to grow the path's rectangle.
        include(out, {r.left, r.bottom});
        include(out, {r.right, r.top});
    }
    return true;
}

}  // namespace aihost::bezier

// Exact cubic Bézier arithmetic for the host, in host units (y up): points, division,
// exact bounds, flattening, length and the parameter at a length, and the area and length
// of whole paths. The Real Bézier suite answers with it, the path suite measures paths
// with it and art bounds come from it.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <sdk/ai_types.h>

#include <aihost/art.h>

namespace aihost::bezier {

struct Cubic {
    AIRealPoint p0, p1, p2, p3;  // start anchor, start control, end control, end anchor
};

// The flatness below which flattening does not go, so that a flatness of 0 or less ends.
constexpr AIReal kFinestFlatness = 1e-6;

AIRealPoint evaluate(const Cubic& c, AIReal t);
// The halves before and after t (de Casteljau).
std::pair<Cubic, Cubic> divide(const Cubic& c, AIReal t);
// The smallest rectangle holding the curve itself (its extrema, not its control points):
// top is the largest v, bottom the smallest.
AIRealRect bounds(const Cubic& c);
// Appends the points of a polyline that stays within `flatness` of the curve, from just
// after p0 up to p3 included.
void flatten(const Cubic& c, AIReal flatness, std::vector<AIRealPoint>& out);
// The length of the flattened curve.
AIReal length(const Cubic& c, AIReal flatness);
// The parameter at which the flattened length from the start is `at`, by bisection: 0 for
// `at` <= 0, 1 for `at` at or beyond the whole length.
AIReal tAtLength(const Cubic& c, AIReal at, AIReal flatness);
// Moves both controls, the least it can, so that the curve passes through `point` at t.
// At t = 0 or 1 (where the controls do not move the curve) the curve is left as it is.
void adjustThroughPoint(Cubic& c, AIRealPoint point, AIReal t);

// A path's Bézier segments: one per pair of consecutive anchors, and one from the last
// back to the first when closed (not for a single anchor).
std::vector<Cubic> segments(const std::vector<Anchor>& anchors, bool closed);
// The flattened path as a polygon: the first anchor, then every segment's points.
std::vector<AIRealPoint> flattenPath(const std::vector<Anchor>& anchors, bool closed, AIReal flatness);
// The signed shoelace area of the flattened path, closed back to its start (also when the
// path is open): positive when it runs counter-clockwise.
AIReal pathArea(const std::vector<Anchor>& anchors, bool closed, AIReal flatness);
AIReal pathLength(const std::vector<Anchor>& anchors, bool closed, AIReal flatness);
// The exact bounds of a path's curves; a single anchor is a rectangle of no size; none for
// a path without anchors.
bool pathBounds(const std::vector<Anchor>& anchors, bool closed, AIRealRect& out);

}  // namespace aihost::bezier

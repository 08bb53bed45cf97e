/*
 * Computes how a ray going left from a point crosses straight and cubic segments. Cubic pieces are
 * first rejected or settled by their bounding box. Otherwise each piece is halved at t = 0.5 until
 * it is flat or 40 levels deep, and each leaf is counted by its chord with lineCrossing.
 */
#include "aip/geo/PathCrossings.h"

#include <algorithm>
#include <cmath>

namespace zel::aip {

namespace {

constexpr int kMaxDepth = 40;

// Whether the piece lies within `tolerance` of its chord, its points in order along it.
bool isFlat(const ArtboardPoint* p, double tolerance) {
    // When both ends are equal there is no chord direction, so the piece is flat only if it is
    // smaller than the tolerance both ways.
    if (p[0].x == p[3].x && p[0].y == p[3].y) {
        const auto [xmin, xmax] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
        const auto [ymin, ymax] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
        return xmax - xmin < tolerance && ymax - ymin < tolerance;
    }
    const ArtboardPoint chord = p[3] - p[0];
    const double length = std::sqrt(chord.x * chord.x + chord.y * chord.y);
    const ArtboardPoint u(chord.x / length, chord.y / length);
    const ArtboardPoint n(u.y, -u.x);
    double along[4];
    for (int i = 0; i < 4; ++i) along[i] = p[i].dot(u);
    const bool increasing = along[0] < along[1] && along[1] < along[2] && along[2] < along[3];
    const bool decreasing = along[0] > along[1] && along[1] > along[2] && along[2] > along[3];
    // The points must move strictly one way along the chord, so a piece with a handle pointing
    // back is always split further.
    if (!increasing && !decreasing) return false;
    const double offset1 = std::fabs((p[1] - p[3]).dot(n));
    const double offset2 = std::fabs((p[2] - p[3]).dot(n));
    return offset1 < tolerance && offset2 < tolerance;
}

int crossing(const ArtboardPoint* p, const ArtboardPoint& point, int depth) {
    const auto [xmin, xmax] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [ymin, ymax] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    // A box wholly above, below or right of the point cannot meet the leftward ray. A box wholly
    // left of it is crossed as its chord is, since only the end heights decide the net count.
    if (point.y < ymin || point.y > ymax || xmin > point.x) return 0;
    if (xmax < point.x || depth >= kMaxDepth) return lineCrossing(p[0], p[3], point);
    // The tolerance grows with the coordinates: a piece spanning 0 to 100 on both axes gives size
    // 200 and tolerance 5e-6. A size of 0 means all four points sit at the origin.
    const double size = std::fabs(xmax) + std::fabs(xmin) + std::fabs(ymin) + std::fabs(ymax);
    if (size == 0) return 0;
    if (isFlat(p, size / 4e7)) return lineCrossing(p[0], p[3], point);

    // De Casteljau halving at t = 0.5; m is the curve point there.
    const ArtboardPoint m = ((p[1] + p[2]) * 3.0 + p[0] + p[3]) / 8.0;
    const ArtboardPoint left[4] = {p[0], (p[0] + p[1]) / 2.0, (p[0] + p[1] * 2.0 + p[2]) / 4.0, m};
    const ArtboardPoint right[4] = {m, (p[1] + p[2] * 2.0 + p[3]) / 4.0, (p[2] + p[3]) / 2.0, p[3]};
    return crossing(right, point, depth + 1) + crossing(left, point, depth + 1);
}

}  // namespace

int lineCrossing(const ArtboardPoint& a, const ArtboardPoint& b, const ArtboardPoint& point) {
    if (a.y == b.y) return 0;
    if (point.y < std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) return 0;
    int value = a.y < b.y ? 2 : -2;
    if (point.y == a.y || point.y == b.y) value /= 2;
    if (point.x < a.x && point.x < b.x) return 0;
    if (point.x > a.x && point.x > b.x) return value;
    // Example: a = (0, 0), b = (10, 10) and point (6, 5) give x = 5, and 6 > 5, so the value is
    // +2. A point exactly on the chord gives 0.
    const double x = (a.x - b.x) / (a.y - b.y) * (point.y - b.y) + b.x;
    return point.x > x ? value : 0;
}

int bezierCrossing(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
                   const ArtboardPoint& p3, const ArtboardPoint& point) {
    const ArtboardPoint p[4] = {p0, p1, p2, p3};
    return crossing(p, point, 0);
}

}  // namespace zel::aip

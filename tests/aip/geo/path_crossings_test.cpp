#include <gtest/gtest.h>

#include <vector>

#include "aip/geo/PathCrossings.h"

using zel::aip::ArtboardPoint;

namespace {

// The crossing sum of a polygon's straight edges, each a cubic with its controls at
// its ends; closed adds the edge back to the first point.
int crossingSum(const std::vector<ArtboardPoint>& points, bool closed, const ArtboardPoint& p) {
    int sum = 0;
    const std::size_t edges = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        const ArtboardPoint& a = points[i];
        const ArtboardPoint& b = points[(i + 1) % points.size()];
        sum += zel::aip::bezierCrossing(a, a, b, b, p);
    }
    return sum;
}

}  // namespace

TEST(PathCrossings, StraightEdgesCountTwiceTheWindingAndAVertexAtTheRayOnce) {
    // A triangle pointing left, its tip at (0, 50).
    const std::vector<ArtboardPoint> triangle{{100, 0}, {0, 50}, {100, 100}};
    const std::vector<ArtboardPoint> ell{{0, 0}, {0, 100}, {100, 100}};
    struct Case {
        const char* name;
        const std::vector<ArtboardPoint>& points;
        bool closed;
        ArtboardPoint point;
        int sum;
    };
    const Case cases[] = {
        {"centroid", triangle, true, {67, 50}, 2},
        {"right of the box", triangle, true, {150, 40}, 0},
        {"inside the box, outside the edge", triangle, true, {10, 10}, 0},
        // The ray passes through the tip, where both edges end: two halves, one crossing.
        {"at the tip's height, inside", triangle, true, {50, 50}, 2},
        // At the top vertex's height the edges leave it on the same side: the halves cancel.
        {"at the top vertex's height, right of it", triangle, true, {150, 0}, 0},
        // An open path gets no closing chord: the L's two edges only.
        {"open L, inside its box", ell, false, {50, 50}, 2},
        {"open L, below its foot", ell, false, {50, 150}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(crossingSum(c.points, c.closed, c.point), c.sum);
    }
}

TEST(PathCrossings, ACurvedSegmentIsSplitUntilFlatAndReversingItNegatesItsValue) {
    // A half circle bulging to the right, from the top (0, 0) down to (0, 100).
    // At mid-height the curve stands at x = 50.
    const ArtboardPoint p0(0, 0), p1(66.67, 0), p2(66.67, 100), p3(0, 100);
    EXPECT_EQ(zel::aip::bezierCrossing(p0, p1, p2, p3, {60, 50}), 2);  // inside the box, right of the curve
    EXPECT_EQ(zel::aip::bezierCrossing(p3, p2, p1, p0, {60, 50}), -2);
    EXPECT_EQ(zel::aip::bezierCrossing(p0, p1, p2, p3, {40, 50}), 0);  // left of the curve: the ray misses it
    EXPECT_EQ(zel::aip::bezierCrossing(p0, p1, p2, p3, {-1, 50}), 0);
    EXPECT_EQ(zel::aip::lineCrossing({0, 0}, {10, 0}, {20, 0}), 0);  // horizontal
}

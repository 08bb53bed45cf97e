// Rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <windows.h>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "core/geo/Angle.h"
#include "core/geo/Rect.h"

using zel::core::Angle;
using zel::core::Point;
using zel::core::Rect;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares origin and size exactly; each caller passes values that the arithmetic under test
// produces without rounding.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_EQ(r.origin.x, x);
    EXPECT_EQ(r.origin.y, y);
    EXPECT_EQ(r.size.width, w);
    EXPECT_EQ(r.size.height, h);
}
}  // namespace

// As the results show, the braces fill left, top, right, bottom: the origin is (10, 20), width is
// 5 - 10 = -5 and height is 25 - 20 = 5. A negative width is kept, not normalised.
TEST(RectHost, FromIntegerRect) {
    AIRect in{10, 20, 5, 25};
    zel::aip::Rect r(in);
    EXPECT_EQ(r.origin.x, 10);
    EXPECT_EQ(r.origin.y, 20);
    EXPECT_EQ(r.size.width, -5);
    EXPECT_EQ(r.size.height, 5);
    // The differences are taken in 32-bit arithmetic (wrapping, no overflow).
    AIRect wide{INT32_MIN, 0, INT32_MAX, 0};
    // INT32_MAX - INT32_MIN wraps to -1 in 32 bits.
    EXPECT_EQ(zel::aip::Rect(wide).size.width, -1);
}

// Each edge is rounded half away from zero. Left and top come from the origin, right and bottom
// from origin + size, so (0.5, 0.5, 10, 10) gives 1, 1, 11, 11.
TEST(RectHost, ToIntegerRectRoundsEdges) {
    AIRect a = zel::aip::Rect(0.5, 0.5, 10, 10).asAIRect();
    EXPECT_EQ(a.left, 1);
    EXPECT_EQ(a.top, 1);
    EXPECT_EQ(a.right, 11);
    EXPECT_EQ(a.bottom, 11);
    a = zel::aip::Rect(-0.5, 2.5, 1, 1).asAIRect();
    EXPECT_EQ(a.left, -1);
    EXPECT_EQ(a.top, 3);
    EXPECT_EQ(a.right, 1);
    EXPECT_EQ(a.bottom, 4);
    // Right and bottom are rounded as sums: 0.4 + 0.4 = 0.8 rounds to 1.
    a = zel::aip::Rect(0.4, 0.4, 0.4, 0.4).asAIRect();
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.right, 1);
    // The NaN left edge becomes 0, and so does the right edge (NaN + 2). The finite vertical edges
    // round normally to 1 and 1 + 3 = 4.
    a = zel::aip::Rect(kNaN, 1, 2, 3).asAIRect();
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.right, 0);
    EXPECT_EQ(a.top, 1);
    EXPECT_EQ(a.bottom, 4);
    // Through the public value and its accessor.
    Rect pub(1.5, 1.5, 2, 2);
    pub.origin.x = 2.5;
    AIRect p = pub.impl()->asAIRect();
    EXPECT_EQ(p.left, 3);
    EXPECT_EQ(p.right, 5);
}

// Both edges are inclusive. Rect(10, 10, -10, -10) covers 0..10 like its positive twin, and a
// zero-size rectangle contains its own origin.
TEST(RectValue, ContainsPointIncludesEdges) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(Point(0, 0)));
    EXPECT_TRUE(r.containsPoint(Point(10, 10)));
    EXPECT_FALSE(r.containsPoint(Point(10.0001, 5)));
    EXPECT_TRUE(Rect(10, 10, -10, -10).containsPoint(Point(5, 5)));
    EXPECT_TRUE(Rect(3, 4, 0, 0).containsPoint(Point(3, 4)));
    EXPECT_TRUE(r.containsPoint(Point(kNaN, 5)));
    EXPECT_TRUE(r.containsPoint(Point(kNaN, kNaN)));
}

// Touching at a corner counts as overlapping, while a gap of 0.001 does not. A negative size is
// read as spanning back from the origin.
TEST(RectValue, Overlaps) {
    EXPECT_TRUE(Rect(0, 0, 10, 10).overlaps(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).overlaps(Rect(10.001, 0, 5, 5)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).overlaps(Rect(15, 15, -5, -5)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).overlaps(Rect(kNaN, 0, 5, 5)));
}

// A touching intersection comes back as a zero-width rectangle on the shared edge and still
// returns true. With no overlap, out is reset to all zeros instead of being left as passed.
TEST(RectValue, Intersection) {
    Rect out(1, 2, 3, 4);
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersection(Rect(10, 0, 5, 5), out));
    expectRect(out, 10, 0, 0, 5);
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersection(Rect(5, 5, 10, 10), out));
    expectRect(out, 5, 5, 5, 5);
    out = Rect(1, 2, 3, 4);
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersection(Rect(20, 20, 5, 5), out));
    expectRect(out, 0, 0, 0, 0);

    // Into one of its own rectangles: both are read before the result is written.
    Rect self(0, 0, 10, 10);
    EXPECT_TRUE(self.intersection(Rect(5, 5, 10, 10), self));
    expectRect(self, 5, 5, 5, 5);
    Rect other(5, 5, 10, 10);
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersection(other, other));
    expectRect(other, 5, 5, 5, 5);
}

// The return value says whether the rectangle grew. Growing left moves the origin and widens the
// rectangle so the right edge stays at 10 (-3 to 10 is 13). Growing downward raises the height to
// 12.
TEST(RectValue, ExtendToInclude) {
    Rect r(0, 0, 10, 10);
    EXPECT_FALSE(r.extendToInclude(Point(5, 5)));
    expectRect(r, 0, 0, 10, 10);
    EXPECT_TRUE(r.extendToInclude(Point(15, 5)));
    expectRect(r, 0, 0, 15, 10);
    Rect s(0, 0, 10, 10);
    EXPECT_TRUE(s.extendToInclude(Point(-3, 12)));
    expectRect(s, -3, 0, 13, 12);
}

// perimeter and area use the magnitudes of the size: |-3| and 4 give 14 and 12. With a 10 by 20
// rectangle, index 5 is the centre (5, 10) and index 9 is the bottom-right corner (10, 20).
TEST(RectValue, AreaPerimeterReferencePoints) {
    Rect r(0, 0, -3, 4);
    EXPECT_EQ(r.perimeter(), 14);
    EXPECT_EQ(r.area(), 12);
    Rect q(0, 0, 10, 20);
    EXPECT_EQ(q.referencePoint(5).x, 5);
    EXPECT_EQ(q.referencePoint(5).y, 10);
    EXPECT_EQ(q.referencePoint(0).x, 0);
    EXPECT_EQ(q.referencePoint(10).y, 0);
    EXPECT_EQ(q.referencePoint(9).x, 10);
    EXPECT_EQ(q.referencePoint(9).y, 20);
    EXPECT_EQ(q.referencePoint(2).x, 5);
    EXPECT_EQ(q.referencePoint(4).y, 10);
    EXPECT_EQ(q.referencePoint(8).y, 20);
}

// Equality is relative on the size of 10: a gap of 1e-14 passes and 1e-13 fails.
TEST(RectValue, Equality) {
    EXPECT_TRUE(Rect(0, 0, 10, 10) == Rect(0, 0, 10 + 1e-14, 10));
    EXPECT_FALSE(Rect(0, 0, 10, 10) == Rect(0, 0, 10 + 1e-13, 10));
    EXPECT_TRUE(Rect(0, 0, 10, 10) != Rect(0, 1, 10, 10));
}

// right is left + width = 40, and bottom is top + height = 60.
TEST(RectValue, EdgesAndSetters) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.left(), 10);
    EXPECT_EQ(r.top(), 20);
    EXPECT_EQ(r.right(), 40);
    EXPECT_EQ(r.bottom(), 60);
    r.setLeft(0);  // the right edge stays
    expectRect(r, 0, 20, 40, 40);
    r.setTop(30);  // the bottom edge stays
    expectRect(r, 0, 30, 40, 30);
    // setRight and setBottom keep the left and top edges and change only the size: width 100 - 0 =
    // 100 and height 100 - 30 = 70.
    r.setRight(100);
    r.setBottom(100);
    expectRect(r, 0, 30, 100, 70);
}

// + and - act on all four fields, the size included.
TEST(RectValue, ArithmeticAndInPlace) {
    Rect a(1, 2, 3, 4);
    Rect b(10, 20, 30, 40);
    expectRect(a + b, 11, 22, 33, 44);
    expectRect(b - a, 9, 18, 27, 36);
    a += b;
    expectRect(a, 11, 22, 33, 44);
    a -= b;
    expectRect(a, 1, 2, 3, 4);
    a.offsetBy(1, 1);
    expectRect(a, 2, 3, 3, 4);
    a.setSize(5, 6);
    expectRect(a, 2, 3, 5, 6);
    // inset(1, 2) moves the origin in by 1 and 2 and shrinks the size by twice that: 5 - 2 = 3 and
    // 6 - 4 = 2. scaled multiplies only the size and keeps the origin.
    expectRect(a.inset(1, 2), 3, 5, 3, 2);
    expectRect(a.scaled(2, 0.5), 2, 3, 10, 3);
    // The union spans x from 0 to 11 and y from -2 to 5.
    expectRect(Rect(0, 0, 5, 5).united(Rect(10, -2, 1, 1)), 0, -2, 11, 7);
    Rect assigned;
    assigned = b;
    expectRect(assigned, 10, 20, 30, 40);
    EXPECT_EQ(assigned.impl()->origin.x, 10);
}

// y grows downward, so the bottom points sit at top + height = 20.
TEST(RectValue, NinePoints) {
    Rect r(0, 0, 10, 20);
    EXPECT_EQ(r.topCenter().x, 5);
    EXPECT_EQ(r.topRight().x, 10);
    EXPECT_EQ(r.leftCenter().y, 10);
    EXPECT_EQ(r.center().x, 5);
    EXPECT_EQ(r.center().y, 10);
    EXPECT_EQ(r.rightCenter().x, 10);
    EXPECT_EQ(r.bottomLeft().y, 20);
    EXPECT_EQ(r.bottomCenter().x, 5);
    EXPECT_EQ(r.bottomRight().y, 20);
}

// Each axis of the ellipse is sqrt(2) times the size's magnitude, so a width of -10 counts as 10.
// In this case the return value equals h, the larger axis.
TEST(RectValue, EnclosingEllipse) {
    double w = 0, h = 0;
    const double result = Rect(0, 0, -10, 20).enclosingEllipse(w, h);
    EXPECT_DOUBLE_EQ(w, std::sqrt(2.0) * 10);
    EXPECT_DOUBLE_EQ(h, std::sqrt(2.0) * 20);
    EXPECT_EQ(result, h);
}

// Crossings come in order along the segment from its start, so the x = 0 crossing fills out1.
TEST(RectLines, TwoCrossingsInOrder) {
    Point out1, out2;
    EXPECT_EQ(Rect(0, 0, 10, 10).lineIntersections(Point(-5, 5), Point(15, 5), out1, out2), 2);
    EXPECT_DOUBLE_EQ(out1.x, 0);
    EXPECT_DOUBLE_EQ(out1.y, 5);
    EXPECT_DOUBLE_EQ(out2.x, 10);
    EXPECT_DOUBLE_EQ(out2.y, 5);
}

// The line passes through the corner (0, 0), which is shared by two edges. It is reported once,
// and out2 is not written.
TEST(RectLines, CornerCountsOnce) {
    Point out1, out2(99, 99);
    EXPECT_EQ(Rect(0, 0, 10, 10).lineIntersections(Point(-5, -5), Point(5, 5), out1, out2), 1);
    EXPECT_NEAR(out1.x, 0, 1e-12);
    EXPECT_NEAR(out1.y, 0, 1e-12);
    EXPECT_EQ(out2.x, 99);  // untouched
}

TEST(RectLines, SegmentToleranceQuirkOf1001) {
    // The "on both segments" bound is 1.001 (not 0.001): a segment that stops short
    // of the other line still counts while |p1 q| + |p2 q| - |p1 p2| stays within it.
    Point q;
    bool onSegments = false;
    EXPECT_TRUE(Point(0, 0).lineIntersection(Point(2.6, 0), Point(3, -1), Point(3, 1), q, onSegments));
    EXPECT_DOUBLE_EQ(q.x, 3);
    EXPECT_DOUBLE_EQ(q.y, 0);
    EXPECT_TRUE(onSegments);  // excess 3 + 0.4 - 2.6 = 0.8
    EXPECT_TRUE(Point(0, 0).lineIntersection(Point(2.4, 0), Point(3, -1), Point(3, 1), q, onSegments));
    EXPECT_FALSE(onSegments);  // excess 1.2
}

// Parallel lines return false, clear onSegments and leave q untouched.
TEST(RectLines, ParallelAndShortSegments) {
    Point q(7, 7);
    bool onSegments = true;
    EXPECT_FALSE(Point(0, 0).lineIntersection(Point(1, 0), Point(0, 1), Point(1, 1), q, onSegments));
    EXPECT_FALSE(onSegments);
    EXPECT_EQ(q.x, 7);
    // The segment (0,5)-(9.6,5) ends 0.4 before the right edge x = 10; the excess of
    // the distances is 0.8, within the 1.001 bound, so it still counts as a crossing.
    Point out1, out2;
    EXPECT_EQ(Rect(0, 0, 10, 10).lineIntersections(Point(-5, 5), Point(9.6, 5), out1, out2), 2);
    EXPECT_DOUBLE_EQ(out2.x, 10);
    // Ending 0.6 before it (excess 1.2) does not.
    EXPECT_EQ(Rect(0, 0, 10, 10).lineIntersections(Point(-5, 5), Point(9.4, 5), out1, out2), 1);
}

TEST(RectLines, RotatedRectangleAndOut1Comparison) {
    // The square turned by 45 degrees about its centre (5, 5) is a diamond whose
    // left and right corners lie at x = 5 -+ 5*sqrt(2).
    Point out1, out2;
    // This overload turns the rectangle about its centre by the given angle before crossing it
    // with the segment.
    const int n = Rect(0, 0, 10, 10).lineIntersections(Point(-10, 5), Point(20, 5), Angle(45, Angle::Degrees),
                                                       out1, out2);
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(std::fabs(out1.x - 5), 5 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(std::fabs(out2.x - 5), 5 * std::sqrt(2.0), 1e-9);
    // A sum of 10 shows the two crossings are mirrored about x = 5; which one comes first is not
    // pinned.
    EXPECT_NEAR(out1.x + out2.x, 10, 1e-9);
    // A crossing on the top edge equal to the caller's out1 is dropped even before
    // any crossing was found.
    Point pre1(5, 0), pre2(42, 42);
    EXPECT_EQ(Rect(0, 0, 10, 10).lineIntersections(Point(5, -5), Point(5, 15), pre1, pre2), 1);
    EXPECT_DOUBLE_EQ(pre1.x, 5);
    EXPECT_DOUBLE_EQ(pre1.y, 10);  // the bottom crossing replaced it
    EXPECT_EQ(pre2.x, 42);
}

// RECT is read as edge differences and written with half-away-from-zero rounding, as AIRect is.
// POINT rounds the same way.
TEST(RectHost, WindowsRectAndPointTakeTheSameRules) {
    RECT in{10, 20, 5, 25};
    zel::aip::Rect r(in);
    EXPECT_EQ(r.size.width, -5);
    EXPECT_EQ(r.size.height, 5);
    RECT out = zel::aip::Rect(-0.5, 2.5, 1, 1).asRECT();
    EXPECT_EQ(out.left, -1);
    EXPECT_EQ(out.top, 3);
    EXPECT_EQ(out.right, 1);
    EXPECT_EQ(out.bottom, 4);
    POINT p = zel::aip::Point(2.5, -2.5).asPOINT();
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -3);
    zel::aip::Point back(POINT{-7, 12});
    EXPECT_EQ(back.x, -7);
    EXPECT_EQ(back.y, 12);
}

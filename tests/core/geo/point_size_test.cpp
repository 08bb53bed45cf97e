// Points and sizes (and their implementation accessors).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "aip/geo/Point.h"
#include "aip/geo/Size.h"
#include "core/geo/Angle.h"
#include "core/geo/Point.h"
#include "core/geo/Size.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"

using zel::core::Angle;
using zel::core::Point;
using zel::core::Size;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kPi = 3.141592653589793;
}  // namespace

// A default point is the origin. The copy builds its own implementation object, so writing through
// one copy's impl() cannot reach the other.
TEST(PointValue, ConstructAndCache) {
    Point p;
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    Point q(1.5, -2);
    EXPECT_EQ(q.x, 1.5);
    EXPECT_EQ(q.y, -2);
    Point c(q);
    EXPECT_EQ(c.x, 1.5);
    EXPECT_NE(c.impl(), q.impl());  // copies never share an implementation
}

// The public x and y act as a cache. impl() writes them into the implementation before returning
// it, and it hands back the same pointer on each call.
TEST(PointValue, ImplAccessorWritesCache) {
    Point p(1, 2);
    p.x = 7;
    p.y = -3;
    zel::aip::Point* impl = p.impl();
    EXPECT_EQ(impl->x, 7);
    EXPECT_EQ(impl->y, -3);
    EXPECT_EQ(impl, p.impl());  // the same object every time
}

// Assignment copies the coordinates into the receiver's cache, and each side keeps its own
// implementation. Self-assignment leaves the values as they were.
TEST(PointValue, AssignmentCopiesCacheOnly) {
    Point a(1, 2);
    Point b(5, 6);
    a = b;
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(a.y, 6);
    a = a;
    EXPECT_EQ(a.x, 5);
    // Operations see cached fields written directly.
    a.x = 10;
    Point s = a + Point(1, 1);
    EXPECT_EQ(s.x, 11);
    EXPECT_EQ(s.y, 7);
}

// Equality is relative. At 1e20 a gap of 1e5 (relative 1e-15) passes and a gap of 1e6 (1e-14)
// fails. At zero there is no absolute floor, so even 1e-300 counts as different.
TEST(PointValue, RelativeToleranceEquality) {
    EXPECT_TRUE(Point(1e20, 0) == Point(1e20 + 1e5, 0));
    EXPECT_FALSE(Point(1e20, 0) == Point(1e20 + 1e6, 0));
    EXPECT_TRUE(Point(0, 0) == Point(0, 0));
    EXPECT_FALSE(Point(0, 0) == Point(1e-300, 0));
    EXPECT_TRUE(Point(0, 0) != Point(1e-300, 0));
    EXPECT_TRUE(Point(1, 2) == Point(1, 2 + 1e-15));
    // NaN or infinity in a coordinate counts as equal (the "differs" test fails).
    EXPECT_TRUE(Point(kNaN, 1) == Point(5, 1));
    EXPECT_TRUE(Point(kInf, 1) == Point(5, 1));
    EXPECT_TRUE(Point(kInf, 1) == Point(-kInf, 1));
}

TEST(PointValue, Arithmetic) {
    Point a(1, 2);
    Point b(10, 20);
    Point s = a + b;
    EXPECT_EQ(s.x, 11);
    EXPECT_EQ(s.y, 22);
    Point d = b - a;
    EXPECT_EQ(d.x, 9);
    EXPECT_EQ(d.y, 18);
    a += b;
    EXPECT_EQ(a.x, 11);
    EXPECT_EQ(a.y, 22);
    a -= b;
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    // offset returns a new point and leaves the receiver alone.
    Point o = a.offset(0.5, -1);
    EXPECT_EQ(o.x, 1.5);
    EXPECT_EQ(o.y, 1);
    EXPECT_EQ(a.x, 1);  // unchanged
}

// Angles use screen coordinates, where y grows downward: a point above the origin (y = -1) is at
// +pi/2 and one below is at -pi/2. A point measured against itself gives -0, which is what
// atan2(-0, 0) yields when the y difference is negated.
TEST(PointValue, AngleToMeasuresCounterClockwiseOnScreen) {
    Point o(0, 0);
    EXPECT_EQ(o.angleTo(Point(1, 0)).radians(), 0);
    EXPECT_DOUBLE_EQ(o.angleTo(Point(0, -1)).radians(), kPi / 2);
    EXPECT_DOUBLE_EQ(o.angleTo(Point(0, 1)).radians(), -kPi / 2);
    const double same = o.angleTo(Point(0, 0)).radians();
    EXPECT_EQ(same, 0);
    EXPECT_TRUE(std::signbit(same));  // -0
}

// The 3-4-5 triangle gives 5, and the dot product is 2*4 + 3*5 = 23. equalWithin checks each
// coordinate strictly: a difference of 0.4 passes 0.5, but 0.5 does not.
TEST(PointValue, DistanceDotEqualWithin) {
    EXPECT_EQ(Point(0, 0).distanceTo(Point(3, 4)), 5);
    EXPECT_EQ(Point(2, 3).dot(Point(4, 5)), 23);
    EXPECT_TRUE(Point(1, 1).equalWithin(Point(1.4, 0.6), 0.5));
    EXPECT_FALSE(Point(1, 1).equalWithin(Point(1.5, 1), 0.5));  // strict
    EXPECT_TRUE(Point(1, 1).equalWithin(Point(1, 1), 0));
    EXPECT_FALSE(Point(1, 1).equalWithin(Point(1, 1 + 1e-15), 0));
}

// Moving 10 at 90 degrees goes toward y = -10 on screen. The test demands exact zeros, not 10
// times cos(pi/2), which is about 6e-16.
TEST(PointValue, MovedAndRotateAreExact) {
    Point m = Point(0, 0).moved(10, Angle(kPi / 2, Angle::Radians));
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, -10);
    Point r = Point(1, 0).rotate(Point(0, 0), Angle(kPi / 2, Angle::Radians));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, -1);
    // About another origin: (2, 1) around (1, 1) by 90 degrees goes up on screen.
    Point r2 = Point(2, 1).rotate(Point(1, 1), Angle(90, Angle::Degrees));
    EXPECT_DOUBLE_EQ(r2.x, 1);
    EXPECT_DOUBLE_EQ(r2.y, 0);
    // By 180 degrees.
    Point r3 = Point(3, 5).rotate(Point(1, 1), Angle(180, Angle::Degrees));
    EXPECT_NEAR(r3.x, -1, 1e-12);
    EXPECT_NEAR(r3.y, -3, 1e-12);
}

// The result is x' = a*x + c*y + tx and y' = b*x + d*y + ty, so (1, 2) maps to 2+6+5 = 13 and
// 1+8+6 = 15. Matrix fields written directly are read.
TEST(PointValue, TransformReadsMatrixCache) {
    zel::core::TransformMatrix m;
    m.a = 2;
    m.b = 1;
    m.c = 3;
    m.d = 4;
    m.tx = 5;
    m.ty = 6;
    Point p = Point(1, 2).transform(m);
    EXPECT_EQ(p.x, 2 * 1 + 3 * 2 + 5);
    EXPECT_EQ(p.y, 1 * 1 + 4 * 2 + 6);
}

// An empty list gives false, and so does a single vertex, even when it coincides with the point.
TEST(PointValue, IsInPolygon) {
    const std::vector<Point> square = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    EXPECT_TRUE(Point(5, 5).isInPolygon(square));
    EXPECT_FALSE(Point(15, 5).isInPolygon(square));
    EXPECT_FALSE(Point(5, 5).isInPolygon({}));
    EXPECT_FALSE(Point(0, 0).isInPolygon({Point(0, 0)}));
    // Cached coordinates written directly are seen.
    std::vector<Point> moved = square;
    for (Point& p : moved) p.x += 100;
    EXPECT_FALSE(Point(5, 5).isInPolygon(moved));
    EXPECT_TRUE(Point(105, 5).isInPolygon(moved));
    // A concave polygon (even-odd rule).
    const std::vector<Point> vee = {Point(0, 0), Point(5, 5), Point(10, 0), Point(10, 10), Point(0, 10)};
    // (5, 2) lies in the notch between the two slanted edges that meet at (5, 5), so it is
    // outside. (5, 8) lies past the notch tip and is inside.
    EXPECT_FALSE(Point(5, 2).isInPolygon(vee));
    EXPECT_TRUE(Point(5, 8).isInPolygon(vee));
}

// asAIPoint rounds each coordinate half away from zero. A NaN coordinate becomes 0, the low 32
// bits of the smallest 64-bit integer that rounding returns for NaN.
TEST(PointHost, IntegerPointRoundsHalfAwayFromZero) {
    AIPoint a = zel::aip::Point(2.5, -2.5).asAIPoint();
    EXPECT_EQ(a.h, 3);
    EXPECT_EQ(a.v, -3);
    a = zel::aip::Point(-0.5, 0.49).asAIPoint();
    EXPECT_EQ(a.h, -1);
    EXPECT_EQ(a.v, 0);
    a = zel::aip::Point(kNaN, 1.4999).asAIPoint();
    EXPECT_EQ(a.h, 0);
    EXPECT_EQ(a.v, 1);
    AIPoint in{-7, 12};
    zel::aip::Point back(in);
    EXPECT_EQ(back.x, -7);
    EXPECT_EQ(back.y, 12);  // no flip
    Point pub(back);
    EXPECT_EQ(pub.x, -7);
    EXPECT_EQ(pub.y, 12);
}

// length is the diagonal, so (3, 4) gives 5. Size equality follows the same relative rule as
// Point: a relative gap of 1e-15 passes, and zero against 1e-300 fails.
TEST(SizeValue, EqualityArithmeticLength) {
    Size s(3, 4);
    EXPECT_EQ(s.length(), 5);
    EXPECT_TRUE(Size(1, 1) == Size(1 + 1e-15, 1));
    EXPECT_FALSE(Size(0, 0) == Size(1e-300, 0));
    EXPECT_TRUE(Size(0, 0) != Size(1e-300, 0));
    Size sum = s + Size(1, 1);
    EXPECT_EQ(sum.width, 4);
    EXPECT_EQ(sum.height, 5);
    Size diff = s - Size(1, 1);
    EXPECT_EQ(diff.width, 2);
    EXPECT_EQ(diff.height, 3);
    s += Size(10, 10);
    EXPECT_EQ(s.width, 13);
    s -= Size(10, 10);
    EXPECT_EQ(s.height, 4);
    s.width = 6;
    s.height = 8;
    EXPECT_EQ(s.length(), 10);  // the cache is written into the implementation first
}

// A zero size gives -0, as Point::angleTo does for the same point. For (0, 10) the expected value
// puts a tiny positive width in place of 0, so the angle stays just above -pi/2 instead of
// reaching it.
TEST(SizeValue, Angle) {
    const double a0 = Size(0, 0).angle().radians();
    EXPECT_EQ(a0, 0);
    EXPECT_TRUE(std::signbit(a0));
    const double a1 = Size(0, 10).angle().radians();
    EXPECT_EQ(a1, std::atan2(-10.0, 9.999999999999999e-6));
    EXPECT_GT(a1, -kPi / 2);
    EXPECT_DOUBLE_EQ(Size(10, 10).angle().radians(), -kPi / 4);
    // The geo-layer Size agrees with the core one.
    EXPECT_DOUBLE_EQ(zel::geo::Size(10, 10).angle().radians(), -kPi / 4);
}

// AIRealPoint h and v map to width and height with no flip and come back unchanged. A height
// written into the public cache is visible through impl().
TEST(SizeHost, RealPointConversion) {
    AIRealPoint rp{2.5, -3.25};
    zel::aip::Size s(rp);
    EXPECT_EQ(s.width, 2.5);
    EXPECT_EQ(s.height, -3.25);  // no flip
    AIRealPoint out = s.asAIRealPoint();
    EXPECT_EQ(out.h, 2.5);
    EXPECT_EQ(out.v, -3.25);
    Size pub(s);
    EXPECT_EQ(pub.width, 2.5);
    pub.height = 9;
    EXPECT_EQ(pub.impl()->height, 9);
}

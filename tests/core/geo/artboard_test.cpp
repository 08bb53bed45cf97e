// Artboard points and rectangles (and the rectangle-point
// converter they call).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/EnumConverters.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/Point.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"

using zel::core::Angle;
using zel::core::ArtboardPoint;
using zel::core::ArtboardRect;

namespace {
const double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares all four fields exactly, so callers must pass the values the code produces with no
// rounding.
void expectRect(const ArtboardRect& r, double x, double y, double w, double h) {
    EXPECT_EQ(r.origin.x, x);
    EXPECT_EQ(r.origin.y, y);
    EXPECT_EQ(r.size.width, w);
    EXPECT_EQ(r.size.height, h);
}
}  // namespace

TEST(ArtboardHost, PointNegatesVertical) {
    // The host point's horizontal value becomes x and its vertical value is negated into y;
    // asAIRealPoint negates it back.
    zel::aip::ArtboardPoint p(AIRealPoint{10, 20});
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, -20);
    AIRealPoint back = p.asAIRealPoint();
    EXPECT_EQ(back.h, 10);
    EXPECT_EQ(back.v, 20);
    // Zero becomes -0 (the sign bit flips) and back.
    zel::aip::ArtboardPoint z(AIRealPoint{5, 0});
    // -0 compares equal to 0, so only signbit shows that the sign flipped.
    EXPECT_EQ(z.y, 0);
    EXPECT_TRUE(std::signbit(z.y));
    EXPECT_FALSE(std::signbit(z.asAIRealPoint().v));
    zel::aip::ArtboardPoint assigned;
    // Assigning a host point goes through the same negation.
    assigned = AIRealPoint{1, 2};
    EXPECT_EQ(assigned.y, -2);
    // No rounding.
    zel::aip::ArtboardPoint frac(AIRealPoint{0.25, 0.75});
    EXPECT_EQ(frac.x, 0.25);
    EXPECT_EQ(frac.y, -0.75);
}

TEST(ArtboardHost, RectNegatesVertical) {
    // The host rect lists left, top, right and bottom. The origin is (left, -top), the width is
    // right - left (50) and the height is top - bottom (100 - 20 = 80).
    zel::aip::ArtboardRect r(AIRealRect{0, 100, 50, 20});
    EXPECT_EQ(r.origin.x, 0);
    EXPECT_EQ(r.origin.y, -100);
    EXPECT_EQ(r.size.width, 50);
    EXPECT_EQ(r.size.height, 80);
    AIRealRect back = r.asAIRealRect();
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 100);
    EXPECT_EQ(back.right, 50);
    EXPECT_EQ(back.bottom, 20);
    // top < bottom gives a negative height.
    zel::aip::ArtboardRect flipped(AIRealRect{0, 10, 5, 30});
    EXPECT_EQ(flipped.size.height, -20);
    zel::aip::ArtboardRect zero(AIRealRect{0, 0, 1, 0});
    // A zero top gives -0 in origin.y and converts back to +0.
    EXPECT_TRUE(std::signbit(zero.origin.y));
    EXPECT_FALSE(std::signbit(zero.asAIRealRect().top));
    zel::aip::ArtboardRect assigned;
    // With top 2 and bottom 1, origin.y is -2 and the height is 2 - 1 = 1.
    assigned = AIRealRect{1, 2, 3, 1};
    EXPECT_EQ(assigned.origin.y, -2);
    EXPECT_EQ(assigned.size.height, 1);
}

TEST(ArtboardPointValue, ExactEquality) {
    // ArtboardPoint compares exactly, unlike core Point, which treats a 1e-15 difference as equal.
    EXPECT_FALSE(ArtboardPoint(1, 2) == ArtboardPoint(1, 2 + 1e-15));
    EXPECT_TRUE(zel::core::Point(1, 2) == zel::core::Point(1, 2 + 1e-15));
    EXPECT_TRUE(ArtboardPoint(1, 2) == ArtboardPoint(1, 2));
    // -0 equals 0 and NaN never equals anything, just as with plain doubles.
    EXPECT_TRUE(ArtboardPoint(0, -0.0) == ArtboardPoint(0, 0));
    EXPECT_FALSE(ArtboardPoint(kNaN, 0) == ArtboardPoint(kNaN, 0));
    EXPECT_TRUE(ArtboardPoint(kNaN, 0) != ArtboardPoint(kNaN, 0));
}

TEST(ArtboardPointValue, PartialOrder) {
    // Ordering is componentwise: < needs both coordinates to be smaller, so (1, 3) and (2, 2) are
    // neither < nor > each other.
    EXPECT_TRUE(ArtboardPoint(1, 1) < ArtboardPoint(2, 2));
    EXPECT_FALSE(ArtboardPoint(1, 3) < ArtboardPoint(2, 2));
    EXPECT_FALSE(ArtboardPoint(1, 3) > ArtboardPoint(2, 2));
    EXPECT_TRUE(ArtboardPoint(2, 2) <= ArtboardPoint(2, 3));
    EXPECT_TRUE(ArtboardPoint(2, 3) >= ArtboardPoint(2, 2));
    // (2, 1) >= (2, 2) fails because y is 1, which is below 2.
    EXPECT_FALSE(ArtboardPoint(2, 1) >= ArtboardPoint(2, 2));
}

TEST(ArtboardPointValue, Arithmetic) {
    ArtboardPoint a(6, 8);
    ArtboardPoint b(2, 4);
    ArtboardPoint r = a + b;
    EXPECT_EQ(r.x, 8);
    EXPECT_EQ(r.y, 12);
    // A scalar applies to both coordinates: y becomes 8 + 1 = 9.
    r = a + 1;
    EXPECT_EQ(r.y, 9);
    r = a - b;
    EXPECT_EQ(r.x, 4);
    r = a - 1;
    EXPECT_EQ(r.x, 5);
    r = a * b;
    EXPECT_EQ(r.y, 32);
    r = a * 0.5;
    EXPECT_EQ(r.x, 3);
    // Point division is componentwise: 6 / 2 = 3 and 8 / 4 = 2.
    r = a / b;
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 2);
    r = a / 2;
    EXPECT_EQ(r.y, 4);
    ArtboardPoint c(1, 1);
    c += b;
    EXPECT_EQ(c.x, 3);
    c += 1;
    EXPECT_EQ(c.y, 6);
    c -= b;
    EXPECT_EQ(c.x, 2);
    c -= 1;
    EXPECT_EQ(c.y, 1);
    c *= ArtboardPoint(3, 5);
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.y, 5);
    c *= 2;
    EXPECT_EQ(c.x, 6);
    c /= ArtboardPoint(3, 5);
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 2);
    c /= 2;
    EXPECT_EQ(c.x, 1);
    // Dividing by zero is not trapped; it gives positive infinity in both coordinates.
    ArtboardPoint inf = ArtboardPoint(1, 1) / 0;
    EXPECT_TRUE(std::isinf(inf.x) && inf.x > 0);
    EXPECT_TRUE(std::isinf(inf.y) && inf.y > 0);
}

TEST(ArtboardPointValue, GeometryThroughImplementation) {
    ArtboardPoint o(0, 0);
    // The point at y = -1 lies at pi/2, so angles are measured with y negated.
    EXPECT_DOUBLE_EQ(o.angleTo(ArtboardPoint(0, -1)).radians(), kPi / 2);
    // A 3-4-5 triangle gives a distance of exactly 5.
    EXPECT_EQ(o.distanceTo(ArtboardPoint(3, 4)), 5);
    EXPECT_EQ(ArtboardPoint(2, 3).dot(ArtboardPoint(4, 5)), 23);
    // This passes at a Euclidean distance of about 0.57, while a difference of exactly 0.5 along x
    // fails. So the check is not on distance, and a difference equal to the tolerance fails.
    EXPECT_TRUE(o.equalWithin(ArtboardPoint(0.4, -0.4), 0.5));
    EXPECT_FALSE(o.equalWithin(ArtboardPoint(0.5, 0), 0.5));
    // Moving 10 at pi/2 lowers y by 10, which matches angleTo above.
    ArtboardPoint m = o.moved(10, Angle(kPi / 2, Angle::Radians));
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, -10);
    // Rotating (1, 0) by 90 degrees about the origin gives (0, -1).
    ArtboardPoint r = ArtboardPoint(1, 0).rotate(o, Angle(90, Angle::Degrees));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, -1);
    ArtboardPoint off = ArtboardPoint(1, 1).offset(2, 3);
    EXPECT_EQ(off.x, 3);
    EXPECT_EQ(off.y, 4);
    zel::core::TransformMatrix t;
    t.translate(10, 20);  // ty = -20 in the host's orientation
    ArtboardPoint moved = ArtboardPoint(1, 1).transform(t);
    EXPECT_EQ(moved.x, 11);
    // x becomes 1 + 10 = 11, and y becomes 1 - 20 = -19.
    EXPECT_EQ(moved.y, -19);
    zel::aip::ArtboardPoint polar(2, zel::geo::Angle(kPi, zel::geo::Angle::Radians));
    EXPECT_EQ(polar.x, -2);
    EXPECT_EQ(polar.y, 0);  // sin(pi) is snapped to 0 below 1e-10
}

TEST(ArtboardPointValue, CacheWrittenBeforeOperations) {
    ArtboardPoint p(1, 1);
    p.x = 5;
    // impl() sees a field written directly on the value, so the cached fields reach the
    // implementation before it is handed out.
    EXPECT_EQ(p.impl()->x, 5);
    ArtboardPoint q = p + ArtboardPoint(1, 1);
    EXPECT_EQ(q.x, 6);
    ArtboardPoint copy(p);
    EXPECT_EQ(copy.x, 5);
    // A copy gets its own implementation object instead of sharing one.
    EXPECT_NE(copy.impl(), p.impl());
}

TEST(ArtboardPointValue, IsInPolygon) {
    const std::vector<ArtboardPoint> square = {ArtboardPoint(0, 0), ArtboardPoint(10, 0), ArtboardPoint(10, 10),
                                               ArtboardPoint(0, 10)};
    EXPECT_TRUE(ArtboardPoint(5, 5).isInPolygon(square));
    EXPECT_FALSE(ArtboardPoint(-1, 5).isInPolygon(square));
    // An empty polygon contains no point.
    EXPECT_FALSE(ArtboardPoint(5, 5).isInPolygon({}));
}

TEST(ArtboardPointImpl, LineAndSegmentIntersection) {
    zel::aip::ArtboardPoint out(9, 9);
    // The receiver is the first line's start and the first argument is its end; parallel lines
    // give false.
    EXPECT_FALSE(zel::aip::ArtboardPoint(0, 0).lineIntersection({2, 2}, {1, 0}, {3, 2}, out));
    EXPECT_EQ(out.x, 9);  // parallel: left as it was
    EXPECT_TRUE(zel::aip::ArtboardPoint(0, 0).lineIntersection({2, 2}, {0, 2}, {2, 0}, out));
    EXPECT_DOUBLE_EQ(out.x, 1);
    EXPECT_DOUBLE_EQ(out.y, 1);
    bool onBoth = false;
    // Segments that would meet 0.4 units beyond an end still count (bound 1.001).
    EXPECT_TRUE(zel::aip::ArtboardPoint(0, 0).segmentIntersection({2.6, 0}, {3, -1}, {3, 1}, out, onBoth));
    // The return value is true in both calls because the lines cross at (3, 0); onBoth tells
    // whether that crossing counts as lying on both segments.
    EXPECT_TRUE(onBoth);
    EXPECT_TRUE(zel::aip::ArtboardPoint(0, 0).segmentIntersection({2.4, 0}, {3, -1}, {3, 1}, out, onBoth));
    EXPECT_FALSE(onBoth);
}

TEST(ArtboardRectValue, FromPointsAndEdges) {
    // Two corner points give an origin of (1, 2) and a size of 10 by 20.
    ArtboardRect r(ArtboardPoint(1, 2), ArtboardPoint(11, 22));
    expectRect(r, 1, 2, 10, 20);
    EXPECT_EQ(r.left(), 1);
    EXPECT_EQ(r.top(), 2);
    EXPECT_EQ(r.right(), 11);
    EXPECT_EQ(r.bottom(), 22);
    // Setting an edge keeps the opposite edge fixed: left 0 with right still at 11 makes the width
    // 11.
    r.setLeft(0);
    expectRect(r, 0, 2, 11, 20);
    // Top works the same way: bottom stays at 22, so the height grows to 22.
    r.setTop(0);
    expectRect(r, 0, 0, 11, 22);
    r.setRight(5);
    r.setBottom(6);
    expectRect(r, 0, 0, 5, 6);
    // For 5 by 6, the area is 30 and the perimeter is 2 * (5 + 6) = 22.
    EXPECT_EQ(r.area(), 30);
    EXPECT_EQ(r.perimeter(), 22);
    ArtboardRect copy(r);
    expectRect(copy, 0, 0, 5, 6);
    ArtboardRect assigned;
    assigned = r;
    expectRect(assigned, 0, 0, 5, 6);
}

TEST(ArtboardRectValue, ReferencePoints) {
    ArtboardRect r(10, 10, 10, 20);
    EXPECT_EQ(r.referencePoint(0).x, 0);  // 0: the point (0, 0) whatever the rectangle
    EXPECT_EQ(r.referencePoint(0).y, 0);
    EXPECT_EQ(r.referencePoint(10).x, 10);  // others: top left
    EXPECT_EQ(r.referencePoint(10).y, 10);
    EXPECT_EQ(r.referencePoint(-3).x, 10);
    // With origin (10, 10) and size 10 by 20, code 5 is the centre (15, 20) and code 9 the bottom
    // right (20, 30).
    EXPECT_EQ(r.referencePoint(5).x, 15);
    EXPECT_EQ(r.referencePoint(5).y, 20);
    EXPECT_EQ(r.referencePoint(9).x, 20);
    EXPECT_EQ(r.referencePoint(9).y, 30);
    // The normaliser maps 0 and out-of-range codes to 1, although referencePoint(0) gives (0, 0).
    EXPECT_EQ(zel::aip::normalizeRectPointType(0), 1);
    EXPECT_EQ(zel::aip::normalizeRectPointType(1), 1);
    EXPECT_EQ(zel::aip::normalizeRectPointType(10), 1);
    EXPECT_EQ(zel::aip::normalizeRectPointType(-3), 1);
    for (int code = 2; code <= 9; ++code) EXPECT_EQ(zel::aip::normalizeRectPointType(code), code);
}

TEST(ArtboardRectValue, Equality) {
    ArtboardRect a(0, 0, 1, 1);
    ArtboardRect b(0, 0, 1 + 1e-15, 1);
    EXPECT_TRUE(a == b);  // sizes: relative tolerance
    ArtboardRect c(1, 0, 1, 1);
    ArtboardRect d(1 + 1e-15, 0, 1, 1);
    EXPECT_FALSE(c == d);  // origins: exact
    EXPECT_TRUE(c != d);
    // equalWithin at a tolerance of 0.5 accepts a 0.1 shift of the origin; at a tolerance of 0 it
    // does not.
    EXPECT_TRUE(a.equalWithin(ArtboardRect(0.1, 0, 1, 1), 0.5));
    EXPECT_FALSE(a.equalWithin(ArtboardRect(0.1, 0, 1, 1), 0));
}

TEST(ArtboardRectValue, IntersectionKeepsOutOnFailure) {
    ArtboardRect out(7, 7, 7, 7);
    // Disjoint rectangles return false and leave out as it was.
    EXPECT_FALSE(ArtboardRect(0, 0, 10, 10).intersection(ArtboardRect(20, 20, 5, 5), out));
    expectRect(out, 7, 7, 7, 7);
    EXPECT_TRUE(ArtboardRect(0, 0, 10, 10).intersection(ArtboardRect(5, 5, 10, 10), out));
    expectRect(out, 5, 5, 5, 5);
    EXPECT_TRUE(ArtboardRect(0, 0, 10, 10).intersection(ArtboardRect(10, 0, 5, 5), out));  // touching
    // Rectangles that share only the edge x = 10 intersect in a rectangle of zero width.
    expectRect(out, 10, 0, 0, 5);
}

TEST(ArtboardRectValue, IntersectionIntoOneOfItsOwnRectanglesReadsBothFirst) {
    ArtboardRect self(0, 0, 10, 10);
    // The output may be the receiver or the argument; both are read before out is written, so the
    // result is the same 5 by 5 overlap either way.
    EXPECT_TRUE(self.intersection(ArtboardRect(5, 5, 10, 10), self));
    expectRect(self, 5, 5, 5, 5);
    ArtboardRect other(5, 5, 10, 10);
    EXPECT_TRUE(ArtboardRect(0, 0, 10, 10).intersection(other, other));
    expectRect(other, 5, 5, 5, 5);
}

TEST(ArtboardRectValue, ContainsOverlapsExtendUnite) {
    ArtboardRect r(0, 0, 10, 10);
    // Edges are inclusive: (10, 10) is inside, but 10.5 in y is not.
    EXPECT_TRUE(r.containsPoint(ArtboardPoint(10, 10)));
    EXPECT_FALSE(r.containsPoint(ArtboardPoint(10, 10.5)));
    // Touching at a corner counts as overlapping.
    EXPECT_TRUE(r.overlaps(ArtboardRect(10, 10, 5, 5)));
    EXPECT_FALSE(r.overlaps(ArtboardRect(10.001, 0, 5, 5)));
    // A point already inside returns false and changes nothing.
    EXPECT_FALSE(r.extendToInclude(ArtboardPoint(5, 5)));
    expectRect(r, 0, 0, 10, 10);
    // (-3, 12) moves the left edge to -3 and the bottom to 12, giving a width of 10 + 3 = 13 and a
    // height of 12.
    EXPECT_TRUE(r.extendToInclude(ArtboardPoint(-3, 12)));
    expectRect(r, -3, 0, 13, 12);
    // united spans x from 0 to 11 and y from -2 to 5, so its size is 11 by 7.
    expectRect(ArtboardRect(0, 0, 5, 5).united(ArtboardRect(10, -2, 1, 1)), 0, -2, 11, 7);
    // scaled keeps the origin and multiplies the size: 4 * 2 = 8 and 4 * 3 = 12.
    expectRect(ArtboardRect(1, 1, 4, 4).scaled(2, 3), 1, 1, 8, 12);
    // inset moves each side in by the amount given: the origin becomes 2 and the size 4 - 2 = 2.
    expectRect(ArtboardRect(1, 1, 4, 4).inset(1, 1), 2, 2, 2, 2);
    double w = 0, h = 0;
    // For a 2 by 4 rectangle, w comes out as 2 * sqrt 2 and the returned value as 4 * sqrt 2, each
    // side times sqrt 2.
    EXPECT_DOUBLE_EQ(ArtboardRect(0, 0, 2, 4).enclosingEllipse(w, h), 4 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(w, 2 * std::sqrt(2.0));
}

TEST(ArtboardRectValue, LineIntersections) {
    ArtboardPoint out1(5, 5), out2(6, 6);
    // The horizontal line y = 5 crosses the left and right edges, so the count is 2 and the
    // outputs hold x = 0 and x = 10.
    EXPECT_EQ(ArtboardRect(0, 0, 10, 10).lineIntersections(ArtboardPoint(-5, 5), ArtboardPoint(15, 5), out1, out2), 2);
    EXPECT_DOUBLE_EQ(out1.x, 0);
    EXPECT_DOUBLE_EQ(out2.x, 10);
    // A miss: 0, and both outputs become (0, 0).
    out1 = ArtboardPoint(5, 5);
    out2 = ArtboardPoint(6, 6);
    EXPECT_EQ(ArtboardRect(0, 0, 10, 10).lineIntersections(ArtboardPoint(20, 20), ArtboardPoint(30, 30), out1, out2),
              0);
    EXPECT_EQ(out1.x, 0);
    EXPECT_EQ(out1.y, 0);
    EXPECT_EQ(out2.x, 0);
    EXPECT_EQ(out2.y, 0);
    // A crossing within 0.001 of (0, 0) found first on the top edge is dropped: the
    // implementation's outputs start at (0, 0). The vertical segment x = 0.0005 from
    // y = -5 to 5 crosses only the top edge (at (0.0005, 0)); the bottom edge's
    // crossing lies beyond the segment's end.
    EXPECT_EQ(ArtboardRect(0, 0, 10, 10)
                  .lineIntersections(ArtboardPoint(0.0005, -5), ArtboardPoint(0.0005, 5), out1, out2),
              0);
    // Half a unit from the corner is outside the 0.001 radius, so the top-edge crossing at (0.5,
    // 0) counts, once.
    EXPECT_EQ(ArtboardRect(0, 0, 10, 10)
                  .lineIntersections(ArtboardPoint(0.5, -5), ArtboardPoint(0.5, 5), out1, out2),
              1);
    EXPECT_DOUBLE_EQ(out1.x, 0.5);
    EXPECT_DOUBLE_EQ(out1.y, 0);
}

TEST(ArtboardRectValue, CacheAndImplAccessor) {
    ArtboardRect r(0, 0, 1, 1);
    // Fields written on the value show up through impl() as well.
    r.origin.x = 3;
    r.size.height = 9;
    zel::aip::ArtboardRect* impl = r.impl();
    EXPECT_EQ(impl->origin.x, 3);
    EXPECT_EQ(impl->size.height, 9);
    AIRealRect host = impl->asAIRealRect();
    EXPECT_EQ(host.left, 3);
    // Converting to the host negates y: top is -0, that is 0, and bottom is top minus height, 0 -
    // 9 = -9.
    EXPECT_EQ(host.bottom, -9);
    // Wrapping a host-built implementation keeps its converted values: origin (0, -100) and size
    // 50 by 80.
    ArtboardRect fromImpl(zel::aip::ArtboardRect(AIRealRect{0, 100, 50, 20}));
    expectRect(fromImpl, 0, -100, 50, 80);
}

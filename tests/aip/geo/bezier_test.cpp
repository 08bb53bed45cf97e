#include <sdk/ai_real_bezier.h>

#include <cmath>
#include <memory>

#include "aip/geo/Bezier.h"
#include "core/geo/Bezier.h"
#include "core/detail/Bridge.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::ArtboardPoint;
using zel::aip::Bezier;

namespace {

class BezierTest : public RunningPlugin {
protected:
    void TearDown() override {
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }
};

// A quarter circle of radius 100 about (0, 0), from (100, 0) to (0, 100), drawn with the
// usual handle length.
Bezier quarterCircle() { return Bezier({100, 0}, {100, 55.228}, {55.228, 100}, {0, 100}); }

}  // namespace

// The shape tests and the curvature at the ends need no host.
TEST_F(BezierTest, StraightSegmentsHaveNoCurvatureCircleAndQuarterCirclesTheirRadius) {
    const Bezier straight({0, 0}, {10, 10}, {20, 20}, {30, 30});
    EXPECT_FALSE(straight.isCurved());
    double radius = -1;
    ArtboardPoint center(5, 5);
    EXPECT_FALSE(straight.curvatureAt(0.5, radius, center));
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(center, ArtboardPoint(0, 0));
    EXPECT_TRUE(straight.hasConstantCurvature());

    const Bezier arc = quarterCircle();
    EXPECT_TRUE(arc.isCurved());
    for (double t : {0.0, 1.0}) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(arc.curvatureAt(t, radius, center));
        EXPECT_DOUBLE_EQ(radius, 100);
        EXPECT_NEAR(center.x, 0, 1e-9);
        EXPECT_NEAR(center.y, 0, 1e-9);
    }
}

TEST_F(BezierTest, TangentsAtTheEndsFallBackToTheFarControlWhenAHandleIsEmpty) {
    const Bezier noStartHandle({0, 0}, {0, 0}, {10, -10}, {20, -10});
    EXPECT_NEAR(noStartHandle.tangentAngleAt(0).degrees(), 45, 1e-9);  // up the screen: counter-clockwise
    EXPECT_NEAR(noStartHandle.tangentAngleAt(-3).degrees(), 45, 1e-9);  // clamped to 0
    EXPECT_NEAR(noStartHandle.tangentAngleAt(1).degrees(), 0, 1e-9);
    EXPECT_NEAR(noStartHandle.normalAngleAt(1).degrees(), 90, 1e-9);
    const Bezier arc = quarterCircle();
    EXPECT_NEAR(arc.tangentAngleAt(0.5).normalized().degrees(), 225, 1e-9);  // down and to the left
}

TEST_F(BezierTest, PointsCompareWithinOneTenThousandthAndBoundsHoldAllFour) {
    const Bezier a({0, 0}, {1, 2}, {3, -4}, {5, 6});
    const Bezier close({0.00005, 0}, {1, 2}, {3, -4}, {5, 6.00005});
    const Bezier far({0.001, 0}, {1, 2}, {3, -4}, {5, 6});
    EXPECT_TRUE(a == &close);
    EXPECT_FALSE(a == &far);
    EXPECT_FALSE(a == nullptr);

    const zel::core::Bezier pub = zel::core::wrapBezier(a);
    EXPECT_TRUE(pub == zel::core::wrapBezier(close));
    EXPECT_TRUE(pub != zel::core::wrapBezier(far));
    const zel::core::ArtboardRect box = pub.bounds();
    EXPECT_EQ(box.left(), 0);
    EXPECT_EQ(box.right(), 5);
    EXPECT_EQ(box.top(), -4);
    EXPECT_EQ(box.bottom(), 6);
}

// A copy or an assignment owns its own points: changing one leaves the other.
TEST_F(BezierTest, PublicValuesShareNothing) {
    zel::core::Bezier first = zel::core::wrapBezier(quarterCircle());
    zel::core::Bezier second = first;
    second.setPoints({1, 1}, {2, 2}, {3, 3}, {4, 4});
    EXPECT_EQ(first.startAnchor().x, 100);
    first = second;
    second.setPoints({0, 0}, {0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(first.endAnchor().x, 4);
    first = first;
    EXPECT_EQ(first.endAnchor().x, 4);
}

// Through the host's real-Bézier suite.
TEST_F(BezierTest, HostGeometryClampsItsParametersAndMeasuresInDocumentUnits) {
    const Bezier arc = quarterCircle();
    const ArtboardPoint end = arc.pointAt(1.5);
    EXPECT_NEAR(end.x, 0, 1e-9);
    EXPECT_NEAR(end.y, 100, 1e-9);
    const double length = arc.length();
    EXPECT_NEAR(length, 157.08, 0.1);
    EXPECT_EQ(arc.tAtLength(-1), 0);
    EXPECT_EQ(arc.tAtLength(2 * length), 1);
    EXPECT_NEAR(arc.tAtLength(length / 2), 0.5, 1e-3);
    EXPECT_NEAR(arc.lengthBetween(0.8, 0.2), arc.lengthBetween(0.2, 0.8), 1e-9);

    Bezier* first = nullptr;
    Bezier* second = nullptr;
    arc.split(0.5, &first, &second);
    EXPECT_TRUE(first->endAnchor().equalWithin(arc.pointAt(0.5), 1e-9));
    EXPECT_TRUE(second->endAnchor().equalWithin(arc.endAnchor(), 1e-9));
    delete first;
    delete second;

    std::unique_ptr<Bezier> middle(arc.subBezier(0.75, 0.25));
    EXPECT_TRUE(middle->startAnchor().equalWithin(arc.pointAt(0.25), 1e-9));
    EXPECT_TRUE(middle->endAnchor().equalWithin(arc.pointAt(0.75), 1e-9));

    // The same artboard points measure the same in a document ten times the host's scale.
    zel::aip::ArtboardPoint scaledEnd;
    {
        aihost::DocumentSpec spec;
        spec.scale = 10;
        host.newDocument(spec);
        // Within what flattening the host's smaller curve to 0.01 of its units changes.
        EXPECT_NEAR(arc.length(), length, 0.05);
        scaledEnd = arc.pointAt(1);
    }
    EXPECT_NEAR(scaledEnd.y, 100, 1e-9);
}

TEST_F(BezierTest, CurvatureAlongTheCurve) {
    const Bezier arc = quarterCircle();
    double radius = 0;
    zel::aip::ArtboardPoint center;
    ASSERT_TRUE(arc.curvatureAt(0.4, radius, center));
    EXPECT_DOUBLE_EQ(radius, 100);  // an arc: the distance to the ends' normals' crossing
    EXPECT_TRUE(arc.hasConstantCurvature());

    // A curve that is no arc has a radius of its own at each point.
    const Bezier swoop({0, 0}, {50, 0}, {100, 20}, {100, 100});
    EXPECT_TRUE(swoop.curvatureAt(0.5, radius, center));
    EXPECT_TRUE(std::isfinite(radius) && radius > 0);
    EXPECT_FALSE(swoop.hasConstantCurvature());

    // Both handles upright: the ends' normals lie on one line and meet nowhere, so this is
    // no arc; at the middle the curve turns with radius |B'|³ / |B' × B''| = 150³ / 45000.
    const Bezier hump({0, 0}, {0, 50}, {100, 50}, {100, 0});
    ASSERT_TRUE(hump.curvatureAt(0.5, radius, center));
    EXPECT_NEAR(radius, 75, 1);

    // A start handle shorter than a third of a point whose second coefficient is zero: the
    // walk starts at 0, and no NaN is answered as a circle.
    const Bezier shortHandle({0, 0}, {0.2, 0}, {0.4, 0}, {50, 50});
    ASSERT_TRUE(shortHandle.isCurved());
    for (double t : {0.3, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        const bool found = shortHandle.curvatureAt(t, radius, center);
        EXPECT_TRUE(std::isfinite(radius) && std::isfinite(center.x) && std::isfinite(center.y));
        if (!found) {
            EXPECT_EQ(radius, 0);
        }
    }
}

TEST_F(BezierTest, WithoutTheHostsSuiteMeasuresAreEmpty) {
    host.refuseSuite(kAIRealBezierSuite, kAIRealBezierSuiteVersion);
    const Bezier arc = quarterCircle();
    EXPECT_EQ(arc.length(), 0);
    EXPECT_EQ(arc.pointAt(0.5), ArtboardPoint(0, 0));
    EXPECT_EQ(arc.tAtLength(10), 1);
    Bezier copy(arc);
    EXPECT_EQ(copy.adjustThroughPoint({50, 50}, 0.5), 0);
    EXPECT_TRUE(copy == &arc);
}

// The host moves both controls so that the curve passes through the point at t.
TEST_F(BezierTest, AdjustingThroughAPointMovesTheCurveThere) {
    zel::core::Bezier hump = zel::core::wrapBezier(Bezier({0, 0}, {0, 50}, {100, 50}, {100, 0}));
    hump.adjustThroughPoint(zel::core::ArtboardPoint(50, 60), 0.5);
    EXPECT_NEAR(hump.pointAt(0.5).x, 50, 1e-6);
    EXPECT_NEAR(hump.pointAt(0.5).y, 60, 1e-6);
}

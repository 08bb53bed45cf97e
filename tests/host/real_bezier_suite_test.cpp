// "AI Real Bezier Suite" 4: points, division, length, the parameter at a length and the
// adjustment through a point, on straight and curved segments; clamped parameters and
// null records.
#include <gtest/gtest.h>

#include <cmath>

#include <sdk/ai_real_bezier.h>

#include <aihost/application.h>

#include "test_support.h"

using aihost::kBadParameterErr;

namespace {

constexpr AIReal kFlatness = 0.01f;
constexpr AIReal kKappa = 0.5522847498;

// A straight segment of length 30 with evenly spaced controls, so its speed is constant.
const AIRealBezier kLine{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
// A quarter circle of radius 100.
const AIRealBezier kArc{{100, 0}, {100, 100 * kKappa}, {100 * kKappa, 100}, {0, 100}};

class RealBezierSuiteTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()); }
    AIRealPoint at(const AIRealBezier& b, AIReal t) {
        AIRealPoint p{-1, -1};
        EXPECT_EQ(suite.Evaluate(&b, t, &p), 0);
        return p;
    }
    AIReal tAt(const AIRealBezier& b, AIReal length) {
        AIReal t = -1;
        EXPECT_EQ(suite.TAtLength(&b, length, suite.Length(&b, kFlatness), kFlatness, &t), 0);
        return t;
    }

    aihost::Application app;
    const AIRealBezierSuite& suite = hosttest::suiteTable<AIRealBezierSuite>(kAIRealBezierSuite, kAIRealBezierSuiteVersion);
};

TEST_F(RealBezierSuiteTest, PointsAndLengthsOfAStraightAndACurvedSegment) {
    EXPECT_DOUBLE_EQ(at(kLine, 0.5).h, 15);
    EXPECT_DOUBLE_EQ(at(kLine, 1.5).h, 30);  // clamped
    EXPECT_DOUBLE_EQ(at(kLine, -1).h, 0);
    const AIRealPoint middle = at(kArc, 0.5);
    EXPECT_NEAR(std::hypot(middle.h, middle.v), 100, 0.03);
    EXPECT_NEAR(middle.h, middle.v, 1e-12);
    EXPECT_DOUBLE_EQ(suite.Length(&kLine, kFlatness), 30);
    EXPECT_NEAR(suite.Length(&kArc, kFlatness), 100 * M_PI / 2, 0.05);
    EXPECT_EQ(suite.Length(nullptr, kFlatness), 0);
}

TEST_F(RealBezierSuiteTest, DivideGivesTwoHalvesMeetingAtThePoint) {
    AIRealBezier first{}, second{};
    EXPECT_EQ(suite.Divide(&kArc, 0.25, &first, &second), 0);
    const AIRealPoint meet = at(kArc, 0.25);
    EXPECT_DOUBLE_EQ(first.p3.h, meet.h);
    EXPECT_DOUBLE_EQ(second.p0.v, meet.v);
    EXPECT_DOUBLE_EQ(first.p0.h, kArc.p0.h);
    EXPECT_DOUBLE_EQ(second.p3.v, kArc.p3.v);
    const AIReal whole = suite.Length(&kArc, 1e-6);
    EXPECT_NEAR(suite.Length(&first, 1e-6) + suite.Length(&second, 1e-6), whole, 1e-6);
    // Each half follows the curve: its own middle is the curve's point at 0.125 and 0.625.
    EXPECT_NEAR(at(first, 0.5).h, at(kArc, 0.125).h, 1e-9);
    EXPECT_NEAR(at(second, 0.5).v, at(kArc, 0.625).v, 1e-9);
    EXPECT_EQ(suite.Divide(&kArc, 0.5, nullptr, &second), kBadParameterErr);
}

TEST_F(RealBezierSuiteTest, TheParameterAtALengthIsFoundAlongTheCurve) {
    struct Case {
        const char* name;
        const AIRealBezier& bezier;
        AIReal length, t;
    };
    const AIReal arc = suite.Length(&kArc, kFlatness);
    const Case cases[] = {
        {"a third of the line", kLine, 10, 1.0 / 3},
        {"before the start", kLine, -1, 0},
        {"beyond the end", kLine, 60, 1},
        {"half the symmetric arc", kArc, arc / 2, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(tAt(c.bezier, c.length), c.t, 1e-6);
    }
    AIReal t = -1;
    EXPECT_EQ(suite.TAtLength(&kLine, 10, 30, kFlatness, nullptr), kBadParameterErr);
    EXPECT_EQ(suite.TAtLength(nullptr, 10, 30, kFlatness, &t), kBadParameterErr);
    EXPECT_EQ(t, -1);
}

TEST_F(RealBezierSuiteTest, AdjustingThroughAPointMovesBothControlsOnly) {
    AIRealBezier b = kLine;
    EXPECT_EQ(suite.AdjustThroughPoint(&b, AIRealPoint{12, 6}, 0.4), 0);
    const AIRealPoint through = at(b, 0.4);
    EXPECT_NEAR(through.h, 12, 1e-9);
    EXPECT_NEAR(through.v, 6, 1e-9);
    EXPECT_DOUBLE_EQ(b.p0.h, 0);
    EXPECT_DOUBLE_EQ(b.p3.h, 30);
    EXPECT_GT(b.p1.v, 0);
    EXPECT_GT(b.p2.v, 0);
    // At an end the controls cannot move the curve: it stays as it is.
    AIRealBezier end = kLine;
    EXPECT_EQ(suite.AdjustThroughPoint(&end, AIRealPoint{5, 5}, 1), 0);
    EXPECT_DOUBLE_EQ(end.p2.v, 0);
    EXPECT_EQ(suite.AdjustThroughPoint(nullptr, AIRealPoint{5, 5}, 0.5), 0);
}

}  // namespace

// Gradients over the simulated host: stops and their clamping, the index bounds, the
// host's rules (at least two stops, new stops midway with the interpolated colour), type
// codes, disposal, shared handles, gradient paints, and refused suites and failing functions.
#include <gtest/gtest.h>

#include <sdk/ai_gradient.h>

#include <memory>

#include <aihost/documents.h>
#include <aihost/resources.h>

#include "aip/color/ArtColor.h"
#include "aip/color/Gradient.h"
#include "core/color/ArtColor.h"
#include "core/color/Gradient.h"
#include "core/detail/Bridge.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::ArtColor;
using zel::aip::Gradient;

namespace {

// Builds a raw host RGB record with every other field zeroed; gray() below does the same for gray.
AIColor rgb(AIReal r, AIReal g, AIReal b) {
    AIColor color{};
    color.kind = kThreeColor;
    color.c.rgb = {r, g, b};
    return color;
}

AIColor gray(AIReal level) {
    AIColor color{};
    color.kind = kGrayColor;
    color.c.g.gray = level;
    return color;
}

class GradientTest : public RunningPlugin {
protected:
    // Opens a document holding two gradients: Sunset, type code 0 (linear), going red to blue with
    // the last stop at half opacity, and Grays, type code 1 (radial), going from gray 0 to 1; each
    // stop gives midpoint and ramp point in percent, then colour and opacity.
    void SetUp() override {
        RunningPlugin::SetUp();
        aihost::DocumentSpec spec;
        spec.gradients = {{"Sunset", 0, {{50, 0, rgb(1, 0, 0), 1}, {50, 100, rgb(0, 0, 1), 0.5}}},
                          {"Grays", 1, {{50, 0, gray(0), 1}, {50, 100, gray(1), 1}}}};
        document = host.newDocument(spec);
    }
    void TearDown() override {
        host.clearFaults();
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // The host's gradient of that name in the fixture document.
    AIGradientHandle named(const char* name) { return aihost::Resources::of(host).gradientNamed(document, name); }

    AIDocumentHandle document = nullptr;
};

TEST(GradientStop, ClampsItsNumbers) {
    // Stop clamps midpoint, ramp point and opacity to 0 through 1: 1.5 becomes 1, -0.2 becomes 0
    // and 2 becomes 1; the public Stop does the same.
    const Gradient::Stop stop(1.5, -0.2, ArtColor(), 2);
    EXPECT_EQ(stop.midpoint, 1);
    EXPECT_EQ(stop.rampPoint, 0);
    EXPECT_EQ(stop.opacity, 1);
    const zel::core::Gradient::Stop publicStop(-1, 0.25, zel::core::ArtColor(), -3);
    EXPECT_EQ(publicStop.midpoint, 0);
    EXPECT_EQ(publicStop.rampPoint, 0.25);
    EXPECT_EQ(publicStop.opacity, 0);
}

TEST_F(GradientTest, ReadsAndEditsStopsByIndex) {
    Gradient gradient(named("Sunset"));
    EXPECT_EQ(gradient.name(), "Sunset");
    EXPECT_EQ(gradient.type(), Gradient::kLinear);
    ASSERT_EQ(gradient.stopCount(), 2);
    Gradient::Stop stop;
    ASSERT_TRUE(gradient.stopAt(1, stop));
    // The host's percentages read as fractions: ramp 100 becomes 1 and midpoint 50 becomes 0.5.
    EXPECT_EQ(stop.rampPoint, 1);
    EXPECT_EQ(stop.midpoint, 0.5);
    EXPECT_EQ(stop.opacity, 0.5);
    EXPECT_EQ(stop.color.colorType(), ArtColor::RGBColorType);

    struct Case {
        std::int16_t index;
        bool read, insert;
    };
    // Index -1 and index 3 are out of range for both reading and setting; index 2 equals the
    // count, which neither allows but which insertStop accepts below.
    for (const Case c : {Case{-1, false, false}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(gradient.stopAt(c.index, stop), c.read);
        EXPECT_EQ(gradient.setStop(c.index, stop), c.read);
    }
    // At the count: a new stop at the end, midway between the last and the end of the ramp.
    ASSERT_TRUE(gradient.insertStop(2, stop));
    EXPECT_EQ(gradient.stopCount(), 3);
    // The inserted stop is written back through the out-parameter; midway between the last stop at
    // 1 and the ramp's end at 1 is 1.
    EXPECT_EQ(stop.rampPoint, 1);

    // In the middle: the colour the ramp has there.
    ASSERT_TRUE(gradient.insertStop(1, stop));
    // Now between the stops at 0 and 1, so the new one lands at 0.5, its colour halfway from red
    // to blue.
    EXPECT_EQ(stop.rampPoint, 0.5);
    double r = 0, g = 0, b = 0;
    stop.color.rgb(r, g, b);
    EXPECT_NEAR(r, 0.5, 1e-9);
    EXPECT_NEAR(b, 0.5, 1e-9);

    ASSERT_TRUE(gradient.setStop(0, Gradient::Stop(0.3, 0.1, ArtColor(gray(0.5)), 0.7)));
    ASSERT_TRUE(gradient.stopAt(0, stop));
    EXPECT_NEAR(stop.midpoint, 0.3, 1e-9);
    EXPECT_NEAR(stop.rampPoint, 0.1, 1e-9);
    EXPECT_EQ(stop.color.colorType(), ArtColor::GrayColorType);
    // Setting a stop marks the host document as modified.
    EXPECT_TRUE(aihost::Documents::of(host).find(document)->modified);
}

TEST_F(GradientTest, KeepsTwoStops) {
    Gradient gradient(named("Grays"));
    Gradient::Stop removed;
    // The host refuses to drop below two stops; once a third exists, deleting it succeeds and
    // returns it, here the midway stop at 0.5.
    EXPECT_FALSE(gradient.deleteStop(0, removed));
    EXPECT_EQ(gradient.stopCount(), 2);
    Gradient::Stop added;
    ASSERT_TRUE(gradient.insertStop(1, added));
    ASSERT_TRUE(gradient.deleteStop(1, removed));
    EXPECT_EQ(removed.rampPoint, 0.5);
    EXPECT_EQ(gradient.stopCount(), 2);
}

TEST_F(GradientTest, TypeCodesAndColourAtAPosition) {
    Gradient gradient(named("Grays"));
    EXPECT_EQ(gradient.type(), Gradient::kRadial);
    // An unknown type code is ignored and the gradient stays radial.
    gradient.setType(30);
    EXPECT_EQ(gradient.type(), Gradient::kRadial);
    gradient.setType(Gradient::kLinear);
    EXPECT_EQ(gradient.type(), Gradient::kLinear);

    ArtColor color;
    ASSERT_TRUE(gradient.colorAt(1.7, color));  // clamped to the end
    EXPECT_EQ(color.gray(), 1);
    ASSERT_TRUE(gradient.colorAt(0.25, color));
    EXPECT_NEAR(color.gray(), 0.25, 1e-9);  // the stops' own model
}

// The clone is taken before disposal so it still refers to the gradient afterwards.
TEST_F(GradientTest, DisposedGradientAnswersEmpty) {
    Gradient gradient(named("Sunset"));
    std::unique_ptr<Gradient> copy = gradient.clone();
    ASSERT_TRUE(gradient.dispose());
    EXPECT_EQ(gradient.type(), 0);
    EXPECT_EQ(gradient.name(), "");
    EXPECT_EQ(gradient.stopCount(), 0);
    // A second dispose finds nothing to dispose and returns false.
    EXPECT_FALSE(gradient.dispose());
    // The clone learns it from the host.
    EXPECT_FALSE(copy->isValid());
    EXPECT_EQ(copy->stopCount(), 0);
}

TEST_F(GradientTest, HandlesOfOneGradientShareOneRecord) {
    auto* first = new Gradient(named("Sunset"));
    zel::aip::Gradient* second = first->clone().release();
    // wrapGradient takes the pointer's address; the handles of one host gradient share one record,
    // so an insert through b shows in a's stop count.
    const zel::core::Gradient a = zel::core::wrapGradient(&first);
    const zel::core::Gradient b = zel::core::wrapGradient(&second);
    EXPECT_EQ(second, nullptr);  // the record already held an implementation
    EXPECT_TRUE(a == b);
    auto* other = new Gradient(named("Grays"));
    const zel::core::Gradient c = zel::core::wrapGradient(&other);
    EXPECT_TRUE(a != c);
    // Two default handles are equal to each other but not to a wrapped gradient.
    EXPECT_TRUE(zel::core::Gradient() == zel::core::Gradient());
    EXPECT_FALSE(a == zel::core::Gradient());

    std::unique_ptr<zel::core::Gradient::Stop> stop = a.stopAt(0);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->color.colorType(), zel::core::ArtColor::RGBColorType);
    // An index past the stops yields no stop.
    EXPECT_EQ(a.stopAt(5), nullptr);
    zel::core::Gradient::Stop inserted;
    // b is declared const, so the cast is needed to call insertStop.
    ASSERT_TRUE(b.impl() != nullptr && const_cast<zel::core::Gradient&>(b).insertStop(1, inserted));
    EXPECT_EQ(a.stopCount(), 3);
    EXPECT_EQ(inserted.rampPoint, 0.5);
}

TEST_F(GradientTest, GradientPaintCarriesItsGradient) {
    AIColor paint{};
    paint.kind = kGradientColor;
    paint.c.b.gradient = named("Sunset");
    const zel::core::ArtColor color = zel::core::wrapArtColor(ArtColor(paint));
    const zel::core::ArtColor::GradientStyle style = color.gradientStyle();
    ASSERT_NE(style.gradient, nullptr);
    EXPECT_EQ(style.gradient->name(), "Sunset");
    // A colour that is not a gradient paint carries no gradient.
    EXPECT_EQ(zel::core::ArtColor(0.5).gradientStyle().gradient, nullptr);
}

TEST_F(GradientTest, RefusedSuiteGivesEmptyAnswers) {
    // With the gradient suite refused, every query gives its empty answer and every edit or
    // disposal fails.
    host.refuseSuite(kAIGradientSuite, kAIGradientSuiteVersion);
    Gradient gradient(named("Sunset"));
    Gradient::Stop stop;
    EXPECT_EQ(gradient.type(), 0);
    EXPECT_EQ(gradient.name(), "");
    EXPECT_FALSE(gradient.insertStop(0, stop));
    EXPECT_FALSE(gradient.isValid());
    EXPECT_FALSE(gradient.dispose());
}

TEST_F(GradientTest, FailingFunctionsGiveEmptyAnswers) {
    Gradient gradient(named("Sunset"));
    host.failFunction("AI Gradient Suite", "GetGradientType", aihost::kInjectedFailureErr);
    EXPECT_EQ(gradient.type(), 0);
    host.failFunction("AI Gradient Suite", "GetGradientName", aihost::kInjectedFailureErr);
    EXPECT_EQ(gradient.name(), "");
    host.failFunction("AI Gradient Suite", "GetGradientStopCount", aihost::kInjectedFailureErr);
    EXPECT_EQ(gradient.stopCount(), 0);
    // Faults are cleared before each edit so the failures injected for earlier queries do not
    // affect it.
    host.clearFaults();
    host.failFunction("AI Gradient Suite", "InsertGradientStop", aihost::kInjectedFailureErr);
    Gradient::Stop stop;
    EXPECT_FALSE(gradient.insertStop(0, stop));
    host.clearFaults();
    host.failFunction("AI Gradient Suite", "DeleteGradient", aihost::kInjectedFailureErr);
    // When DeleteGradient fails the gradient survives and still reports its two stops.
    EXPECT_FALSE(gradient.dispose());
    EXPECT_EQ(gradient.stopCount(), 2);  // still valid
}

}  // namespace

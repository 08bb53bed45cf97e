// "AIATE Paint Suite" 3, GetCharFeatures: text painted as a path style paints a path; a
// custom colour keeps its handle and tint through features, ranges and the document file.
#include <gtest/gtest.h>

#include <sdk/ai_ate_paint.h>
#include <sdk/ai_custom_color.h>

#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/errors.h>

#include "../test_support.h"
#include "text_fixture.h"

namespace {

using namespace aihost;

// Builds a custom-colour paint from a handle and a tint, with every other field zeroed.
AIColor customPaint(AICustomColorHandle color, AIReal tint) {
    AIColor c{};
    c.kind = kCustomColor;
    c.c.c = {color, tint};
    return c;
}

// Builds a three-colour paint from red, green and blue.
AIColor rgb(AIReal r, AIReal g, AIReal b) {
    AIColor c{};
    c.kind = kThreeColor;
    c.c.rgb = {r, g, b};
    return c;
}

class PathPaintFeaturesTest : public hosttest::TextFixture {
protected:
    // Each test starts with one frame, "spot", and looks up the document's registration colour by
    // name so handles can be compared with it.
    PathPaintFeaturesTest() {
        open({hosttest::textFrame(u"spot")});
        registration = Documents::of(app).customColors().named(doc, kRegistrationColorName);
    }

    // The features of a style, owned by the wrapper; null when the suite refused them.
    ATE::ICharFeatures featuresOf(const AIPathStyle& style, const AIPathStyleMap* map = nullptr) {
        // result keeps the suite's error for the test to check after the wrapper is built; ref
        // stays null when the suite refuses.
        ATE::CharFeaturesRef ref = nullptr;
        result = paints.GetCharFeatures(&style, map, &ref);
        return ATE::ICharFeatures(ref);
    }

    // The colour a paint attribute holds, and whether it is assigned.
    AIColor colorOf(const ATE::IApplicationPaint& paint) const {
        AIColor color{};
        // Kind -1 stays when the paint has no ref, so callers can tell an unassigned paint from a
        // real colour.
        color.kind = -1;
        if (paint.GetRef()) paints.GetAIColor(paint.GetRef(), &color);
        return color;
    }

    AICustomColorHandle registration = nullptr;
    AIErr result = kNoErr;
    // Taken from the suite registry without counting an acquire, so the test never releases it.
    const AIATEPaintSuite& paints = hosttest::suiteTable<AIATEPaintSuite>(kAIATEPaintSuite, kAIATEPaintSuiteVersion);
};

}  // namespace

TEST_F(PathPaintFeaturesTest, FillAndStrokeAreAssignedOnlyWhenOnAndKnown) {
    // A style map with two entries cleared. The last case expects it to leave fill and stroke
    // assigned but not their colours.
    const AIPathStyleMap colourUnknown{1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    const struct {
        const char* what;
        bool fillOn, strokeOn;
        const AIPathStyleMap* map;
        bool fillAssigned, fillColorAssigned, strokeAssigned, strokeColorAssigned;
    } cases[] = {
        {"fill on", true, false, nullptr, true, true, false, false},
        {"stroke on", false, true, nullptr, false, false, true, true},
        {"both on", true, true, nullptr, true, true, true, true},
        {"both off", false, false, nullptr, false, false, false, false},
        {"colours unknown", true, true, &colourUnknown, true, false, true, false},
    };
    // Every case sets both colours and a stroke width of 2; only the on flags and the map vary.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AIPathStyle style{};
        style.fillPaint = c.fillOn;
        style.fill.color = customPaint(registration, 0.25);
        style.strokePaint = c.strokeOn;
        style.stroke.color = rgb(0, 0, 1);
        style.stroke.width = 2;
        const ATE::ICharFeatures features = featuresOf(style, c.map);
        ASSERT_EQ(result, kNoErr);
        bool assigned = false;
        // GetFill returns true even when the fill is off; only the assigned flag tells the cases
        // apart.
        EXPECT_EQ(features.GetFill(&assigned), true);
        EXPECT_EQ(assigned, c.fillAssigned);
        const AIColor fill = colorOf(features.GetFillColor(&assigned));
        EXPECT_EQ(assigned, c.fillColorAssigned);
        if (c.fillColorAssigned) {
            EXPECT_EQ(fill.kind, kCustomColor);
            EXPECT_EQ(fill.c.c.color, registration);
            EXPECT_EQ(fill.c.c.tint, 0.25);
        }
        features.GetStroke(&assigned);
        EXPECT_EQ(assigned, c.strokeAssigned);
        const AIColor stroke = colorOf(features.GetStrokeColor(&assigned));
        EXPECT_EQ(assigned, c.strokeColorAssigned);
        if (c.strokeColorAssigned) { EXPECT_EQ(stroke.kind, kThreeColor); }
        // An unassigned line width reads 1; the style's width of 2 shows only when the stroke is
        // assigned.
        EXPECT_EQ(features.GetLineWidth(&assigned), c.strokeAssigned ? 2 : 1);
    }
}

TEST_F(PathPaintFeaturesTest, PaintsTheTextEngineKeepsNoneOfAreRefused) {
    AIPathStyle style{};
    style.fillPaint = true;
    style.fill.color.kind = kGradientColor;
    // The gradient fill is refused: no features object is made and the error is kBadParameterErr.
    EXPECT_EQ(featuresOf(style).GetRef(), nullptr);
    EXPECT_EQ(result, kBadParameterErr);
    // A custom-colour handle the document does not know is refused as well.
    style.fill.color = customPaint(reinterpret_cast<AICustomColorHandle>(0x5), 0);
    featuresOf(style);
    EXPECT_EQ(result, kBadParameterErr);
    style.fillPaint = false;  // a colour that is not painted is not looked at
    featuresOf(style);
    EXPECT_EQ(result, kNoErr);
    ATE::CharFeaturesRef ref = nullptr;
    // A null style or a null out pointer is refused.
    EXPECT_EQ(paints.GetCharFeatures(nullptr, nullptr, &ref), kBadParameterErr);
    EXPECT_EQ(paints.GetCharFeatures(&style, nullptr, nullptr), kBadParameterErr);
    // Refused calls and the wrappers built here have left no features object referenced.
    EXPECT_EQ(references("CharFeatures"), 0);
}

TEST_F(PathPaintFeaturesTest, TextKeepsItsCustomColourThroughTheDocumentFile) {
    AIPathStyle style{};
    style.fillPaint = true;
    style.fill.color = customPaint(registration, 0.5);
    // Setting local features on the whole range counts as a document change.
    rangeOf(0).SetLocalCharFeatures(featuresOf(style));
    EXPECT_TRUE(Documents::of(app).find(doc)->modified);

    // The spec makes a round trip through the document text into a new document, with no file on
    // disk.
    const DocumentSpec reopened = parseDocumentText(documentText(Documents::of(app).spec(doc)));
    app.closeDocument(doc);
    doc = app.newDocument(reopened);
    bool assigned = false;
    const AIColor fill = colorOf(rangeOf(0).GetUniqueCharFeatures().GetFillColor(&assigned));
    ASSERT_TRUE(assigned);
    EXPECT_EQ(fill.kind, kCustomColor);
    // The new document has its own registration colour, so the handle matches it by name rather
    // than the old handle, while the tint 0.5 is kept.
    EXPECT_EQ(fill.c.c.color, Documents::of(app).customColors().named(doc, kRegistrationColorName));
    EXPECT_NE(fill.c.c.color, registration);
    EXPECT_EQ(fill.c.c.tint, 0.5);
}

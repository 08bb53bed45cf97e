// The host's feature suites without the framework: counted text fonts (decision 4), the text
// paint suite's refusals, defaults of unassigned attributes (decision 3), and features taken
// by a range staying independent of the snapshot they came from (decision 1).
#include <gtest/gtest.h>

#include <sdk/ai_ate_paint.h>
#include <sdk/ai_font.h>

#include <aihost/errors.h>

#include "../test_support.h"
#include "text_fixture.h"

namespace {

using namespace aihost;

class TextFeatureSuitesTest : public hosttest::TextFixture {
protected:
    // The two fonts are set in the fixture's constructor, before any test asks the font suite for
    // its list.
    TextFeatureSuitesTest() { app.settings().fonts = {{"Alpha Sans"}, {"Beta Serif"}}; }
    const AIFontSuite& fonts = hosttest::suiteTable<AIFontSuite>(kAIFontSuite, kAIFontSuiteVersion);
    const AIATEPaintSuite& paints = hosttest::suiteTable<AIATEPaintSuite>(kAIATEPaintSuite, kAIATEPaintSuiteVersion);
};

TEST_F(TextFeatureSuitesTest, EveryTextFontHandedOutIsCountedAndGivenBackThroughItsSuite) {
    AIFontKey key = nullptr;
    // Index 1 is the second font of the list set above.
    ASSERT_EQ(fonts.IndexFontList(1, &key), kNoErr);
    ATE::FontRef first = nullptr, second = nullptr;
    ASSERT_EQ(fonts.FontFromFontKey(key, &first), kNoErr);
    ASSERT_EQ(fonts.FontFromFontKey(key, &second), kNoErr);
    EXPECT_EQ(first, second);  // one text font per font
    // Each FontFromFontKey call hands out its own counted reference, even though both calls answer
    // the same pointer.
    EXPECT_EQ(references("Font"), 2);
    AIFontKey back = nullptr;
    ASSERT_EQ(fonts.FontKeyFromFont(first, &back), kNoErr);
    EXPECT_EQ(back, key);
    {
        const ATE::IFont a(first), b(second);  // take over the two references
    }
    EXPECT_EQ(references("Font"), 0);
    // Both references were already given back by the wrappers, so a third release is refused.
    EXPECT_EQ(sATEFont->Release(first), ATE::kBadParameter);
}

TEST_F(TextFeatureSuitesTest, ThePaintSuiteTakesProcessColoursAndDashesOfAtMostSixValues) {
    AIColor pattern{};
    pattern.kind = kPatternColor;
    ATE::ApplicationPaintRef paint = nullptr;
    // A pattern colour is refused, and the output paint stays null.
    EXPECT_EQ(paints.GetApplicationPaint(&pattern, &paint), kBadParameterErr);
    EXPECT_EQ(paint, nullptr);
    AIColor rgb{};
    rgb.kind = kThreeColor;
    rgb.c.rgb = {1, 0.5, 0};
    ASSERT_EQ(paints.GetApplicationPaint(&rgb, &paint), kNoErr);
    AIColor back{};
    ASSERT_EQ(paints.GetAIColor(paint, &back), kNoErr);
    EXPECT_EQ(back.kind, kThreeColor);
    // The green value of 0.5 comes back unchanged from the paint.
    EXPECT_EQ(back.c.rgb.green, 0.5);
    EXPECT_EQ(sATEApplicationPaint->Release(paint), ATE::kNoError);

    AIATEDashRecord dash{};
    dash.length = 7;
    ATE::ArrayRealRef array = nullptr;
    // A dash length of 7 exceeds the limit of six values and is refused.
    EXPECT_EQ(paints.GetArrayReal(&dash, &array), kBadParameterErr);
    dash.length = 2;
    dash.values[0] = 3;
    dash.values[1] = 1.5f;
    ASSERT_EQ(paints.GetArrayReal(&dash, &array), kNoErr);
    const ATE::IArrayReal values(array);
    EXPECT_EQ(values.GetSize(), 2);
    EXPECT_EQ(values.Item(1), 1.5f);
    // The array has two items, so index 2 throws.
    EXPECT_THROW(values.Item(2), ATE::Exception);
}

TEST_F(TextFeatureSuitesTest, UnassignedAttributesAnswerTheirDefaultAndSnapshotsStayApart) {
    open({hosttest::textFrame(u"ab")});
    ATE::ITextRange range = rangeOf(0);
    ATE::ICharFeatures features = range.GetUniqueLocalCharFeatures();
    bool assigned = true;
    // A local feature that was never assigned answers its default, 12 for the size, with assigned
    // set to false. An unassigned font answers a null reference.
    EXPECT_EQ(features.GetFontSize(&assigned), 12.0f);
    EXPECT_FALSE(assigned);
    EXPECT_TRUE(features.GetFont(&assigned).GetRef() == nullptr);
    EXPECT_FALSE(assigned);
    // The effective features name the first font of the list.
    const ATE::IFont font = range.GetUniqueCharFeatures().GetFont(&assigned);
    EXPECT_TRUE(assigned);
    AIFontKey key = nullptr, first = nullptr;
    ASSERT_EQ(fonts.FontKeyFromFont(font.GetRef(), &key), kNoErr);
    ASSERT_EQ(fonts.IndexFontList(0, &first), kNoErr);
    EXPECT_EQ(key, first);

    features.SetFontSize(20);
    range.SetLocalCharFeatures(features);
    // Changing the features object after SetLocalCharFeatures does not reach the range, which
    // keeps 20.
    features.SetFontSize(30);
    EXPECT_EQ(range.GetUniqueCharFeatures().GetFontSize(&assigned), 20.0f);
    EXPECT_TRUE(assigned);
    // The second character's stored look holds the size as the text "20".
    EXPECT_EQ(storyText(storyOf(0)).characters[1].look().features.values.at(6), "20");
}

}  // namespace

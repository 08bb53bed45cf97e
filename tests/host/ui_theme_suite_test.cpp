// "AI User Interface Theme Suite" 2: the colour kinds at each brightness level, for
// panels and dialogs alike, always opaque.
#include <gtest/gtest.h>

#include <sdk/ai_user_interface_theme.h>

#include <sstream>

#include <aihost/application.h>

#include "test_support.h"

namespace {

using aihost::UIBrightness;

// Fixture in which each test changes app.settings() between calls and reads the effect through the
// suite table; theme is declared after app, so it is initialised once app exists.
class UIThemeSuiteTest : public ::testing::Test {
protected:
    // Any reference left outstanding by a test fails it here, with the ledger's report as the
    // message.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // Every channel is prefilled with -1, so a call that does not write the record leaves it
    // visibly untouched; the answer is checked against expected, kNoErr unless a test passes
    // another code.
    AIAlphaFirstColor color(AIBoolean panel, ASInt32 kind, AIErr expected = kNoErr) {
        AIAlphaFirstColor c{-1, -1, -1, -1};
        EXPECT_EQ(theme.GetUIComponentColor(panel, kind, &c), expected) << "kind " << kind;
        return c;
    }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    const AIUIThemeSuite& theme = hosttest::suiteTable<AIUIThemeSuite>(kAIUIThemeSuite, kAIUIThemeSuiteVersion);
};

}  // namespace

// Each row sets the brightness and then asks for its kind twice, once as a panel (1) and once as a
// dialog (0); both must give the same opaque colour. At Dark, kind -1 is expected to equal kind 0.
TEST_F(UIThemeSuiteTest, KindsPerBrightnessForPanelsAndDialogs) {
    struct Row {
        UIBrightness level;
        ASInt32 kind;
        double red, green, blue;
    } rows[] = {
        {UIBrightness::Dark, -1, 0.196, 0.196, 0.196},        {UIBrightness::Dark, 0, 0.196, 0.196, 0.196},
        {UIBrightness::Dark, 1, 0.85, 0.85, 0.85},            {UIBrightness::Dark, 2, 0.20, 0.55, 0.95},
        {UIBrightness::Dark, 3, 0.196 * 0.7, 0.196 * 0.7, 0.196 * 0.7},
        {UIBrightness::Dark, 4, 0.396, 0.396, 0.396},         {UIBrightness::Light, 0, 0.941, 0.941, 0.941},
        {UIBrightness::Light, 1, 0.15, 0.15, 0.15},           {UIBrightness::Light, 2, 0.05, 0.42, 0.85},
        {UIBrightness::Light, 3, 1.0, 1.0, 1.0},              {UIBrightness::Light, 4, 0.691, 0.691, 0.691},
        {UIBrightness::MediumLight, 2, 0.05, 0.42, 0.85},     {UIBrightness::MediumDark, 1, 0.85, 0.85, 0.85},
    };
    for (const Row& row : rows) {
        app.settings().brightness = row.level;
        for (AIBoolean panel : {AIBoolean(1), AIBoolean(0)}) {
            const AIAlphaFirstColor c = color(panel, row.kind);
            EXPECT_DOUBLE_EQ(c.alpha, 1.0) << "kind " << row.kind << " panel " << int(panel);
            EXPECT_NEAR(c.red, row.red, 1e-9) << "kind " << row.kind;
            EXPECT_NEAR(c.green, row.green, 1e-9) << "kind " << row.kind;
            EXPECT_NEAR(c.blue, row.blue, 1e-9) << "kind " << row.kind;
        }
    }
}

// Kinds -2, 5 and 70 are refused; alpha still being -1 shows the record was not written. A null
// record is refused as well.
TEST_F(UIThemeSuiteTest, UnknownKindIsRefusedAndLeavesTheRecord) {
    for (ASInt32 kind : {-2, 5, 70}) {
        const AIAlphaFirstColor c = color(1, kind, aihost::kBadParameterErr);
        EXPECT_EQ(c.alpha, -1) << kind;
    }
    EXPECT_EQ(theme.GetUIComponentColor(1, 0, nullptr), aihost::kBadParameterErr);
}

TEST_F(UIThemeSuiteTest, SetColourIsAnsweredForItsPanelFlagOnly) {
    // themeColors is keyed by {panel flag, kind} and filled alpha first, so green is 0.1 here;
    // only the dialog query (flag 0) sees it, while the panel query keeps the built-in 0.85.
    app.settings().themeColors[{false, 1}] = {1.0, 0.9, 0.1, 0.2};
    const AIAlphaFirstColor dialog = color(0, 1);
    EXPECT_DOUBLE_EQ(dialog.green, 0.1);
    const AIAlphaFirstColor panel = color(1, 1);
    EXPECT_DOUBLE_EQ(panel.green, 0.85);
}

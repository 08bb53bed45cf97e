// The user-interface theme colours of the application object: fixed greys per theme,
// host colours per role, the light background lightened, and the brightness.
#include <aihost/errors.h>
#include <gtest/gtest.h>

#include <sdk/ai_user_interface_theme.h>

#include "aip/Illustrator.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::Color;
using zel::aip::Illustrator;

namespace {

// Names for the state flag that forms the first half of each host theme colour key.
constexpr bool kNormal = true;
constexpr bool kOther = false;

class ApplicationTheme : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        application = Illustrator::instance();
        ASSERT_NE(application, nullptr);
        // A colour per (state, kind) that tells them all apart.
        for (std::int32_t kind : {-1, 0, 2, 3, 4})
            for (bool state : {kNormal, kOther})
                host.settings().themeColors[{state, kind}] = {state ? 1.0 : 0.5, 0.1 * (kind + 2), 0.3,
                                                              state ? 0.6 : 0.2};
    }

    // Reads the host's stored colour for a state and kind; uiThemeColor takes state code 10 to the
    // kNormal entry and 20 to the kOther one.
    Color hostColor(bool state, std::int32_t kind) { return Color(host.settings().themeColors.at({state, kind})); }

    Illustrator* application = nullptr;
};

// Compares all four channels within a few units in the last place, and labels each failure with
// what.
void expectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_DOUBLE_EQ(actual.red, expected.red) << what;
    EXPECT_DOUBLE_EQ(actual.green, expected.green) << what;
    EXPECT_DOUBLE_EQ(actual.blue, expected.blue) << what;
    EXPECT_DOUBLE_EQ(actual.alpha, expected.alpha) << what;
}

Color grey(double value) { return Color(value, value, value, 1.0); }

}  // namespace

// Dark and MediumDark count as the dark theme; MediumLight and Light do not.
TEST_F(ApplicationTheme, TheDarkThemeIsTheTwoDarkerBrightnessLevels) {
    using aihost::UIBrightness;
    const struct {
        UIBrightness level;
        bool dark;
    } rows[] = {{UIBrightness::Dark, true},
                {UIBrightness::MediumDark, true},
                {UIBrightness::MediumLight, false},
                {UIBrightness::Light, false}};
    for (const auto& row : rows) {
        host.settings().brightness = row.level;
        EXPECT_EQ(application->isDarkTheme(), row.dark) << static_cast<int>(row.level);
    }
}

TEST_F(ApplicationTheme, RolesTakeFixedGreysOrTheHostsColourKinds) {
    // Roles 20, 30, 80 and 90 take a fixed grey per theme. Roles 40, 60 and 70 take the host
    // colours of kinds 3, 4 and 2, and roles 50 and 0 take kind -1.
    const struct {
        std::int32_t role;
        double darkGrey, lightGrey;  // -1: a host colour
        std::int32_t kind;
    } rows[] = {{20, 0.835, 0.0, 0}, {30, 0.443, 0.584, 0}, {80, 0.1, 0.388, 0}, {90, 0.25, 0.886, 0}, {40, -1, -1, 3},
                {60, -1, -1, 4},     {70, -1, -1, 2},       {50, -1, -1, -1},    {0, -1, -1, -1}};
    for (bool dark : {true, false}) {
        host.settings().brightness = dark ? aihost::UIBrightness::Dark : aihost::UIBrightness::Light;
        for (const auto& row : rows) {
            for (std::int32_t state : {10, 20}) {
                const std::string what = "role " + std::to_string(row.role) + " state " + std::to_string(state) +
                                         (dark ? " dark" : " light");
                // State 10 picks the normal host entry and any other state the other one, in both
                // themes.
                const Color expected =
                    row.darkGrey >= 0 ? grey(dark ? row.darkGrey : row.lightGrey) : hostColor(state == 10, row.kind);
                expectColor(application->uiThemeColor(state, row.role), expected, what);
            }
        }
    }
}

TEST_F(ApplicationTheme, TheBackgroundIsTheHostsAndALittleLighterInTheLightTheme) {
    host.settings().brightness = aihost::UIBrightness::MediumDark;
    // Under a dark brightness, background role 10 is the host's kind-0 colour unchanged.
    expectColor(application->uiThemeColor(10, 10), hostColor(kNormal, 0), "dark");
    host.settings().brightness = aihost::UIBrightness::MediumLight;
    Color lighter = hostColor(kOther, 0);
    // Under a light brightness the host's background is lightened by 0.09 before it is returned.
    lighter.lighten(0.09);
    expectColor(application->uiThemeColor(20, 10), lighter, "light");

    host.settings().themeColors[{kNormal, 0}] = {1.0, 0.2, 0.5, 0.8};
    // Brightness is the mean of the lightened normal background's last three channels: (0.2 + 0.5
    // + 0.8) × 1.09 / 3 = 0.545.
    EXPECT_DOUBLE_EQ(application->uiBrightness(), (0.2 + 0.5 + 0.8) * 1.09 / 3.0);
}

TEST_F(ApplicationTheme, AColourTheHostCannotGiveIsOpaqueBlack) {
    host.failFunction(kAIUIThemeSuite, "GetUIComponentColor", aihost::kBadParameterErr);
    // When the host refuses a component colour, the answer is opaque black and not a stored
    // colour.
    expectColor(application->uiThemeColor(10, 40), Color(0, 0, 0, 1), "failed");
}

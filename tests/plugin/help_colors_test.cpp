// The shell's help colour from the host's "Krv" preferences, one host per case since a
// host preference cannot be taken back.
#include <gtest/gtest.h>

#include <optional>

#include "shell_fixture.h"

namespace {

// One case: each empty optional leaves its host preference unwritten, and color is what
// loadHelpColors must produce from the ones written.
struct HelpColorCase {
    const char* name;
    std::optional<double> opacity, red, green, blue;
    std::optional<bool> dim;
    zel::core::Color color;
};

class HelpColors : public shelltest::Shell, public ::testing::WithParamInterface<HelpColorCase> {};

TEST_P(HelpColors, OpacityGatesTheOtherKeysAndBlackBecomesRed) {
    const HelpColorCase& c = GetParam();
    const struct {
        const char* suffix;
        std::optional<double> value;
    } reals[] = {{"HelpColorO", c.opacity}, {"HelpColorR", c.red}, {"HelpColorG", c.green}, {"HelpColorB", c.blue}};
    for (const auto& real : reals) {
        if (real.value) putHostPreference("Krv", real.suffix, *real.value);
    }
    if (c.dim) putHostPreference("Krv", "HelpColorDim", *c.dim);
    gKrvGlobals.loadHelpColors();
    EXPECT_EQ(gKrvGlobals.helpColor, c.color);
}

// The generator makes each case's name the test's suffix, so names must stay unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpColors,
    ::testing::Values(HelpColorCase{"NoneSet", {}, {}, {}, {}, {}, {1, 0, 0, 1}},
                      HelpColorCase{"RedWithoutOpacity", {}, 0.5, {}, {}, true, {1, 0, 0, 1}},
                      HelpColorCase{"AllZero", 0, 0, 0, 0, {}, {1, 0, 0, 1}},
                      HelpColorCase{"AllZeroDim", 0, 0, 0, 0, true, {1, 0, 0, 0.5}},
                      HelpColorCase{"AColour", 0.3, 0.2, 0.4, 0.6, false, {0.2, 0.4, 0.6, 0.3}},
                      HelpColorCase{"AColourDim", 0.3, 0.2, 0.4, 0.6, true, {0.2, 0.4, 0.6, 0.5}},
                      HelpColorCase{"OpacityAlone", 0.8, {}, {}, {}, {}, {0, 0, 0, 0.8}},
                      HelpColorCase{"GreenAlone", 1, {}, 1, {}, {}, {0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<HelpColorCase>& info) { return std::string(info.param.name); });

}  // namespace

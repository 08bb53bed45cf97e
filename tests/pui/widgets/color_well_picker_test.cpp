// A click on a colour well runs the host's colour picker, answered here through the modal
// driver as a user would: what the well holds after each answer, that the value-changed
// event fires once whatever the answer, whom the picker belongs to, and that the modal
// parent and the picker flag are held only while it runs.
#include <aihost/color_picker.h>
#include <aihost/fault_text.h>

#include <sstream>

#include "pui/widgets/color_well_fixture.h"
#include "zel_pui/Sources/widgets/HostColorPicker.h"

namespace {

using widgettest::modelValues;
using zel::aip::ArtColor;
using zel::pui::ColorWell;

constexpr double kPi = 3.14159265358979323846;

class ColorWellPicker : public widgettest::ColorWells {
protected:
    // Types into the picker's field (all of it selected when it opens); "\r" is Enter and
    // "\x1b" Escape.
    static void answer(const std::string& typed) {
        win32::testing::onModal([typed](win32::testing::ModalScope& loop) { loop.type(typed); });
    }

    // What the picker showed in its field when it opened, and what it ended with.
    std::vector<std::string> pickerLines() {
        std::vector<std::string> found;
        std::istringstream lines(take(trace));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("picker", 0) == 0) found.push_back(line);
        return found;
    }
};

TEST_F(ColorWellPicker, TheWellTakesTheAnswerInItsModelAndReportsEveryAnswer) {
    const ArtColor red = ArtColor::fromRGB(1, 0, 0);
    const struct {
        const char* what;
        ArtColor start;
        const char* typed;
        const char* opened;
        std::int32_t type;
        std::array<double, 4> values;
    } rows[] = {
        // Channels within 0.11/255 of each other make a gray.
        {"neutral RGB", red, "RGB(128,128,128)\r", "RGB(255,0,0)", ArtColor::GrayColorType, {1 - 128 / 255.0}},
        {"RGB", red, "RGB(0,128,255)\r", "RGB(255,0,0)", ArtColor::RGBColorType, {0, 128 / 255.0, 1}},
        {"held to range", red, "RGB(300,0,0.5)\r", "RGB(255,0,0)", ArtColor::RGBColorType, {1, 0, 0.5 / 255}},
        {"CMYK", red, "CMYK(0%,100%,100%,0%)\r", "RGB(255,0,0)", ArtColor::CMYKColorType, {0, 1, 1, 0}},
        {"gray", red, "Gray(25%)\r", "RGB(255,0,0)", ArtColor::GrayColorType, {0.25}},
        {"cancelled", red, "\x1b", "RGB(255,0,0)", ArtColor::RGBColorType, {1, 0, 0}},
        {"not a colour, then cancelled", red, "bogus\r\x1b", "RGB(255,0,0)", ArtColor::RGBColorType, {1, 0, 0}},
        // The host is given gray, Lab and HSB colours as RGB.
        {"gray opens as RGB", ArtColor(0.5), "\r", "RGB(128,128,128)", ArtColor::GrayColorType, {1 - 128 / 255.0}},
        {"HSB opens as RGB", ArtColor::fromHSB(2 * kPi / 3, 1, 1), "\x1b", "RGB(0,255,0)", ArtColor::HSBColorType,
         {2 * kPi / 3, 1, 1}},
    };
    for (const auto& row : rows) {
        ColorWell* target = well(row.start);
        take(trace);
        answer(row.typed);
        click(target);
        EXPECT_EQ(target->color().colorType(), row.type) << row.what;
        const std::array<double, 4> got = modelValues(target->color());
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], row.values[i], 1e-6) << row.what << " value " << i;
        EXPECT_EQ(changes[target], 1) << row.what;
        const std::vector<std::string> lines = pickerLines();
        ASSERT_FALSE(lines.empty()) << row.what;
        EXPECT_EQ(lines.front(), "picker open \"" + std::string(row.opened) + "\" owner app") << row.what;
        const bool cancelled = std::string(row.typed).find('\x1b') != std::string::npos;
        EXPECT_EQ(lines.back().rfind(cancelled ? "picker -> cancel" : "picker -> ok", 0), 0u) << lines.back();
    }
}

TEST_F(ColorWellPicker, AFieldThatDoesNotReadKeepsThePickerOpen) {
    ColorWell* target = well(ArtColor(0.5));
    take(trace);
    answer("RGB(1,2\r\x1b");
    click(target);
    const std::vector<std::string> lines = pickerLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "picker: not a colour \"RGB(1,2\"");
    EXPECT_EQ(lines[2], "picker -> cancel");
}

TEST_F(ColorWellPicker, TheFlagIsRaisedOnlyWhileThePickerRuns) {
    ColorWell* target = well(ArtColor::fromRGB(1, 0, 0));
    bool inside = false;
    win32::testing::onModal([&inside](win32::testing::ModalScope& loop) {
        inside = zel::pui::colorPickerRunning();
        loop.key(VK_ESCAPE);
    });
    EXPECT_FALSE(zel::pui::colorPickerRunning());
    click(target);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(zel::pui::colorPickerRunning());
}

TEST_F(ColorWellPicker, AnAcceptedAnswerOfNoModelKeepsTheWellsColour) {
    // The host answers OK without touching the record: a pattern, which the well does not
    // convert.
    AIColor record{};
    record.kind = kPatternColor;
    ColorWell* target = well(ArtColor(record));
    aihost::inject(host, aihost::parseFailure("AI Paint Style Suite.ColorPicker=1"));
    click(target);
    host.clearFaults();
    EXPECT_EQ(target->color().colorType(), ArtColor::PatternColorType);
    EXPECT_EQ(changes[target], 1);
}

TEST_F(ColorWellPicker, AHostWithoutAPickerLeavesTheColourAndStillReports) {
    ColorWell* target = well(ArtColor::fromRGB(0, 0, 1));
    aihost::inject(host, aihost::parseFailure("AI Paint Style Suite.ColorPicker@1+"));
    click(target);
    host.clearFaults();
    EXPECT_EQ(target->color().colorType(), ArtColor::RGBColorType);
    EXPECT_EQ(changes[target], 1);
}

// A well in a modal dialog: the picker belongs to the dialog, which is the host's modal
// parent while the picker runs and no longer after.
class ColorWellPickerInADialog : public ColorWellPicker {
protected:
    std::int32_t windowType() const override { return zel::pui::kModalDialogWindow; }
};

TEST_F(ColorWellPickerInADialog, TheDialogOwnsThePickerAsTheModalParentWhileItRuns) {
    SetWindowTextW(frame_.GetSafeHwnd(), L"Views Dialog");
    ColorWell* target = well(ArtColor::fromRGB(1, 0, 0));
    HWND owner = nullptr;
    std::int64_t parents = -1;
    win32::testing::onModal([&](win32::testing::ModalScope& loop) {
        owner = GetParent(loop.window());
        parents = host.ledger().count(aihost::ledger_kind::kModalParent);
        loop.type("RGB(128,128,128)\r");
    });
    take(trace);
    click(target);
    EXPECT_EQ(owner, frame_.GetSafeHwnd());
    EXPECT_EQ(parents, 1);
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kModalParent), 0);
    const std::string traced = take(trace);
    EXPECT_NE(traced.find("SetModalParent(ptr) -> 0"), std::string::npos) << traced;
    EXPECT_NE(traced.find("ClearModalParent() -> 0"), std::string::npos) << traced;
    EXPECT_NE(traced.find("picker open \"RGB(255,0,0)\" owner \"Views Dialog\""), std::string::npos) << traced;
    EXPECT_EQ(target->color().colorType(), ArtColor::GrayColorType);
    EXPECT_EQ(changes[target], 1);
    EXPECT_TRUE(IsWindowEnabled(frame_.GetSafeHwnd()));
}

TEST_F(ColorWellPickerInADialog, AModalParentTheHostRefusedIsNotTakenBack) {
    ColorWell* target = well(ArtColor::fromRGB(1, 0, 0));
    aihost::inject(host, aihost::parseFailure("AI Modal Parent Suite.SetModalParent@1"));
    answer("\x1b");
    take(trace);
    click(target);
    host.clearFaults();
    const std::string traced = take(trace);
    EXPECT_EQ(traced.find("ClearModalParent"), std::string::npos) << traced;
    EXPECT_NE(traced.find("picker open \"RGB(255,0,0)\" owner app"), std::string::npos) << traced;
    EXPECT_EQ(changes[target], 1);
}

}  // namespace

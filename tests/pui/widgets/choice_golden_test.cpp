// Golden pictures of check boxes and radio buttons, checked, unchecked and mixed, in the
// dark and light themes at UI scales 1 and 2: what a user sees (golden_pixels.h says how
// they are compared and renewed).
#include <memory>

#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/RadioButton.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using zel::aip::Point;

using ChoiceGoldens = widgettest::AtUiScale<widgettest::Widgets>;

TEST_P(ChoiceGoldens, CheckBoxesAndRadioButtonsLookAsTheGoldenPicturesShow) {
    // The goldens hold rendered caption glyphs, so they can match only when the control font
    // resolves to DejaVu Sans; with any other font the test is skipped rather than failed.
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    // Each number goes straight into both constructors, and its name becomes part of the golden
    // file name.
    const std::pair<std::int32_t, const char*> states[] = {{1, "checked"}, {0, "unchecked"}, {-1, "mixed"}};
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        for (const auto& [state, stateName] : states) {
            // A fresh check box and radio button for every theme and state; the unique_ptrs free
            // them when this state's iteration ends.
            const std::pair<std::unique_ptr<zel::pui::Widget>, const char*> widgets[] = {
                {std::make_unique<zel::pui::Checkbox>(Point(10, 10), 100, "Check box", state), "checkbox"},
                {std::make_unique<zel::pui::RadioButton>(Point(10, 40), 100, "Radio button", state), "radio"}};
            for (const auto& [widget, kind] : widgets) {
                window->addWidget(widget.get());
                const HWND control = widget->platformWindow()->GetSafeHwnd();
                win32::testing::repaint(control);
                const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
                // Detached right after the snapshot, before the widget is freed at the end of the
                // state iteration.
                window->removeWidget(widget.get());
                // For example, the radio button in state -1 is compared with the golden named from
                // "radio-mixed", the theme and the scale parameter.
                expectLooksLikeGolden(goldenFile(std::string(kind) + "-" + stateName, theme, GetParam()), shown);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ChoiceGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace

// Golden pictures of check boxes and radio buttons, checked, unchecked and mixed, in the
// dark and light themes: what a user sees (golden_pixels.h says how they are compared and
// renewed).
#include <memory>

#include "golden_pixels.h"
#include "support/source_tree.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/RadioButton.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::Widgets;
using zel::aip::Point;

TEST_F(Widgets, CheckBoxesAndRadioButtonsLookAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const std::filesystem::path folder = testsupport::sourceTree() / "tests/pui/widgets/golden";
    const std::pair<aihost::UIBrightness, const char*> themes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                  {aihost::UIBrightness::Light, "light"}};
    const std::pair<std::int32_t, const char*> states[] = {{1, "checked"}, {0, "unchecked"}, {-1, "mixed"}};
    for (const auto& [brightness, theme] : themes) {
        host.settings().brightness = brightness;
        for (const auto& [state, stateName] : states) {
            const std::pair<std::unique_ptr<zel::pui::Widget>, const char*> widgets[] = {
                {std::make_unique<zel::pui::Checkbox>(Point(10, 10), 100, "Check box", state), "checkbox"},
                {std::make_unique<zel::pui::RadioButton>(Point(10, 40), 100, "Radio button", state), "radio"}};
            for (const auto& [widget, kind] : widgets) {
                window->addWidget(widget.get());
                const HWND control = widget->platformWindow()->GetSafeHwnd();
                win32::testing::repaint(control);
                const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
                window->removeWidget(widget.get());
                expectLooksLikeGolden(folder / (std::string(kind) + "-" + stateName + "-" + theme + ".argb"), shown);
            }
        }
    }
}

}  // namespace

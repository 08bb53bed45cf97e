// Golden pictures of text buttons in their three styles, dark and light: what a user sees
// (golden_pixels.h says how they are compared and renewed).
#include "golden_pixels.h"
#include "support/source_tree.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::Widgets;
using zel::aip::Point;
using zel::pui::Button;

TEST_F(Widgets, ButtonsLookAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const std::filesystem::path folder = testsupport::sourceTree() / "tests/pui/widgets/golden";
    const std::pair<aihost::UIBrightness, const char*> themes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                  {aihost::UIBrightness::Light, "light"}};
    const std::pair<std::int32_t, const char*> styles[] = {
        {Button::CancelStyle, "cancel"}, {Button::DefaultStyle, "default"}, {Button::NormalStyle, "normal"}};
    for (const auto& [brightness, theme] : themes) {
        host.settings().brightness = brightness;
        for (const auto& [style, styleName] : styles) {
            Button button(Point(10, 10), 80, "Button", nullptr);
            button.setStyle(style);
            window->addWidget(&button);
            const HWND control = button.platformWindow()->GetSafeHwnd();
            win32::testing::repaint(control);
            const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
            window->removeWidget(&button);
            const std::filesystem::path path = folder / (std::string("button-") + styleName + "-" + theme + ".argb");
            expectLooksLikeGolden(path, shown);
        }
    }
}

}  // namespace

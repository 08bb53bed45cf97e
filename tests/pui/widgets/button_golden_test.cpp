// Golden pictures of text buttons in their three styles, dark and light, at UI scales 1
// and 2: what a user sees (golden_pixels.h says how they are compared and renewed).
#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using zel::aip::Point;
using zel::pui::Button;

using ButtonGoldens = widgettest::AtUiScale<widgettest::Widgets>;

TEST_P(ButtonGoldens, ButtonsLookAsTheGoldenPicturesShow) {
    // Any other font would change the caption's pixels, so the comparison is skipped instead of
    // failing.
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const std::pair<std::int32_t, const char*> styles[] = {
        {Button::CancelStyle, "cancel"}, {Button::DefaultStyle, "default"}, {Button::NormalStyle, "normal"}};
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        for (const auto& [style, styleName] : styles) {
            // A fresh button for each style in each theme is painted alone, snapshotted and
            // detached before its picture is compared, so no button's drawing reaches the next
            // one.
            Button button(Point(10, 10), 80, "Button", nullptr);
            button.setStyle(style);
            window->addWidget(&button);
            const HWND control = button.platformWindow()->GetSafeHwnd();
            win32::testing::repaint(control);
            const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
            window->removeWidget(&button);
            expectLooksLikeGolden(goldenFile(std::string("button-") + styleName, theme, GetParam()), shown);
        }
    }
}

// One run per UI scale in the fixture's list, each named by scaleName.
INSTANTIATE_TEST_SUITE_P(Scales, ButtonGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace

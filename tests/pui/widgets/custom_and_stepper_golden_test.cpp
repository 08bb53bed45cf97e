// Golden pictures of a custom widget that draws a rounded rectangle, a triangle and a line
// of text, and of a stepper, dark and light, at UI scales 1 and 2 (golden_pixels.h says
// how they are compared and renewed).
#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"
#include "zel_pui/Sources/widgets/Stepper.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using zel::aip::Color;
using zel::aip::Point;
using zel::aip::Rect;

using CustomAndStepperGoldens = widgettest::AtUiScale<widgettest::Widgets>;

// Paints the widget in the window and answers what its control shows.
win32::testing::Pixels shownAlone(zel::pui::Window& window, zel::pui::Widget& widget) {
    window.addWidget(&widget);
    const HWND control = widget.platformWindow()->GetSafeHwnd();
    win32::testing::repaint(control);
    win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
    window.removeWidget(&widget);
    return shown;
}

TEST_P(CustomAndStepperGoldens, ACustomDrawingAndAStepperLookAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        zel::pui::CustomWidget custom(Rect(10, 10, 90, 40));
        custom.setDrawCallback(new widgettest::Calls([&custom] {
            custom.setDrawColor(Color(0.2, 0.5, 0.9, 1));
            custom.drawRoundedRect(Rect(2, 2, 40, 20), 6, true);
            custom.setDrawColor(Color(0.9, 0.3, 0.1, 1));
            custom.drawPolygon({Point(50, 22), Point(60, 4), Point(70, 22)}, true);
            custom.setDrawColor(Color(0.5, 0.5, 0.5, 1));
            custom.drawText(Point(4, 25), "Tag", nullptr, 9);
        }));
        expectLooksLikeGolden(goldenFile("custom-widget", theme, GetParam()), shownAlone(*window, custom));

        zel::pui::Stepper stepper(Rect(10, 10, 16, 20));
        expectLooksLikeGolden(goldenFile("stepper", theme, GetParam()), shownAlone(*window, stepper));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, CustomAndStepperGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace

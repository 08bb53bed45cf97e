// Golden pictures of a slider at a third of its travel, resting and focused, in the dark
// and light themes at UI scales 1 and 2 (golden_pixels.h says how they are compared and
// renewed).
#include <memory>

#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Slider.h"

namespace {

using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;

using SliderGoldens = widgettest::AtUiScale<widgettest::Widgets>;

TEST_P(SliderGoldens, SlidersLookAsTheGoldenPicturesShow) {
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        for (const bool focused : {false, true}) {
            auto slider = std::make_unique<zel::pui::Slider>(zel::aip::Rect(10, 10, 120, 20), 1.0 / 3);
            window->addWidget(slider.get());
            if (focused) slider->focus();
            const HWND control = slider->platformWindow()->GetSafeHwnd();
            win32::testing::repaint(control);
            const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
            window->removeWidget(slider.get());
            expectLooksLikeGolden(goldenFile(focused ? "slider-focused" : "slider", theme, GetParam()), shown);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SliderGoldens, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

}  // namespace

// Golden pictures of colour wells: a colour, no colour (the red slash), disabled (the colour
// lightened, a gray frame) and focused (the theme's focus frame), in the dark and light
// themes at UI scales 1 and 2 (golden_pixels.h says how they are compared and renewed).
#include <memory>

#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/ColorWell.h"

namespace {

using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using zel::aip::ArtColor;

using ColorWellGoldens = widgettest::AtUiScale<widgettest::Widgets>;

TEST_P(ColorWellGoldens, ColourWellsLookAsTheGoldenPicturesShow) {
    const struct {
        const char* name;
        ArtColor color;
        bool enabled;
        bool focused;
    } rows[] = {
        {"colorwell-color", ArtColor::fromRGB(0.4, 0.6, 0.2), true, false},
        {"colorwell-none", ArtColor(), true, false},
        {"colorwell-disabled", ArtColor::fromRGB(0.4, 0.6, 0.2), false, false},
        {"colorwell-none-disabled", ArtColor(), false, false},
        {"colorwell-focused", ArtColor::fromRGB(0.4, 0.6, 0.2), true, true},
    };
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        for (const auto& row : rows) {
            auto well = std::make_unique<zel::pui::ColorWell>(zel::aip::Rect(10, 10, 40, 20), row.color);
            window->addWidget(well.get());
            well->setEnabled(row.enabled);
            if (row.focused) well->focus();
            const HWND control = well->platformWindow()->GetSafeHwnd();
            win32::testing::repaint(control);
            const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
            window->removeWidget(well.get());
            expectLooksLikeGolden(goldenFile(row.name, theme, GetParam()), shown);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ColorWellGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace

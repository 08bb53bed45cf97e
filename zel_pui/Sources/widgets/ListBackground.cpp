/*
 * The list background is white (every channel 1) unless the host reports a dark theme. In that
 * case the theme's colour for the window's context is passed through blendGray, keyed on its red
 * channel.
 */
#include "zel_pui/Sources/widgets/ListBackground.h"

#include "aip/Illustrator.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"

namespace zel::pui {

COLORREF listBackgroundColor(const Window* placed) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    zel::aip::Color color(1, 1, 1, 1);
    if (app != nullptr && app->isDarkTheme()) {
        color = app->uiThemeColor(themeContextOf(placed), 10);
        const double red = color.red;
        // The first argument counts steps of 32/255 above a red of 0.2; for example, red 0.2 gives
        // 0.
        blendGray((red - 0.2) / (32.0 / 255.0), red, 128, 71, color);
    }
    return color.asCOLORREF();
}

}  // namespace zel::pui

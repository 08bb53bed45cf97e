/*
 * Works out the colours and the frame of the edit-control widgets. textEntryBackground is the one
 * background source: the colour request paints the control's inside with it, and
 * drawTextEntryFrame fills the margin bands with the same colour, so the two meet without a seam.
 * The theme context is the dialog one in modal and floating dialogs, else the panel one.
 */
#include "zel_pui/Sources/widgets/TextEntryPainting.h"

#include <algorithm>

#include "aip/Illustrator.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

constexpr int kBackgroundRole = 10;
constexpr int kDisabledTextRole = 30;
constexpr int kFocusRole = 70;
constexpr int kFramedState = 2;

int themeContext(const Widget& widget) {
    const Window* window = widget.window();
    const bool dialog =
        window != nullptr && (window->type() == kModalDialogWindow || window->type() == kFloatingDialogWindow);
    return dialog ? kDialogContext : kPanelContext;
}

RECT shrunk(const RECT& rect, LONG by) { return RECT{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by}; }


}  // namespace

zel::aip::Color textEntryBackground(const Widget& widget) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const bool dark = app != nullptr && app->isDarkTheme();
    zel::aip::Color background(1.0, 1.0, 1.0, 1.0);
    if (dark) {
        background = app->uiThemeColor(themeContext(widget), kBackgroundRole);
        const double red = background.red;
        blendGray((red - 0.2) / (32.0 / 255.0), red, 128.0, 71.0, background);
    }
    // The darkening comes after the dark-theme grey: 0.25 in a dark theme, 0.17 in a light one.
    if (!widget.enabled()) background.darken(dark ? 0.25 : 0.17);
    return background;
}

HBRUSH textEntryColorRequest(const Widget& widget, HDC dc, HBRUSH& brush) {
    const zel::aip::Color background = textEntryBackground(widget);
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // The disabled-text role: the role other callers would pass here names the background.
    if (!widget.enabled() && app != nullptr)
        SetTextColor(dc, app->uiThemeColor(themeContext(widget), kDisabledTextRole).asCOLORREF());
    // Each request replaces the brush. The caller keeps the handle in `brush`, and the brush from
    // the last request stays alive until the next one.
    if (brush != nullptr) DeleteObject(brush);
    brush = CreateSolidBrush(background.asCOLORREF());
    SetBkColor(dc, background.asCOLORREF());
    return brush;
}

void drawTextEntryFrame(const Widget& widget, HDC dc, const RECT& rect, const RECT& client, bool widerBands) {
    if (dc == nullptr) return;
    const zel::aip::Color background = textEntryBackground(widget);
    const double scale = widget.uiScale(widget.window());
    // Truncated to whole pixels: at scale 1.5 the band is 4 pixels (from 4.5), and a text field at
    // scale 2.5 gets 10.
    const LONG band = static_cast<LONG>((widerBands && scale > 2.01 ? 4.0 : 3.0) * scale);
    zel::aip::Color theme[4];
    buttonThemeColors(themeContext(widget), kFramedState, theme);

    const LONG ring = linePixels(scale);
    const RECT inner = shrunk(rect, ring);
    frameRings(dc, inner, theme[1], ring);
    const RECT bands = shrunk(inner, ring);
    HBRUSH fill = CreateSolidBrush(background.asCOLORREF());
    // Each band is clipped at the client edge on its side, so the top band ends at client.top even
    // when the band is wider than the margin.
    const RECT sides[] = {{bands.left, bands.top, bands.right, std::min(bands.top + band, client.top)},
                          {bands.left, std::max(bands.bottom - band, client.bottom), bands.right, bands.bottom},
                          {bands.left, bands.top, std::min(bands.left + band, client.left), bands.bottom},
                          {std::max(bands.right - band, client.right), bands.top, bands.right, bands.bottom}};
    for (const RECT& side : sides) FillRect(dc, &side, fill);
    DeleteObject(fill);
    // The outer ring is drawn after the bands. The focus ring is drawn last, over the inner ring,
    // and always takes the panel context's focus colour, in dialogs too.
    frameRings(dc, rect, theme[0], ring);
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (widget.hasFocus() && app != nullptr) frameRings(dc, inner, app->uiThemeColor(kPanelContext, kFocusRole), ring);
}

}  // namespace zel::pui

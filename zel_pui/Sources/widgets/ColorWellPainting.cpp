// How a colour well paints: a one-pixel frame (gray while disabled, the theme's focus
// colour while focused, else black) around the colour, or around a white field with a red
// slash for no colour.
#include "aip/Illustrator.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ColorWell.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/WinMfcColorWell.h"

namespace zel::pui {

namespace {

using zel::aip::Color;

// The slash of no colour: three one-pixel lines from the upper right to the lower left.
void paintNoColor(HDC dc, const RECT& r, bool enabled) {
    fillRect(dc, r, Color(RGB(255, 255, 255)));
    HPEN pen = CreatePen(PS_SOLID, 1, enabled ? RGB(255, 0, 17) : RGB(255, 127, 142));
    HGDIOBJ old = SelectObject(dc, pen);
    const POINT lines[3][2] = {{{r.right - 1, r.top}, {r.left - 1, r.bottom}},
                               {{r.right - 2, r.top}, {r.left - 1, r.bottom - 1}},
                               {{r.right - 1, r.top + 1}, {r.left, r.bottom}}};
    for (const auto& line : lines) {
        MoveToEx(dc, line[0].x, line[0].y, nullptr);
        LineTo(dc, line[1].x, line[1].y);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void WinMfcColorWell::DrawItem(LPDRAWITEMSTRUCT item) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (well_ == nullptr || well_->window() == nullptr || item == nullptr || app == nullptr) return;
    const bool enabled = well_->enabled();
    const Color focus = app->uiThemeColor(themeContextOf(well_->window()), 70);
    const Color edge = !enabled ? Color(RGB(128, 128, 128)) : well_->hasFocus() ? focus : Color(RGB(0, 0, 0));
    fillRect(item->hDC, item->rcItem, edge);
    const RECT inner = shrunkByOne(item->rcItem);
    const zel::aip::ArtColor color = well_->color();
    if (color.colorType() == zel::aip::ArtColor::NoneColorType) {
        paintNoColor(item->hDC, inner, enabled);
        return;
    }
    Color swatch(static_cast<COLORREF>(color.packedRGB()));
    if (!enabled) swatch.lighten(0.25);
    fillRect(item->hDC, inner, swatch);
}

}  // namespace zel::pui

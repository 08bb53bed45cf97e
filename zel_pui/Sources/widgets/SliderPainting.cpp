// How a slider looks: the theme background, a grey track three points high through the
// middle and a round thumb, a ring in the mark colour around a disc of the background, at
// the value's place along the track. The trackbar's custom-draw record, which only comes
// when something sends it (the slider paints itself), is answered with the same parts
// drawn in the toggle colours.
#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/Slider.h"
#include "zel_pui/Sources/widgets/WinMfcSlider.h"

namespace zel::pui {

namespace {

using zel::aip::Color;
using Gdiplus::REAL;

LONG px(double value) { return static_cast<LONG>(geo::roundHalfAwayFromZero(value)); }

REAL real(double value) { return static_cast<REAL>(value); }

void fillCircle(Gdiplus::Graphics& graphics, const Color& color, double x, double y, double across) {
    Gdiplus::SolidBrush brush(gdipColor(color));
    graphics.FillEllipse(&brush, real(x), real(y), real(across), real(across));
}

// The toggle colours' state: 3 focused, 1 disabled, 0 otherwise.
int toggleState(Slider& slider) {
    if (slider.hasFocus()) return 3;
    return slider.enabled() ? 0 : 1;
}

// The post-paint stage: background, framed track and the thumb's disc over the trackbar's thumb.
void drawOverTrackbar(Slider& slider, CSliderCtrl& control, HDC dc, zel::aip::Illustrator& app) {
    const int context = themeContextOf(slider.window());
    Color colors[5];
    toggleThemeColors(context, toggleState(slider), colors);
    const double s = slider.uiScale(slider.window());
    RECT clip{};
    GetClipBox(dc, &clip);
    fillRect(dc, clip, app.uiThemeColor(context, 10));
    const RECT track{clip.left + px(10 * s), clip.top + px(8 * s), clip.right - px(10 * s), clip.top + px(11 * s)};
    frameRect(dc, track, colors[0]);
    fillRect(dc, shrunkByOne(track), colors[1]);
    RECT thumb{};
    control.GetThumbRect(&thumb);
    const LONG cx = thumb.left + (thumb.right - thumb.left) / 2;
    Gdiplus::Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    fillCircle(graphics, colors[3], cx - 7 * s, 2 * s, 14 * s);
}

}  // namespace

void paintSlider(Slider& slider, HWND control) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (app != nullptr) {
        const double s = slider.uiScale(slider.window());
        const auto size = slider.frame().size;
        const double w = s * size.width;
        const double h = s * size.height;
        const Color background = app->uiThemeColor(themeContextOf(slider.window()), 10);
        const HDC dc = GetWindowDC(control);
        fillRect(dc, RECT{0, 0, px(w), px(h)}, background);
        const Color track = app->isDarkTheme() ? Color(0.45, 0.45, 0.45, 1.0) : Color(0.56, 0.56, 0.56, 1.0);
        fillRect(dc, RECT{0, px(h / 2 - 2 * s), px(w), px(h / 2 + s)}, track);
        const double x = static_cast<double>(px((w - 12 * s) * slider.value()));
        const double y = h / 2 - 6 * s;
        {
            Gdiplus::Graphics graphics(dc);
            graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
            fillCircle(graphics, markColor(*app, slider.hasFocus()), x, y, 12 * s);
            fillCircle(graphics, background, x + 2 * s, y + 2 * s, 8 * s);
        }
        ReleaseDC(control, dc);
    }
    ValidateRect(control, nullptr);
}

LRESULT customDrawSlider(Slider& slider, CSliderCtrl& control, const NMCUSTOMDRAW& record) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (slider.window() == nullptr || app == nullptr) return CDRF_DODEFAULT;
    switch (record.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPREPAINT:
    case CDDS_ITEMPOSTPAINT:
        switch (record.dwItemSpec) {
        case TBCD_TICS:
        case TBCD_THUMB:
        case TBCD_CHANNEL: return CDRF_SKIPDEFAULT;
        default: return CDRF_DODEFAULT;
        }
    case CDDS_POSTPAINT:
        drawOverTrackbar(slider, control, record.hdc, *app);
        return CDRF_SKIPDEFAULT;
    default: return CDRF_DODEFAULT;  // the erase stages
    }
}

}  // namespace zel::pui

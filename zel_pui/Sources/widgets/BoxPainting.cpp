// How the box control paints, all in its erase step: a divider is one dark line (a dark and
// a light one side by side when it is at least 2 points thick); a box is a double frame whose
// top lines its title interrupts on the background colour.
#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Box.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"

namespace zel::pui {

namespace {

using zel::aip::Color;

void polyline(HDC dc, const POINT* points, int count, const Color& color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color.asCOLORREF());
    HGDIOBJ previous = SelectObject(dc, pen);
    Polyline(dc, points, count);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

LONG scaled(double points, double scale) { return static_cast<LONG>(geo::roundHalfAwayFromZero(points * scale)); }

void paintDivider(HDC dc, const Box& box, const RECT& clip, double s, const Color& dark, const Color& light) {
    const zel::aip::Rect frame = box.frame();
    const bool horizontal = box.isHorizontal();
    const bool thin = (horizontal ? frame.size.height : frame.size.width) < 2.0;
    const LONG w = linePixels(s);
    for (LONG k = 0; k < (thin ? w : 2 * w); ++k) {
        POINT line[2] = {{clip.left, clip.top},
                         horizontal ? POINT{clip.right, clip.top} : POINT{clip.left, clip.bottom}};
        for (POINT& p : line) (horizontal ? p.y : p.x) += k;
        polyline(dc, line, 2, k < w ? dark : light);
    }
}

void paintFrame(HDC dc, Box& box, const RECT& clip, double s, const Color& dark, const Color& light) {
    const LONG t = clip.top + scaled(6, s);
    const LONG r = clip.right - scaled(1, s);
    const LONG b = clip.bottom - scaled(1, s);
    const LONG w = linePixels(s);
    // The light outline, and the dark one beside it: inside at the left, right and bottom,
    // above at the top; each as many pixels thick as the lines are.
    for (LONG k = 0; k < w; ++k) {
        const LONG left = clip.left + k;
        POINT outline[5] = {{left, t + k}, {r + k, t + k}, {r + k, b + k}, {left, b + k}, {left, t + k}};
        polyline(dc, outline, 5, light);
        for (POINT& p : outline) {
            p.x += p.x == left ? w : -w;
            p.y -= w;
        }
        polyline(dc, outline, 5, dark);
    }

    LOGFONTW face{};
    face.lfHeight = -MulDiv(static_cast<int>(box.fontSize()), scaledDpi(dc), 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    wcscpy(face.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&face);
    HGDIOBJ previous = SelectObject(dc, font);
    const CStringW title = zel::plat::utf8ToUtf16(box.text());
    RECT titleRect{clip.left + scaled(5, s), t - scaled(6, s), r - scaled(5, s), t + scaled(4, s)};
    DrawTextW(dc, title, -1, &titleRect, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    titleRect.right += scaled(4, s);
    // Opaque: the title's background breaks the top lines.
    DrawTextW(dc, title, -1, &titleRect, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    SelectObject(dc, previous);
    DeleteObject(font);
}

}  // namespace

BOOL WinMfcBox::OnEraseBkgnd(CDC* cdc) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (box_ == nullptr || cdc == nullptr || app == nullptr) return TRUE;
    HDC dc = cdc->GetSafeHdc();
    Window* window = box_->window();
    const int context = themeContextOf(window);
    const double s = box_->uiScale(window);
    RECT clip{};
    GetClipBox(dc, &clip);
    Color colors[4];
    boxThemeColors(context, colors);
    if (!::IsWindowEnabled(m_hWnd)) colors[1] = app->uiThemeColor(context, 30);
    const COLORREF previousText = SetTextColor(dc, colors[1].asCOLORREF());
    const COLORREF previousBack = SetBkColor(dc, colors[0].asCOLORREF());
    if (box_->isDivider()) {
        paintDivider(dc, *box_, clip, s, colors[2], colors[3]);
    } else {
        paintFrame(dc, *box_, clip, s, colors[2], colors[3]);
    }
    SetTextColor(dc, previousText);
    SetBkColor(dc, previousBack);
    return TRUE;
}

}  // namespace zel::pui

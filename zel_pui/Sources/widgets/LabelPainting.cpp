// How the two label controls paint: the background in the theme's colours (lighter while
// hovered with the highlight on), the optional shape, then the text (underlined while a
// panel is linked) or the centred picture, veiled while disabled.
#include "aip/Illustrator.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/RoundedRectPath.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/WinMfcLabels.h"

namespace zel::pui {

namespace {

using zel::aip::Color;

struct Paint {
    HDC dc;
    RECT rc;
    int context;
    bool dark;
    Color bg;
};

// False when there is nothing to paint: no label, or a label outside a window.
bool startPaint(const Label* label, LPDRAWITEMSTRUCT item, Paint& paint) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (label == nullptr || label->window() == nullptr || item == nullptr || app == nullptr) return false;
    paint.dc = item->hDC;
    paint.rc = item->rcItem;
    paint.context = themeContextOf(label->window());
    paint.dark = app->isDarkTheme();
    paint.bg = app->uiThemeColor(paint.context, 10);
    return true;
}

void lightenForHover(Paint& paint) { paint.bg.lighten(paint.dark ? 0.3 : 0.2); }

// The shape behind the text in the style colour of the theme.
void paintShape(Label& label, const Paint& paint, RECT r) {
    Color light, dark;
    label.styleColors(light, dark);
    const Color& shape = paint.dark ? dark : light;
    const std::int32_t style = label.style();
    if (style == Label::kFilledRect) {
        fillRect(paint.dc, r, shape);
        return;
    }
    if (style != Label::kRoundedRect && style != Label::kPill) return;
    r.bottom -= 1;
    const double height = r.bottom - r.top;
    const double radius = height * (style == Label::kRoundedRect ? 0.25 : 0.5);
    Gdiplus::Graphics graphics(paint.dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
    PathWrapper wrapper{path.native()};
    roundedRectPath(wrapper, zel::aip::Rect(r), radius);
    path.CloseFigure();
    Gdiplus::SolidBrush brush(gdipColor(shape));
    graphics.FillPath(&brush, &path);
}

UINT alignment(std::int32_t justification) {
    switch (justification) {
        case TextWidget::kCentre: return DT_CENTER;
        case TextWidget::kRight: return DT_RIGHT;
        default: return DT_LEFT;
    }
}

// A 1-pixel line under the measured text, from its left edge, with the end pixel set.
void underline(HDC dc, const RECT& calc, const Color& color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color.asCOLORREF());
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, calc.left, calc.bottom, nullptr);
    LineTo(dc, calc.right, calc.bottom);
    SetPixel(dc, calc.right, calc.bottom, color.asCOLORREF());
    SelectObject(dc, previous);
    DeleteObject(pen);
}

}  // namespace

void WinMfcTextLabel::DrawItem(LPDRAWITEMSTRUCT item) {
    Label* owner = label();
    Paint paint{};
    if (!startPaint(owner, item, paint)) return;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    Color text = app->uiThemeColor(paint.context, ::IsWindowEnabled(m_hWnd) ? 20 : 30);
    Color light, dark;
    if (owner->textColors(light, dark)) text = paint.dark ? dark : light;
    const bool hovered = owner->mouseInside() && owner->hoverHighlight();
    RECT r = paint.rc;
    if (owner->style() == Label::kNoShape && hovered) {
        fillRect(paint.dc, r, app->uiThemeColor(kPanelContext, 80));
        r = shrunkByOne(r);
    }
    if (hovered) lightenForHover(paint);
    fillRect(paint.dc, r, paint.bg);
    paintShape(*owner, paint, r);

    const int previousMode = SetBkMode(paint.dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(paint.dc, text.asCOLORREF());
    const CStringW caption = zel::plat::utf8ToUtf16(owner->text());
    const UINT align = alignment(owner->justification());
    RECT calc = paint.rc;
    DrawTextW(paint.dc, caption, -1, &calc, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE | align);
    RECT rc = paint.rc;
    // Text wider than the control wraps from the top rather than being centred; so does text
    // with line ends of its own, which a single line would run together.
    const bool oneLine = calc.right <= rc.right && owner->text().find_first_of("\r\n") == std::string::npos;
    const UINT layout = oneLine ? DT_SINGLELINE | DT_VCENTER : DT_WORDBREAK;
    DrawTextW(paint.dc, caption, -1, &rc, DT_NOPREFIX | align | layout);
    if (owner->linkedPanel() != nullptr) underline(paint.dc, calc, text);
    SetTextColor(paint.dc, previousColor);
    SetBkMode(paint.dc, previousMode);
}

void WinMfcImageLabel::DrawItem(LPDRAWITEMSTRUCT item) {
    Label* owner = label();
    Paint paint{};
    if (!startPaint(owner, item, paint)) return;
    RECT r = paint.rc;
    const bool hovered = owner->mouseInside() && owner->hoverHighlight();
    if (hovered) {
        fillRect(paint.dc, r, zel::aip::Illustrator::instance()->uiThemeColor(paint.context, 80));
        r = shrunkByOne(r);
        lightenForHover(paint);
    }
    fillRect(paint.dc, r, paint.bg);
    const double scale = owner->uiScale(owner->window());
    Gdiplus::Graphics graphics(paint.dc);
    if (owner->enabled()) {
        Picture picture;
        if (choosePicture(*owner, owner->mouseInside() && owner->hasRolloverImage(), paint.rc, paint.dark, scale,
                          paint.bg, picture))
            graphics.DrawImage(picture.bitmap, picture.x, picture.y, picture.w, picture.h);
        return;
    }
    // The veil is drawn over the normal picture, rendered on the colour under the veil.
    Picture picture;
    if (choosePicture(*owner, false, paint.rc, paint.dark, scale, paint.bg, picture))
        drawVeiled(graphics, picture, paint.bg, paint.dark);
}

}  // namespace zel::pui

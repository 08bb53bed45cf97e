// How the two button controls paint: the three rings and the face in the theme's button
// colours, then the centred caption, or the picture (veiled while disabled).
#include <algorithm>

#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

namespace {

using zel::aip::Color;

void fill(HDC dc, const RECT& rect, const Color& color) {
    HBRUSH brush = CreateSolidBrush(color.asCOLORREF());
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void frame(HDC dc, const RECT& rect, const Color& color) {
    HBRUSH brush = CreateSolidBrush(color.asCOLORREF());
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

RECT shrunk(RECT rect) {
    return RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

// The colours and context a paint of this button uses.
struct Paint {
    HDC dc;
    RECT rc;
    int context;
    Color bg;
    Color focus;
};

// Null when there is nothing to paint: no button, or a button outside a window.
bool startPaint(const Button* button, LPDRAWITEMSTRUCT item, Paint& paint) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (button == nullptr || button->window() == nullptr || item == nullptr || app == nullptr) return false;
    const std::int32_t windowType = button->window()->type();
    paint.dc = item->hDC;
    paint.rc = item->rcItem;
    paint.context = windowType == kModalDialogWindow || windowType == kFloatingDialogWindow ? kDialogContext
                                                                                            : kPanelContext;
    paint.bg = app->uiThemeColor(paint.context, 10);
    paint.focus = app->uiThemeColor(paint.context, 70);
    return true;
}

// The outer ring marks a default button and the focus; the face colour is c3.
void paintRings(Button& button, const Paint& paint, int state, Color& face) {
    Color colors[4];
    buttonThemeColors(paint.context, state, colors);
    const bool focused = button.hasFocus();
    const Color& outer = button.style() == Button::DefaultStyle ? (focused ? paint.focus : colors[1]) : colors[0];
    RECT rc = paint.rc;
    frame(paint.dc, rc, outer);
    rc = shrunk(rc);
    frame(paint.dc, rc, focused ? paint.focus : colors[1]);
    rc = shrunk(rc);
    frame(paint.dc, rc, colors[2]);
    rc = shrunk(rc);
    fill(paint.dc, rc, colors[3]);
    face = colors[3];
}

BYTE channel(double value) { return static_cast<BYTE>(geo::roundHalfAwayFromZero(std::clamp(value, 0.0, 1.0) * 255)); }

Gdiplus::Color argb(const Color& color, BYTE alpha = 255) {
    return Gdiplus::Color(alpha, channel(color.red), channel(color.green), channel(color.blue));
}

// The picture for the theme and hover state, with its drawn rectangle centred in rc.
struct Picture {
    Gdiplus::Bitmap* bitmap = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
};

bool choosePicture(Button& button, const RECT& rc, bool dark, double scale, const Color& background,
                   Picture& picture) {
    const bool rollover = button.mouseInside() && button.hasRolloverImage();
    CGdiPlusBitmap* holder = nullptr;
    double factor = 1.0;
    const bool found = dark ? (rollover ? button.darkRolloverImage(scale, holder, factor, &background)
                                        : button.darkImage(scale, holder, factor, &background))
                            : (rollover ? button.lightRolloverImage(scale, holder, factor, &background)
                                        : button.lightImage(scale, holder, factor, &background));
    if (!found || holder == nullptr || holder->bitmap == nullptr) return false;
    picture.bitmap = holder->bitmap;
    picture.w = static_cast<int>(geo::roundHalfAwayFromZero(picture.bitmap->GetWidth() * scale / factor));
    picture.h = static_cast<int>(geo::roundHalfAwayFromZero(picture.bitmap->GetHeight() * scale / factor));
    picture.x = (rc.right - rc.left - picture.w) / 2;
    picture.y = (rc.bottom - rc.top - picture.h) / 2;
    return true;
}

// The picture faded 40 % toward black (dark theme) or white (light theme), over an under
// colour chosen so that where the picture is transparent the result is exactly bg.
void drawVeiled(Gdiplus::Graphics& graphics, const Picture& picture, const Color& bg, bool dark) {
    if (picture.w <= 0 || picture.h <= 0) return;
    constexpr double a = 0.4;
    const double veil = dark ? 0.0 : 1.0;
    // Clamped: a dark theme with a light bg (or the reverse) has no exact under colour.
    const Color under((bg.red - veil * a) / (1 - a), (bg.green - veil * a) / (1 - a), (bg.blue - veil * a) / (1 - a),
                      1.0);
    Gdiplus::Bitmap veiled(picture.w, picture.h, Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics inner(&veiled);
        inner.Clear(Gdiplus::Color(0x00FFFFFF));
        inner.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
        Gdiplus::SolidBrush underBrush(argb(under));
        inner.FillRectangle(&underBrush, 0.0f, 0.0f, static_cast<Gdiplus::REAL>(picture.w),
                            static_cast<Gdiplus::REAL>(picture.h));
        inner.DrawImage(picture.bitmap, 0, 0, picture.w, picture.h);
        Gdiplus::SolidBrush veilBrush(argb(Color(veil, veil, veil, 1.0), 102));
        inner.FillRectangle(&veilBrush, 0.0f, 0.0f, static_cast<Gdiplus::REAL>(picture.w),
                            static_cast<Gdiplus::REAL>(picture.h));
    }
    graphics.DrawImage(&veiled, picture.x, picture.y, picture.w, picture.h);
}

}  // namespace

void WinMfcTextButton::DrawItem(LPDRAWITEMSTRUCT item) {
    Paint paint{};
    Button* owner = button();
    if (!startPaint(owner, item, paint)) return;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const Color text = app->uiThemeColor(paint.context, ::IsWindowEnabled(m_hWnd) ? 20 : 30);
    const int state = !owner->enabled() ? 1 : owner->mouseInside() ? 3 : 2;
    fill(paint.dc, paint.rc, paint.bg);
    Color face;
    paintRings(*owner, paint, state, face);
    const int previousMode = SetBkMode(paint.dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(paint.dc, text.asCOLORREF());
    const CStringW caption = zel::plat::utf8ToUtf16(owner->text());
    RECT rc = paint.rc;
    DrawTextW(paint.dc, caption, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(paint.dc, previousColor);
    SetBkMode(paint.dc, previousMode);
}

void WinMfcImageButton::DrawItem(LPDRAWITEMSTRUCT item) {
    Paint paint{};
    Button* owner = button();
    if (!startPaint(owner, item, paint) || !owner->hasImage()) return;
    const bool dark = zel::aip::Illustrator::instance()->isDarkTheme();
    const double scale = owner->uiScale(owner->window());
    Gdiplus::Graphics graphics(paint.dc);
    Picture picture;
    if (owner->enabled()) {
        const bool highlight = owner->imageIDs().hoverHighlight != 0 || owner->svgIDs().hoverHighlight != 0;
        const int state = owner->mouseInside() && highlight ? 3 : 2;
        const int previousMode = SetBkMode(paint.dc, TRANSPARENT);
        Color face;
        paintRings(*owner, paint, state, face);
        if (choosePicture(*owner, paint.rc, dark, scale, face, picture))
            graphics.DrawImage(picture.bitmap, picture.x, picture.y, picture.w, picture.h);
        SetBkMode(paint.dc, previousMode);
        return;
    }
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    fill(paint.dc, paint.rc, app->uiThemeColor(paint.context, 80));
    fill(paint.dc, shrunk(paint.rc), paint.bg);
    if (choosePicture(*owner, paint.rc, dark, scale, paint.bg, picture)) drawVeiled(graphics, picture, paint.bg, dark);
}

}  // namespace zel::pui

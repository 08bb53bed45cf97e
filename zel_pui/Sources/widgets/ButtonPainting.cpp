// How the two button controls paint: the three rings and the face in the theme's button
// colours, then the centred caption, or the picture (veiled while disabled).
#include "aip/Illustrator.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

namespace {

using zel::aip::Color;

// The colours and context a paint of this button uses.
struct Paint {
    // Filled by startPaint from the draw item and the window's theme context; bg and focus are
    // read once per paint, so every ring and fill in that paint uses the same values.
    HDC dc;
    RECT rc;
    int context;
    Color bg;
    Color focus;
};

// Null when there is nothing to paint: no button, or a button outside a window.
bool startPaint(const Button* button, LPDRAWITEMSTRUCT item, Paint& paint) {
    // Fails before writing to paint when the button, its window, the draw item or the application
    // instance is missing, so callers return without drawing.
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (button == nullptr || button->window() == nullptr || item == nullptr || app == nullptr) return false;
    paint.dc = item->hDC;
    paint.rc = item->rcItem;
    // The context is computed once and reused for every theme colour this paint asks for.
    paint.context = themeContextOf(button->window());
    paint.bg = app->uiThemeColor(paint.context, 10);
    paint.focus = app->uiThemeColor(paint.context, 70);
    return true;
}

// The outer ring marks a default button and the focus; the face colour is c3.
void paintRings(Button& button, const Paint& paint, int state, Color& face) {
    // buttonThemeColors fills four colours for the state: indices 0 to 2 frame the rings from
    // outer to inner, and 3 is the face.
    Color colors[4];
    buttonThemeColors(paint.context, state, colors);
    const bool focused = button.hasFocus();
    // A default-style button's outer ring is the focus colour while focused, else colors[1]; every
    // other style uses colors[0] whether focused or not.
    const Color& outer = button.style() == Button::DefaultStyle ? (focused ? paint.focus : colors[1]) : colors[0];
    // One ring width, scaled from the window's UI scale, is used for all three rings.
    const LONG width = linePixels(button.uiScale(button.window()));
    // Each frameRings call returns the rectangle the next ring frames, so the rings nest inward
    // and the face fills what is left.
    RECT rc = frameRings(paint.dc, paint.rc, outer, width);
    rc = frameRings(paint.dc, rc, focused ? paint.focus : colors[1], width);
    rc = frameRings(paint.dc, rc, colors[2], width);
    fillRect(paint.dc, rc, colors[3]);
    // The face colour goes back to the caller so a picture can be blended against it.
    face = colors[3];
}

}  // namespace

// Draws a text button in fixed order: background over the whole item, the three rings and face,
// then the caption over the full item rectangle, which is not inset by the rings.
void WinMfcTextButton::DrawItem(LPDRAWITEMSTRUCT item) {
    Paint paint{};
    Button* owner = button();
    if (!startPaint(owner, item, paint)) return;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // The text colour follows the HWND's enabled flag, while the ring state below follows the
    // widget's own enabled() value.
    const Color text = app->uiThemeColor(paint.context, ::IsWindowEnabled(m_hWnd) ? 20 : 30);
    // State 1 when disabled, 3 when enabled with the mouse inside, 2 otherwise; e.g. enabled and
    // not hovered gives 2.
    const int state = !owner->enabled() ? 1 : owner->mouseInside() ? 3 : 2;
    fillRect(paint.dc, paint.rc, paint.bg);
    Color face;
    paintRings(*owner, paint, state, face);
    // The transparent mode keeps the caption from painting a box over the face; this mode and the
    // text colour are restored afterwards, leaving the DC as it was handed in.
    const int previousMode = SetBkMode(paint.dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(paint.dc, text.asCOLORREF());
    const CStringW caption = zel::plat::utf8ToUtf16(owner->text());
    RECT rc = paint.rc;
    // Length -1 measures the null-terminated caption; DT_NOPREFIX shows '&' literally instead of
    // underlining the next character.
    DrawTextW(paint.dc, caption, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(paint.dc, previousColor);
    SetBkMode(paint.dc, previousMode);
}

void WinMfcImageButton::DrawItem(LPDRAWITEMSTRUCT item) {
    Paint paint{};
    Button* owner = button();
    // Without an image nothing is painted at all, not even the background.
    if (!startPaint(owner, item, paint) || !owner->hasImage()) return;
    const bool dark = zel::aip::Illustrator::instance()->isDarkTheme();
    const double scale = owner->uiScale(owner->window());
    Gdiplus::Graphics graphics(paint.dc);
    Picture picture;
    if (owner->enabled()) {
        // The hover state 3 is used only when the image or SVG ids set a hover highlight;
        // otherwise a hovered button paints as state 2.
        const bool highlight = owner->imageIDs().hoverHighlight != 0 || owner->svgIDs().hoverHighlight != 0;
        const int state = owner->mouseInside() && highlight ? 3 : 2;
        const int previousMode = SetBkMode(paint.dc, TRANSPARENT);
        Color face;
        paintRings(*owner, paint, state, face);
        // The rollover picture is chosen only while the mouse is inside and one exists, and it is
        // blended against the face just painted.
        if (choosePicture(*owner, owner->mouseInside() && owner->hasRolloverImage(), paint.rc, dark, scale, face, picture))
            graphics.DrawImage(picture.bitmap, picture.x, picture.y, picture.w, picture.h);
        SetBkMode(paint.dc, previousMode);
        return;
    }
    // The disabled path has no rings: a one-pixel frame in theme colour 80, the background inside
    // it, then the picture veiled against that background.
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    fillRect(paint.dc, paint.rc, app->uiThemeColor(paint.context, 80));
    fillRect(paint.dc, shrunkByOne(paint.rc), paint.bg);
    if (choosePicture(*owner, owner->mouseInside() && owner->hasRolloverImage(), paint.rc, dark, scale, paint.bg, picture)) drawVeiled(graphics, picture, paint.bg, dark);
}

}  // namespace zel::pui

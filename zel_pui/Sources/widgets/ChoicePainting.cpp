// How check boxes and radio buttons paint: the theme background, a box or circle with its
// mark drawn anti-aliased with GDI+, and the caption 18 points in; or, for an image radio
// button, the picture on a face shaded for checked.
#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/RoundedRectPath.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/ChoiceControls.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/RadioButton.h"

namespace zel::pui {

namespace {

using zel::aip::Color;
using Gdiplus::REAL;

// The theme context of the window the widget sits in.
int contextOf(const Widget& widget) {
    return themeContextOf(widget.window());
}

// What a box or circle control paints with; false when there is nothing to paint.
struct ChoicePaint {
    HDC dc = nullptr;
    RECT rc{};
    Color bg;
    Color text;
    Color mark;
    // The UI scale; every box, circle and caption offset is multiplied by it.
    double s = 1.0;
};

// Fails before touching paint when the widget, its window, the draw item or the application
// instance is missing; on success it has already filled the whole item with the background, so
// callers start on a cleared rectangle.
bool startChoicePaint(Widget* widget, HWND control, LPDRAWITEMSTRUCT item, ChoicePaint& paint) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (widget == nullptr || widget->window() == nullptr || item == nullptr || app == nullptr) return false;
    const int context = contextOf(*widget);
    paint.dc = item->hDC;
    paint.rc = item->rcItem;
    paint.bg = app->uiThemeColor(context, 10);
    // The caption colour follows the control's HWND enabled flag, and the mark colour follows
    // whether the widget has focus.
    paint.text = app->uiThemeColor(context, ::IsWindowEnabled(control) ? 20 : 30);
    paint.s = widget->uiScale(widget->window());
    paint.mark = markColor(*app, widget->hasFocus());
    fillRect(paint.dc, paint.rc, paint.bg);
    return true;
}

void drawCaption(const ChoicePaint& paint, const std::string& caption) {
    // The caption starts 18·s in and its bottom grows by s, both rounded; e.g. s = 1.5 gives a
    // 27-pixel inset and 2 extra pixels.
    RECT rc{static_cast<LONG>(paint.rc.left + geo::roundHalfAwayFromZero(18 * paint.s)), paint.rc.top, paint.rc.right,
            static_cast<LONG>(paint.rc.bottom + geo::roundHalfAwayFromZero(paint.s))};
    const int previousMode = SetBkMode(paint.dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(paint.dc, paint.text.asCOLORREF());
    const CStringW text = zel::plat::utf8ToUtf16(caption);
    DrawTextW(paint.dc, text, -1, &rc, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(paint.dc, previousColor);
    SetBkMode(paint.dc, previousMode);
}

// Rounds to whole pixels so the tick's corners land on pixel positions.
REAL rounded(double value) { return static_cast<REAL>(geo::roundHalfAwayFromZero(value)); }

void paintBox(Gdiplus::Graphics& graphics, const ChoicePaint& paint, std::int32_t state) {
    const double s = paint.s;
    // At scale 1 the box is 12 by 12 at (2, 4) with corner radius 2.
    const double bx = 2 * s, by = 4 * s, bw = 12 * s, bh = 12 * s, r = 2 * s;
    const Gdiplus::Color mark = gdipColor(paint.mark);
    const Gdiplus::Color bg = gdipColor(paint.bg);
    // Checked and mixed fill the box in the mark colour and draw their mark on it in the
    // background colour with a 2·s pen.
    if (state == 1 || state == -1) {
        Gdiplus::GraphicsPath box(Gdiplus::FillModeWinding);
        PathWrapper wrapper{box.native()};
        roundedRectPath(wrapper, zel::aip::Rect(bx, by, bw, bh), r);
        box.CloseFigure();
        Gdiplus::SolidBrush brush(mark);
        graphics.FillPath(&brush, &box);
        Gdiplus::Pen pen(bg, static_cast<REAL>(2 * s));
        if (state == 1) {
            // At s = 1 the tick's points are (4.4, 10.2), (6.8, 12.6) and (11.6, 7.8), rounded to
            // (4, 10), (7, 13) and (12, 8).
            const REAL x1 = rounded(bx + bw / 5), y1 = rounded(by + 3 * bh / 5 - s);
            const REAL x2 = rounded(bx + 2 * bw / 5), y2 = rounded(by + 4 * bh / 5 - s);
            const REAL x3 = rounded(bx + 4 * bw / 5), y3 = rounded(by + 2 * bh / 5 - s);
            Gdiplus::GraphicsPath tick(Gdiplus::FillModeWinding);
            // Each Bezier's control points equal its ends, so the path is two straight joined
            // segments.
            tick.AddBezier(x1, y1, x1, y1, x2, y2, x2, y2);
            tick.AddBezier(x2, y2, x2, y2, x3, y3, x3, y3);
            graphics.DrawPath(&pen, &tick);
        } else {
            // The mixed bar is not rounded: at s = 1 it runs from x 4.4 to 11.6 at y 10.
            graphics.DrawLine(&pen, static_cast<REAL>(bx + bw / 5), static_cast<REAL>(by + bh / 2),
                              static_cast<REAL>(bx + 4 * bw / 5), static_cast<REAL>(by + bh / 2));
        }
    } else if (state == 0) {
        // Unchecked draws only an outline inset by one pixel with an s-wide pen; any other state
        // draws no box, leaving the background.
        Gdiplus::GraphicsPath box(Gdiplus::FillModeWinding);
        PathWrapper wrapper{box.native()};
        roundedRectPath(wrapper, zel::aip::Rect(bx + 1, by + 1, bw - 2, bh - 2), r);
        box.CloseFigure();
        Gdiplus::Pen pen(mark, static_cast<REAL>(s));
        graphics.DrawPath(&pen, &box);
    }
}

void paintCircle(Gdiplus::Graphics& graphics, const ChoicePaint& paint, std::int32_t state) {
    const double s = paint.s;
    // At scale 1 the circle is 12 across at (2, 5), one pixel lower than the box.
    const REAL cx = static_cast<REAL>(2 * s), cy = static_cast<REAL>(5 * s), cw = static_cast<REAL>(12 * s),
               ch = static_cast<REAL>(12 * s);
    const Gdiplus::Color mark = gdipColor(paint.mark);
    const Gdiplus::Color bg = gdipColor(paint.bg);
    if (state == 1 || state == -1) {
        Gdiplus::GraphicsPath circle(Gdiplus::FillModeWinding);
        circle.AddEllipse(cx, cy, cw, ch);
        Gdiplus::SolidBrush brush(mark);
        graphics.FillPath(&brush, &circle);
        if (state == 1) {
            // At s = 1 the dot is 4 across, leaving a 4-wide ring of mark colour around it.
            const REAL inset = static_cast<REAL>(4 * s);
            Gdiplus::GraphicsPath dot(Gdiplus::FillModeWinding);
            dot.AddEllipse(cx + inset, cy + inset, cw - 2 * inset, ch - 2 * inset);
            Gdiplus::SolidBrush inner(bg);
            graphics.FillPath(&inner, &dot);
        } else {
            // Mixed draws the same bar as the box, across the circle's middle.
            Gdiplus::GraphicsPath bar(Gdiplus::FillModeWinding);
            bar.AddLine(cx + cw / 5, cy + ch / 2, cx + 4 * cw / 5, cy + ch / 2);
            Gdiplus::Pen pen(bg, static_cast<REAL>(2 * s));
            graphics.DrawPath(&pen, &bar);
        }
    } else if (state == 0) {
        Gdiplus::GraphicsPath ring(Gdiplus::FillModeWinding);
        ring.AddEllipse(cx + 1, cy + 1, cw - 2, ch - 2);
        Gdiplus::Pen pen(mark, static_cast<REAL>(s));
        graphics.DrawPath(&pen, &ring);
    }
}

}  // namespace

void WinMfcCheckbox::DrawItem(LPDRAWITEMSTRUCT item) {
    ChoicePaint paint;
    if (!startChoicePaint(checkbox_, m_hWnd, item, paint)) return;
    {
        // The Graphics object lives only in this block, so it is destroyed and its drawing flushed
        // before the caption is drawn with GDI on the same DC.
        Gdiplus::Graphics graphics(paint.dc);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        paintBox(graphics, paint, checkbox_->state());
    }
    drawCaption(paint, checkbox_->text());
}

void WinMfcTextRadioButton::DrawItem(LPDRAWITEMSTRUCT item) {
    ChoicePaint paint;
    if (!startChoicePaint(radio_, m_hWnd, item, paint)) return;
    {
        Gdiplus::Graphics graphics(paint.dc);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        paintCircle(graphics, paint, radio_->state());
    }
    drawCaption(paint, radio_->text());
}

// Image radio buttons skip startChoicePaint: there is no caption, and the background is painted
// only where the state calls for it.
void WinMfcImageRadioButton::DrawItem(LPDRAWITEMSTRUCT item) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (radio_ == nullptr || radio_->window() == nullptr || item == nullptr || app == nullptr) return;
    const HDC dc = item->hDC;
    const RECT rc = item->rcItem;
    const bool dark = app->isDarkTheme();
    const int context = contextOf(*radio_);
    const Color bg = app->uiThemeColor(context, 10);
    const double s = radio_->uiScale(radio_->window());
    const bool hovering = radio_->mouseInside();
    // State 1 when disabled, 4 when checked, 3 when hovered, 2 otherwise; checked wins over hover,
    // so a checked, hovered button gets 4.
    const int colorState = !radio_->enabled() ? 1 : radio_->state() == 1 ? 4 : hovering ? 3 : 2;
    Color colors[4];
    buttonThemeColors(context, colorState, colors);
    // The rollover picture only when the theme's 1x rollover PNG id is set.
    const PNGImageIDs ids = radio_->imageIDs();
    const std::size_t rolloverFirst = dark ? 15 : 10;
    const bool rollover = hovering && ids.ids[rolloverFirst] != 0;
    Gdiplus::Graphics graphics(dc);
    Picture picture;
    // The picture is chosen before painting, blended against the background when disabled and
    // against the face otherwise.
    const bool drawn = choosePicture(*radio_, rollover, rc, dark, s, colorState == 1 ? bg : colors[3], picture);
    // The disabled path has no face or rings: a one-pixel frame in theme colour 80, the background
    // inside it and the picture veiled.
    if (colorState == 1) {
        fillRect(dc, rc, app->uiThemeColor(context, 80));
        fillRect(dc, shrunkByOne(rc), bg);
        if (drawn) drawVeiled(graphics, picture, bg, dark);
        return;
    }
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    // The face fills all but the outer three pixels, which the rings cover; the picture goes on
    // before the rings, so the rings lie over any overhang.
    fillRect(dc, RECT{rc.left + 3, rc.top + 3, rc.right - 3, rc.bottom - 3}, colors[3]);
    if (drawn) graphics.DrawImage(picture.bitmap, picture.x, picture.y, picture.w, picture.h);
    RECT ring = rc;
    // One pixel per ring, colors[0] outermost and colors[2] innermost.
    for (int i = 0; i < 3; ++i) {
        frameRect(dc, ring, colors[i]);
        ring = shrunkByOne(ring);
    }
    SetBkMode(dc, previousMode);
}

}  // namespace zel::pui

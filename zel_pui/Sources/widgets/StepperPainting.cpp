#include "zel_pui/Sources/widgets/StepperPainting.h"

#include <gdiplus.h>

#include <cmath>

#include "aip/Illustrator.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/Stepper.h"

namespace zel::pui {

namespace {

using zel::aip::Color;

// Rounded half away from zero.
LONG pixels(double value) { return static_cast<LONG>(std::lround(value)); }

// The frame, an inner ring and the face, each one pixel further in.
void paintHalf(HDC dc, const RECT& half, const Color& frame, const Color (&colors)[4]) {
    frameRect(dc, half, frame);
    const RECT ring = shrunkByOne(half);
    frameRect(dc, ring, colors[2]);
    fillRect(dc, shrunkByOne(ring), colors[3]);
}

// A filled arrow of two lines about the centre of the half; `up` points its tip upwards.
void paintArrow(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, const RECT& half, double scale, bool up) {
    const LONG cx = (half.right - half.left) / 2;
    const LONG cy = half.top + (half.bottom - half.top) / 2;
    const LONG wide = pixels(4 * scale);
    const LONG tall = up ? pixels(2 * scale) : -pixels(2 * scale);
    Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
    path.AddLine(Gdiplus::REAL(cx - wide), Gdiplus::REAL(cy + tall), Gdiplus::REAL(cx), Gdiplus::REAL(cy - tall));
    path.AddLine(Gdiplus::REAL(cx), Gdiplus::REAL(cy - tall), Gdiplus::REAL(cx + wide), Gdiplus::REAL(cy + tall));
    path.CloseFigure();
    graphics.FillPath(&brush, &path);
}

}  // namespace

void paintStepper(Stepper& stepper, HDC paintContext, HWND control) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (app == nullptr || paintContext == nullptr) return;
    const int context = themeContextOf(stepper.window());
    const Color background = app->uiThemeColor(context, 10);
    const Color focus = app->uiThemeColor(context, 70);
    const int state = !stepper.enabled() ? 1 : stepper.mouseInside() ? 3 : 2;
    Color colors[4];
    buttonThemeColors(context, state, colors);

    // The whole client area, whatever part of it this paint updates: the halves keep
    // their place, and the paint context's clip keeps the copy to the part that needs it.
    RECT client{};
    GetClientRect(control, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    HDC memory = CreateCompatibleDC(paintContext);
    HBITMAP bitmap = CreateCompatibleBitmap(paintContext, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    fillRect(memory, client, background);

    const double scale = stepper.uiScale(stepper.window());
    const LONG split = pixels(10 * scale);
    const RECT upper{0, 0, client.right, split};
    const RECT lower{0, split, client.right, client.bottom};
    const Color& frame = stepper.hasFocus() ? focus : colors[1];
    paintHalf(memory, upper, frame, colors);
    paintHalf(memory, lower, frame, colors);

    Color arrow = colors[1];
    if (app->isDarkTheme()) {
        arrow.lighten(0.3);
    } else {
        arrow.darken(0.3);
    }
    {
        Gdiplus::Graphics graphics(memory);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        const Gdiplus::SolidBrush brush(gdipColor(arrow));
        paintArrow(graphics, brush, upper, scale, true);
        paintArrow(graphics, brush, lower, scale, false);
    }
    BitBlt(paintContext, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace zel::pui

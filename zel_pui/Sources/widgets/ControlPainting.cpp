/*
 * Small GDI and GDI+ painting helpers for the owner-drawn controls; choosePicture sizes and
 * centres a picture, which drawVeiled or a plain draw then paints.
 */
#include "zel_pui/Sources/widgets/ControlPainting.h"

#include <algorithm>

#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/ImageWidget.h"

namespace zel::pui {

using zel::aip::Color;

void fillRect(HDC dc, const RECT& rect, const Color& color) {
    // A brush is made for each call and deleted after the fill, so none is held between paints.
    HBRUSH brush = CreateSolidBrush(color.asCOLORREF());
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void frameRect(HDC dc, const RECT& rect, const Color& color) {
    HBRUSH brush = CreateSolidBrush(color.asCOLORREF());
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

Color markColor(zel::aip::Illustrator& app, bool focused) {
    if (focused) return app.uiThemeColor(kPanelContext, 70);
    Color mark = app.uiThemeColor(kPanelContext, 10);
    if (app.isDarkTheme()) {
        mark.lighten(1.0);
    } else {
        mark.darken(0.6);
    }
    return mark;
}

RECT shrunkByOne(RECT rect) { return RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}; }

// Truncates the scale: 1.5 gives 1, 2.75 gives 2, and any scale below 1 still gives 1.
LONG linePixels(double scale) { return std::max<LONG>(1, static_cast<LONG>(scale)); }

RECT frameRings(HDC dc, RECT rect, const Color& color, LONG width) {
    // A width of zero or less draws nothing and answers the rectangle unchanged.
    for (LONG ring = 0; ring < width; ++ring) {
        frameRect(dc, rect, color);
        rect = shrunkByOne(rect);
    }
    return rect;
}

namespace {

// 0.5 gives 127.5, rounded to 128; values below 0 or above 1 give 0 or 255.
BYTE channel(double value) { return static_cast<BYTE>(geo::roundHalfAwayFromZero(std::clamp(value, 0.0, 1.0) * 255)); }

}  // namespace

Gdiplus::Color gdipColor(const Color& color, BYTE alpha) {
    return Gdiplus::Color(alpha, channel(color.red), channel(color.green), channel(color.blue));
}

bool choosePicture(ImageWidget& widget, bool rollover, const RECT& rc, bool dark, double scale,
                   const Color& background, Picture& picture) {
    CGdiPlusBitmap* holder = nullptr;
    double factor = 1.0;
    // One of four accessors runs, chosen by theme and hover state, and holder and factor come back
    // from it.
    const bool found = dark ? (rollover ? widget.darkRolloverImage(scale, holder, factor, &background)
                                        : widget.darkImage(scale, holder, factor, &background))
                            : (rollover ? widget.lightRolloverImage(scale, holder, factor, &background)
                                        : widget.lightImage(scale, holder, factor, &background));
    if (!found || holder == nullptr || holder->bitmap == nullptr) return false;
    picture.bitmap = holder->bitmap;
    // The bitmap's pixels are scaled by scale over the bitmap's own factor: a 32-pixel bitmap made
    // at factor 2 and shown at scale 1.5 draws 24 pixels wide.
    picture.w = static_cast<int>(geo::roundHalfAwayFromZero(picture.bitmap->GetWidth() * scale / factor));
    picture.h = static_cast<int>(geo::roundHalfAwayFromZero(picture.bitmap->GetHeight() * scale / factor));
    // The offsets are measured from rc's own left and top, not from its position, and they go
    // negative when the picture is larger than rc.
    picture.x = (rc.right - rc.left - picture.w) / 2;
    picture.y = (rc.bottom - rc.top - picture.h) / 2;
    return true;
}

void drawVeiled(Gdiplus::Graphics& graphics, const Picture& picture, const Color& bg, bool dark) {
    // A bitmap needs a positive size, so an empty picture draws nothing.
    if (picture.w <= 0 || picture.h <= 0) return;
    constexpr double a = 0.4;
    const double veil = dark ? 0.0 : 1.0;
    // Clamped by gdipColor: a dark theme with a light bg (or the reverse) has no exact
    // under colour.
    const Color under((bg.red - veil * a) / (1 - a), (bg.green - veil * a) / (1 - a), (bg.blue - veil * a) / (1 - a),
                      1.0);
    Gdiplus::Bitmap veiled(picture.w, picture.h, Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics inner(&veiled);
        // The bitmap is cleared to transparent and then filled opaque with the under colour, so
        // transparent picture pixels end up showing that colour.
        inner.Clear(Gdiplus::Color(0x00FFFFFF));
        inner.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
        Gdiplus::SolidBrush underBrush(gdipColor(under));
        inner.FillRectangle(&underBrush, 0.0f, 0.0f, static_cast<Gdiplus::REAL>(picture.w),
                            static_cast<Gdiplus::REAL>(picture.h));
        inner.DrawImage(picture.bitmap, 0, 0, picture.w, picture.h);
        // Alpha 102 is 0.4 x 255, the same a as in the under colour.
        Gdiplus::SolidBrush veilBrush(gdipColor(Color(veil, veil, veil, 1.0), 102));
        inner.FillRectangle(&veilBrush, 0.0f, 0.0f, static_cast<Gdiplus::REAL>(picture.w),
                            static_cast<Gdiplus::REAL>(picture.h));
    }
    // Drawn only after the inner Graphics has gone at the end of its block.
    graphics.DrawImage(&veiled, picture.x, picture.y, picture.w, picture.h);
}

}  // namespace zel::pui

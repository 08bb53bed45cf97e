// The flat API's objects behind their opaque names, shared by the GDI+ drawing sources
// (graphics.cpp, paths.cpp, pens_brushes.cpp, bitmap.cpp, bitmap_flat.cpp).
#pragma once

#include <gdiplus.h>

#include <win32/drawing_library.h>

#include <string>
#include <vector>

// Graphics draw on a device context, or on a bitmap when `image` is set.
struct Gdiplus::GpGraphics {
    HDC dc = nullptr;
    Image* image = nullptr;
    SmoothingMode smoothing = SmoothingModeDefault;
    CompositingMode compositing = CompositingModeSourceOver;
};

struct Gdiplus::GpPen {
    ARGB color;
    REAL width;
};

namespace gdiplusimpl {

// cairo and fontconfig, loaded at the first call.
using win32::drawingLibrary;

// What the flat functions reach inside images.
struct ImageAccess {
    static std::vector<std::uint32_t>& pixels(Gdiplus::Image& image) { return image.pixels_; }
    static const std::string& label(const Gdiplus::Image& image) { return image.label_; }
    static Gdiplus::PixelFormat format(const Gdiplus::Image& image) { return image.format_; }
    // A new bitmap holding these pixels (premultiplied ARGB, rows top-down).
    static Gdiplus::Bitmap* make(UINT width, UINT height, Gdiplus::PixelFormat format,
                                 std::vector<std::uint32_t> pixels);
};

// One of the four pixel formats bitmaps come in.
bool knownFormat(Gdiplus::PixelFormat format);
bool hasAlpha(Gdiplus::PixelFormat format);
// Pixels in a format without alpha: what was drawn, over black, made opaque.
void dropAlpha(std::vector<std::uint32_t>& pixels);

// Solid fills are the only brushes.
struct SolidFill : Gdiplus::GpSolidFill {
    explicit SolidFill(Gdiplus::ARGB c) : color(c) {}
    Gdiplus::ARGB color;
};

inline const SolidFill& solidFill(const Gdiplus::GpBrush& brush) {
    return static_cast<const SolidFill&>(static_cast<const Gdiplus::GpSolidFill&>(brush));
}

struct PathOp {
    enum Kind { Move, Line, Curve, Close, Ellipse } kind;
    Gdiplus::REAL v[6];  // Move/Line: x, y; Curve: three points; Ellipse: x, y, width, height
};

}  // namespace gdiplusimpl

struct Gdiplus::GpPath {
    FillMode fillMode;
    std::vector<gdiplusimpl::PathOp> ops;
    bool figureOpen = false;
    REAL lastX = 0, lastY = 0;
};

namespace gdiplusimpl {

// "#aarrggbb"
std::string argbText(Gdiplus::ARGB color);
// A number as "%g" writes it: floats stay unrounded.
std::string number(Gdiplus::REAL value);
// The path as text: "M x,y", "L x,y", "C x,y x,y x,y", "Z", "E x,y,w,h", space-separated.
std::string pathText(const Gdiplus::GpPath& path);
// Adds the path to a cairo context's current path.
void tracePath(cairo_t* cr, const Gdiplus::GpPath& path);
void traceEllipse(cairo_t* cr, double x, double y, double width, double height);

}  // namespace gdiplusimpl

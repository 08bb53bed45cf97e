// The flat API's objects behind their opaque names, shared by the GDI+ drawing sources
// (graphics.cpp, paths.cpp, pens_brushes.cpp).
#pragma once

#include <gdiplus.h>

#include <cairo.h>

#include <string>
#include <vector>

struct Gdiplus::GpGraphics {
    HDC dc;
    SmoothingMode smoothing = SmoothingModeDefault;
    CompositingMode compositing = CompositingModeSourceOver;
};

struct Gdiplus::GpPen {
    ARGB color;
    REAL width;
};

namespace gdiplusimpl {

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

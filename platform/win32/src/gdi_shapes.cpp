// Filled shapes: ellipses and polygons, outlined with the context's pen and filled with its
// brush, without anti-aliasing, as GDI draws them. The right and bottom edges of an
// ellipse's rectangle lie outside it.
#include "internal.h"
#include "internal_gdi.h"

#include <numbers>
#include <string>

using namespace win32impl;

namespace {

std::string brushText(const GdiObject& brush) { return brush.null ? std::string("null") : colorText(brush.color); }

std::string pointText(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// Fills the current path with the brush (keeping it), then strokes it with the pen.
void fillAndStroke(cairo_t* cr, const GdiObject& pen, const GdiObject& brush) {
    if (!brush.null) {
        setSourceColor(cr, brush.color);
        drawingLibrary().cairo_fill_preserve(cr);
    }
    if (!pen.null) {
        setSourceColor(cr, pen.color);
        drawingLibrary().cairo_set_line_width(cr, pen.penWidth);
        drawingLibrary().cairo_stroke_preserve(cr);
    }
    drawingLibrary().cairo_new_path(cr);
}

// An ellipse path whose stroke of `inset` x 2 pixels stays inside (l, t)-(r, b).
void ellipsePath(cairo_t* cr, int l, int t, int r, int b, double inset) {
    const double rx = (r - l) / 2.0 - inset;
    const double ry = (b - t) / 2.0 - inset;
    if (rx <= 0 || ry <= 0) return;
    drawingLibrary().cairo_save(cr);
    drawingLibrary().cairo_translate(cr, (l + r) / 2.0, (t + b) / 2.0);
    drawingLibrary().cairo_scale(cr, rx, ry);
    drawingLibrary().cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    drawingLibrary().cairo_restore(cr);
}

}  // namespace

extern "C" {

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return drawWithContext(hdc, [&](cairo_t* cr, Context& c) {
        const GdiObject& pen = gdi().objects.at(c.pen);
        const GdiObject& brush = gdi().objects.at(c.brush);
        if (cr) {
            drawingLibrary().cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            ellipsePath(cr, left, top, right, bottom, pen.null ? 0.0 : pen.penWidth / 2.0);
            fillAndStroke(cr, pen, brush);
        }
        return "Ellipse " + rectText(RECT{left, top, right, bottom}) + " pen " + penText(pen) + " brush " +
               brushText(brush);
    }) ? TRUE : FALSE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
    if (!apt || cpt < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return drawWithContext(hdc, [&](cairo_t* cr, Context& c) {
        const GdiObject& pen = gdi().objects.at(c.pen);
        const GdiObject& brush = gdi().objects.at(c.brush);
        std::string entry = "Polygon";
        for (int i = 0; i < cpt; ++i) entry += " " + pointText(apt[i]);
        if (cr) {
            drawingLibrary().cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            drawingLibrary().cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);  // ALTERNATE
            // Through the pixel centres, so the outline covers the pixels of the points.
            for (int i = 0; i < cpt; ++i) drawingLibrary().cairo_line_to(cr, apt[i].x + 0.5, apt[i].y + 0.5);
            drawingLibrary().cairo_close_path(cr);
            fillAndStroke(cr, pen, brush);
        }
        return entry + " pen " + penText(pen) + " brush " + brushText(brush);
    }) ? TRUE : FALSE;
}

}  // extern "C"

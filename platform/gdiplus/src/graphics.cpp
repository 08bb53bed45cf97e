// GDI+ graphics on a device context, drawn with cairo onto what the context draws on
// and recorded in the draw record as "gdip.<call>" lines; graphics on a bitmap draw into
// its pixels and record under its label ("bitmap#3 gdip.Clear ..."). Coordinates are floats, kept
// unrounded; a pixel's centre is at whole coordinates, as GDI+'s default pixel offset
// has it. Smoothing modes AntiAlias and HighQuality draw anti-aliased, the others do not.
// Pens narrower than one pixel draw one pixel wide.
#include "internal_drawing.h"

#include "../../win32/src/internal_draw_record.h"
#include "../../win32/src/internal_gdi.h"

#include <algorithm>
#include <functional>

namespace Gdiplus {

namespace {

using namespace gdiplusimpl;

// Splits the packed ARGB into cairo's 0 to 1 channels, unpremultiplied: 0x80FF0000 gives red 1,
// green 0, blue 0, alpha 128/255.
void setColor(cairo_t* cr, ARGB color) {
    drawingLibrary().cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                                           (color & 0xFF) / 255.0, ((color >> 24) & 0xFF) / 255.0);
}

// Modes are set before the callback runs, so a callback can still override them, as Clear does
// with its operator.
void drawWithModes(cairo_t* cr, const GpGraphics& graphics, const std::function<void(cairo_t*)>& draw) {
    const bool smooth = graphics.smoothing == SmoothingModeAntiAlias || graphics.smoothing == SmoothingModeHighQuality;
    drawingLibrary().cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    drawingLibrary().cairo_set_operator(
        cr, graphics.compositing == CompositingModeSourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
    // Shifts by half a pixel so a whole coordinate lands on a pixel centre: cairo's pixel 3 spans
    // 3 to 4, and x=3 now maps to 3.5.
    drawingLibrary().cairo_translate(cr, 0.5, 0.5);
    draw(cr);
}

// A cairo surface over a bitmap's own pixels; the caller destroys it.
cairo_surface_t* imageSurface(Image& image) {
    // The surface writes straight into the vector's storage, so the vector must not be resized
    // while the surface is alive.
    auto& pixels = ImageAccess::pixels(image);
    const int width = int(image.GetWidth());
    // The stride is four bytes per pixel with no row padding, matching the row-major layout that
    // make and the clone produce.
    return drawingLibrary().cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, int(image.GetHeight()), width * 4);
}

GpStatus paintOnImage(Image& image, const GpGraphics& graphics, const std::string& entry,
                      const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = imageSurface(image);
    cairo_t* cr = drawingLibrary().cairo_create(surface);
    drawWithModes(cr, graphics, draw);
    drawingLibrary().cairo_destroy(cr);
    // Flushing before the surface is destroyed makes sure cairo's writes have reached the vector
    // before the alpha pass reads it.
    drawingLibrary().cairo_surface_flush(surface);
    drawingLibrary().cairo_surface_destroy(surface);
    // Cairo may leave alpha below 0xFF, for example after a translucent Clear, so alpha-less
    // bitmaps are made opaque again after every draw.
    if (!hasAlpha(ImageAccess::format(image))) dropAlpha(ImageAccess::pixels(image));
    // Bitmap entries go to the record without a device context and carry the bitmap's label as a
    // prefix.
    win32impl::recordEntry(nullptr, ImageAccess::label(image) + " gdip." + entry);
    return Ok;
}

// Draws with the graphics' modes and records "gdip." + the entry.
GpStatus paint(GpGraphics* graphics, const std::string& entry, const std::function<void(cairo_t*)>& draw) {
    if (!graphics) return InvalidParameter;
    if (graphics->image) return paintOnImage(*graphics->image, *graphics, entry, draw);
    // When the device context gives no cairo context, nothing is drawn, but the entry is still
    // handed back for the record.
    const bool live = win32impl::drawWithCairo(graphics->dc, [&](cairo_t* cr) {
        if (cr) drawWithModes(cr, *graphics, draw);
        return "gdip." + entry;
    });
    // A false result from drawWithCairo is reported as Win32Error.
    return live ? Ok : Win32Error;
}

// Writes a box as "(x,y,w,h)" through number, for example "(1,2,3.5,4)".
std::string boxText(REAL x, REAL y, REAL w, REAL h) {
    return "(" + number(x) + "," + number(y) + "," + number(w) + "," + number(h) + ")";
}

void stroke(cairo_t* cr, const GpPen& pen) {
    setColor(cr, pen.color);
    // Widths under one are raised to one, so a 0.25 or a 0 pen still strokes a single pixel.
    drawingLibrary().cairo_set_line_width(cr, std::max(pen.width, 1.0f));
    // cairo_stroke consumes the current path, so each draw callback traces its shape again.
    drawingLibrary().cairo_stroke(cr);
}

void fill(cairo_t* cr, const GpBrush& brush, FillMode mode) {
    // The brush is cast to the one brush kind; it must have come from GdipCreateSolidFill.
    setColor(cr, solidFill(brush).color);
    drawingLibrary().cairo_set_fill_rule(cr,
                                         mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    drawingLibrary().cairo_fill(cr);
}

// The whole image scaled into the rectangle, whose edges lie on pixel edges; at its own
// size it is copied pixel for pixel, scaled it is filtered (bilinear, without GDI+'s faded edges).
void drawImage(cairo_t* cr, Image& image, REAL x, REAL y, REAL width, REAL height) {
    // A zero width or height would make the scale singular, so nothing is drawn.
    if (width == 0 || height == 0) return;
    cairo_surface_t* source = imageSurface(image);
    const double sx = width / image.GetWidth(), sy = height / image.GetHeight();
    // The minus half cancels the earlier half-pixel shift, so the image's left edge falls exactly
    // on x; x=10 puts it at cairo 10, the left edge of pixel 10.
    drawingLibrary().cairo_translate(cr, x - 0.5, y - 0.5);
    // After scaling, one unit is one source pixel: a 4-wide image drawn 8 wide gets sx=2.
    drawingLibrary().cairo_scale(cr, sx, sy);
    drawingLibrary().cairo_set_source_surface(cr, source, 0, 0);
    // Nearest sampling at exactly 1:1 keeps the copy pixel for pixel; any other scale samples with
    // cairo's good filter.
    drawingLibrary().cairo_pattern_set_filter(drawingLibrary().cairo_get_source(cr),
                                              sx == 1 && sy == 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    // Edges keep their colour.
    drawingLibrary().cairo_pattern_set_extend(drawingLibrary().cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // The rectangle is in source-pixel units, so after the scale it covers width by height device
    // pixels.
    drawingLibrary().cairo_rectangle(cr, 0, 0, image.GetWidth(), image.GetHeight());
    drawingLibrary().cairo_fill(cr);
    // Cairo holds its own reference to the source while it is set, so releasing the surface after
    // the fill is enough.
    drawingLibrary().cairo_surface_destroy(source);
}

// SmoothingModeDefault and any value not listed are written as "default".
const char* smoothingText(SmoothingMode mode) {
    switch (mode) {
    case SmoothingModeAntiAlias: return "antialias";
    case SmoothingModeHighQuality: return "highquality";
    case SmoothingModeHighSpeed: return "highspeed";
    case SmoothingModeNone: return "none";
    default: return "default";
    }
}

}  // namespace

extern "C" {

// Returns OutOfMemory when GetDeviceCaps reports zero horizontal DPI for the context.
GpStatus WINAPI GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
    if (!graphics) return InvalidParameter;
    *graphics = nullptr;
    if (GetDeviceCaps(hdc, LOGPIXELSX) == 0) return OutOfMemory;  // what GDI+ answers for a dead context
    *graphics = new GpGraphics{hdc};
    return Ok;
}

// The graphics points at the image without owning it, so the image must outlive it; an image with
// no pixels is refused.
GpStatus WINAPI GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics) {
    if (!graphics) return InvalidParameter;
    *graphics = nullptr;
    if (!image || ImageAccess::pixels(*image).empty()) return InvalidParameter;
    *graphics = new GpGraphics{nullptr, image};
    return Ok;
}

GpStatus WINAPI GdipDeleteGraphics(GpGraphics* graphics) {
    if (!graphics) return InvalidParameter;
    // Only the graphics object is freed; its device context and image are left as they are.
    delete graphics;
    return Ok;
}

GpStatus WINAPI GdipSetSmoothingMode(GpGraphics* graphics, SmoothingMode smoothingMode) {
    // Accepts values from SmoothingModeDefault through SmoothingModeAntiAlias.
    if (!graphics || smoothingMode < SmoothingModeDefault || smoothingMode > SmoothingModeAntiAlias)
        return InvalidParameter;
    graphics->smoothing = smoothingMode;
    // Storing the mode and then painting with an empty callback puts the mode change in the
    // record; the stored mode stays even if painting fails.
    return paint(graphics, std::string("SetSmoothingMode ") + smoothingText(smoothingMode), [](cairo_t*) {});
}

GpStatus WINAPI GdipGetSmoothingMode(GpGraphics* graphics, SmoothingMode* smoothingMode) {
    if (!graphics || !smoothingMode) return InvalidParameter;
    *smoothingMode = graphics->smoothing;
    return Ok;
}

GpStatus WINAPI GdipSetCompositingMode(GpGraphics* graphics, CompositingMode compositingMode) {
    if (!graphics || (compositingMode != CompositingModeSourceOver && compositingMode != CompositingModeSourceCopy))
        return InvalidParameter;
    graphics->compositing = compositingMode;
    // The mode change is recorded the same way as smoothing, written as "copy" or "over".
    return paint(graphics,
                 std::string("SetCompositingMode ") + (compositingMode == CompositingModeSourceCopy ? "copy" : "over"),
                 [](cairo_t*) {});
}

GpStatus WINAPI GdipGraphicsClear(GpGraphics* graphics, ARGB color) {
    return paint(graphics, "Clear " + argbText(color), [&](cairo_t* cr) {
        // The source operator replaces every pixel, alpha included, whatever compositing mode the
        // graphics has, and cairo_paint covers the whole surface.
        drawingLibrary().cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setColor(cr, color);
        drawingLibrary().cairo_paint(cr);
    });
}

GpStatus WINAPI GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path) {
    // A null graphics is left for paint to reject, after the entry text has been built.
    if (!brush || !path) return InvalidParameter;
    const std::string mode = path->fillMode == FillModeWinding ? "winding" : "alternate";
    return paint(graphics, "FillPath " + argbText(solidFill(*brush).color) + " " + mode + " " + pathText(*path), [&](cairo_t* cr) {
        tracePath(cr, *path);
        fill(cr, *brush, path->fillMode);
    });
}

GpStatus WINAPI GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path) {
    if (!pen || !path) return InvalidParameter;
    return paint(graphics, "DrawPath " + argbText(pen->color) + " " + number(pen->width) + " " + pathText(*path),
                 [&](cairo_t* cr) {
                     tracePath(cr, *path);
                     stroke(cr, *pen);
                 });
}

GpStatus WINAPI GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    if (!pen) return InvalidParameter;
    const std::string entry = "DrawLine " + argbText(pen->color) + " " + number(pen->width) + " (" + number(x1) + "," +
                              number(y1) + ")-(" + number(x2) + "," + number(y2) + ")";
    // With the half-pixel shift, a one-wide line from (0,0) to (10,0) covers exactly pixel row 0.
    return paint(graphics, entry, [&](cairo_t* cr) {
        drawingLibrary().cairo_move_to(cr, x1, y1);
        drawingLibrary().cairo_line_to(cr, x2, y2);
        stroke(cr, *pen);
    });
}

GpStatus WINAPI GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height) {
    if (!brush) return InvalidParameter;
    return paint(graphics, "FillEllipse " + argbText(solidFill(*brush).color) + " " + boxText(x, y, width, height),
                 [&](cairo_t* cr) {
                     traceEllipse(cr, x, y, width, height);
                     // The ellipse is a single closed figure, so the fill rule does not change the
                     // result.
                     fill(cr, *brush, FillModeWinding);
                 });
}

GpStatus WINAPI GdipDrawEllipse(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height) {
    if (!pen) return InvalidParameter;
    return paint(graphics,
                 "DrawEllipse " + argbText(pen->color) + " " + number(pen->width) + " " + boxText(x, y, width, height),
                 [&](cairo_t* cr) {
                     traceEllipse(cr, x, y, width, height);
                     stroke(cr, *pen);
                 });
}

GpStatus WINAPI GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height) {
    if (!brush) return InvalidParameter;
    return paint(graphics, "FillRectangle " + argbText(solidFill(*brush).color) + " " + boxText(x, y, width, height),
                 [&](cairo_t* cr) {
                     // The rectangle's edges sit on pixel edges: FillRectangle(0,0,2,2) fills
                     // exactly pixels 0 and 1 in each direction.
                     drawingLibrary().cairo_rectangle(cr, x - 0.5, y - 0.5, width, height);
                     fill(cr, *brush, FillModeWinding);
                 });
}

GpStatus WINAPI GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height) {
    // Drawing a bitmap onto itself is refused, because the source surface and the target would
    // share one pixel buffer.
    if (!image || ImageAccess::pixels(*image).empty() || image == (graphics ? graphics->image : nullptr))
        return InvalidParameter;
    const std::string entry = "DrawImage " + ImageAccess::label(*image) + " " + std::to_string(image->GetWidth()) +
                              "x" + std::to_string(image->GetHeight()) + " " + boxText(x, y, width, height);
    return paint(graphics, entry, [&](cairo_t* cr) { drawImage(cr, *image, x, y, width, height); });
}

GpStatus WINAPI GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width, INT height) {
    // The integers are converted to REAL, so the float version handles every case.
    return GdipDrawImageRect(graphics, image, REAL(x), REAL(y), REAL(width), REAL(height));
}

}  // extern "C"

}  // namespace Gdiplus

// GDI+ paths: figures of lines and cubic Bezier curves, and ellipses. A line or curve that
// does not start where the open figure ends is joined to it by a line, as GDI+ does; an
// ellipse is a closed figure of its own; closing a figure makes the next one start afresh.
#include "internal_drawing.h"

#include <cmath>
#include <cstdio>

namespace Gdiplus {

namespace {

using gdiplusimpl::PathOp;

// Continues the open figure at (x, y), or starts a new one there.
void startAt(GpPath& path, REAL x, REAL y) {
    // With no open figure, the point starts one with a move. With an open figure, it is joined by
    // a line only if it differs from the last end point, so adding (5,0)-(5,5) right after
    // (0,0)-(5,0) adds no extra line.
    if (!path.figureOpen) {
        path.ops.push_back(PathOp{PathOp::Move, {x, y}});
        path.figureOpen = true;
    } else if (path.lastX != x || path.lastY != y) {
        path.ops.push_back(PathOp{PathOp::Line, {x, y}});
    }
}

}  // namespace

extern "C" {

GpStatus WINAPI GdipCreatePath(GpFillMode brushMode, GpPath** path) {
    if (!path || (brushMode != FillModeAlternate && brushMode != FillModeWinding)) return InvalidParameter;
    *path = new GpPath{brushMode, {}};
    return Ok;
}

GpStatus WINAPI GdipDeletePath(GpPath* path) {
    if (!path) return InvalidParameter;
    delete path;
    return Ok;
}

GpStatus WINAPI GdipSetPathFillMode(GpPath* path, GpFillMode fillmode) {
    if (!path || (fillmode != FillModeAlternate && fillmode != FillModeWinding)) return InvalidParameter;
    path->fillMode = fillmode;
    return Ok;
}

GpStatus WINAPI GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2) {
    if (!path) return InvalidParameter;
    startAt(*path, x1, y1);
    // Line (0,0)-(5,0) on an empty path gives "M0,0 L5,0"; a following line from (9,9) first adds
    // "L9,9".
    path->ops.push_back(PathOp{PathOp::Line, {x2, y2}});
    path->lastX = x2;
    path->lastY = y2;
    return Ok;
}

GpStatus WINAPI GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
                                  REAL y4) {
    if (!path) return InvalidParameter;
    startAt(*path, x1, y1);
    // The first point goes through startAt; the two control points and the end point make one
    // Curve op.
    path->ops.push_back(PathOp{PathOp::Curve, {x2, y2, x3, y3, x4, y4}});
    path->lastX = x4;
    path->lastY = y4;
    return Ok;
}

GpStatus WINAPI GdipAddPathBezierI(GpPath* path, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4) {
    return GdipAddPathBezier(path, REAL(x1), REAL(y1), REAL(x2), REAL(y2), REAL(x3), REAL(y3), REAL(x4), REAL(y4));
}

GpStatus WINAPI GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height) {
    if (!path) return InvalidParameter;
    // The ellipse leaves lastX and lastY as they were, and closing the figure makes the next line
    // start with a move.
    path->ops.push_back(PathOp{PathOp::Ellipse, {x, y, width, height}});
    path->figureOpen = false;
    return Ok;
}

GpStatus WINAPI GdipClosePathFigure(GpPath* path) {
    if (!path) return InvalidParameter;
    // A Close is added only for an open figure, so calling this twice adds one Close.
    if (path->figureOpen) path->ops.push_back(PathOp{PathOp::Close, {}});
    path->figureOpen = false;
    return Ok;
}

}  // extern "C"

}  // namespace Gdiplus

namespace gdiplusimpl {

std::string argbText(Gdiplus::ARGB color) {
    // Ten bytes hold '#', eight hex digits and the terminator; a 32-bit ARGB never needs more.
    char text[10];
    std::snprintf(text, sizeof text, "#%08x", static_cast<unsigned>(color));
    return text;
}

std::string number(Gdiplus::REAL value) {
    char text[32];
    // %g drops trailing zeros, so 100.0f is written "100" and 0.25f "0.25".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string pathText(const Gdiplus::GpPath& path) {
    std::string out;
    const auto point = [](const Gdiplus::REAL* v) { return number(v[0]) + "," + number(v[1]); };
    for (const PathOp& op : path.ops) {
        if (!out.empty()) out += " ";
        switch (op.kind) {
        case PathOp::Move: out += "M" + point(op.v); break;
        case PathOp::Line: out += "L" + point(op.v); break;
        case PathOp::Curve: out += "C" + point(op.v) + " " + point(op.v + 2) + " " + point(op.v + 4); break;
        case PathOp::Close: out += "Z"; break;
        // An ellipse is written as four numbers joined by commas, for example "E1,2,3,4".
        case PathOp::Ellipse: out += "E" + point(op.v) + "," + point(op.v + 2); break;
        }
    }
    return out;
}

void traceEllipse(cairo_t* cr, double x, double y, double width, double height) {
    // A zero or negative size adds nothing to the path.
    if (width <= 0 || height <= 0) return;
    // A new sub-path keeps the arc from being joined by a line to the current point.
    drawingLibrary().cairo_new_sub_path(cr);
    drawingLibrary().cairo_save(cr);
    drawingLibrary().cairo_translate(cr, x + width / 2, y + height / 2);
    // The unit circle is scaled into the box, and the transform is restored before returning, so
    // later strokes are not stretched.
    drawingLibrary().cairo_scale(cr, width / 2, height / 2);
    drawingLibrary().cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    drawingLibrary().cairo_restore(cr);
    drawingLibrary().cairo_close_path(cr);
}

void tracePath(cairo_t* cr, const Gdiplus::GpPath& path) {
    // Replays the ops in order; each Close ends the figure begun by the preceding Move.
    for (const PathOp& op : path.ops) {
        switch (op.kind) {
        case PathOp::Move: drawingLibrary().cairo_move_to(cr, op.v[0], op.v[1]); break;
        case PathOp::Line: drawingLibrary().cairo_line_to(cr, op.v[0], op.v[1]); break;
        case PathOp::Curve:
            drawingLibrary().cairo_curve_to(cr, op.v[0], op.v[1], op.v[2], op.v[3], op.v[4], op.v[5]);
            break;
        case PathOp::Close: drawingLibrary().cairo_close_path(cr); break;
        case PathOp::Ellipse: traceEllipse(cr, op.v[0], op.v[1], op.v[2], op.v[3]); break;
        }
    }
}

}  // namespace gdiplusimpl

/*
 * Builds a rounded-rectangle outline from seven cubic Bezier segments added to a GDI+ path. Each
 * control point is snapped to a whole pixel, and any failing status is kept in the wrapper.
 */
#include "zel_pui/Sources/ui/RoundedRectPath.h"

#include "core/geo/math/Numeric.h"

namespace zel::pui {

namespace {

// Control point distance of a quarter circle drawn as one cubic Bezier, per unit radius.
constexpr double kQuarterCircle = 0.5522847498307935;

struct PathPoint {
    double x, y;
};

// Rounds half away from zero, so 2.5 becomes 3 and -2.5 becomes -3, before the conversion to the
// integer that GDI+ takes.
INT pixel(double value) { return INT(zel::geo::roundHalfAwayFromZero(value)); }

void addBezier(PathWrapper& path, PathPoint a, PathPoint b, PathPoint c, PathPoint d) {
    const Gdiplus::GpStatus status = Gdiplus::GdipAddPathBezierI(path.path, pixel(a.x), pixel(a.y), pixel(b.x),
                                                                 pixel(b.y), pixel(c.x), pixel(c.y), pixel(d.x), pixel(d.y));
    // Only failures are stored, so a later success never clears an earlier error.
    if (status != Gdiplus::Ok) path.lastStatus = status;
}

}  // namespace

void roundedRectPath(PathWrapper& path, const zel::aip::Rect& rect, double radius) {
    double left = rect.origin.x, top = rect.origin.y, width = rect.size.width, height = rect.size.height;
    // A negative extent flips the origin: left 10 with width -4 becomes left 6 with width 4.
    if (width < 0) {
        left += width;
        width = -width;
    }
    if (height < 0) {
        top += height;
        height = -height;
    }
    const double right = left + width, bottom = top + height;
    double r = radius;
    // Clamps the radius so that the corners fit. The second test uses the r that the first one may
    // already have reduced: width 10, height 30 and radius 8 give r = 5.
    if (width < 2 * r) r = width / 2;
    if (height < 2 * r) r = height / 2;
    const double k = r * kQuarterCircle;
    addBezier(path, {left, top + r}, {left, top + r - k}, {left + r - k, top}, {left + r, top});
    // Straight edges are degenerate Beziers whose control points sit on their end points, so every
    // segment goes through the same call.
    addBezier(path, {left + r, top}, {left + r, top}, {right - r, top}, {right - r, top});
    addBezier(path, {right - r, top}, {right - r + k, top}, {right, top + r - k}, {right, top + r});
    addBezier(path, {right, top + r}, {right, top + r}, {right, bottom - r}, {right, bottom - r});
    addBezier(path, {right, bottom - r}, {right, bottom - r + k}, {right - r + k, bottom}, {right - r, bottom});
    addBezier(path, {right - r, bottom}, {right - r, bottom}, {left + r, bottom}, {left + r, bottom});
    addBezier(path, {left + r, bottom}, {left + r - k, bottom}, {left, bottom - r + k}, {left, bottom - r});
}

}  // namespace zel::pui

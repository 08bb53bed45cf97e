// GDI+ pens and solid brushes: a colour (and a pen's width in pixels).
#include "internal_drawing.h"

namespace Gdiplus {

extern "C" {

GpStatus WINAPI GdipCreatePen1(ARGB color, REAL width, Unit unit, GpPen** pen) {
    if (!pen || width < 0 || (unit != UnitWorld && unit != UnitPixel)) return InvalidParameter;
    *pen = new GpPen{color, width};
    return Ok;
}

GpStatus WINAPI GdipDeletePen(GpPen* pen) {
    if (!pen) return InvalidParameter;
    delete pen;
    return Ok;
}

GpStatus WINAPI GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
    if (!brush) return InvalidParameter;
    *brush = new gdiplusimpl::SolidFill(color);
    return Ok;
}

GpStatus WINAPI GdipDeleteBrush(GpBrush* brush) {
    if (!brush) return InvalidParameter;
    delete static_cast<gdiplusimpl::SolidFill*>(static_cast<GpSolidFill*>(brush));
    return Ok;
}

}  // extern "C"

}  // namespace Gdiplus

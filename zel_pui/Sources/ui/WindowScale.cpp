#include "zel_pui/Sources/ui/WindowScale.h"

#include "core/geo/math/Numeric.h"

namespace zel::pui {

double windowScaleFactor(HWND window) {
    if (window == nullptr) return 1.0;
    HDC dc = GetDC(window);
    if (dc == nullptr) return 1.0;
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return double(zel::geo::roundHalfAwayFromZero(dpi / 96.0 * 4)) * 0.25;
}

}  // namespace zel::pui

#include "zel_pui/Sources/ui/WindowScale.h"

#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"

namespace zel::pui {

namespace {

double hostScale() {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    return app != nullptr ? app->appScaleFactor() : 1.0;
}

double quarterStepScale(int dpi) {
    return double(zel::geo::roundHalfAwayFromZero(dpi / 96.0 * hostScale() * 4)) * 0.25;
}

}  // namespace

// A window DC, not BeginPaint: outside WM_PAINT the latter would validate the window
// and lose its pending repaint.
double windowScaleFactor(HWND window) {
    if (window == nullptr) return 1.0;
    HDC dc = GetDC(window);
    if (dc == nullptr) return 1.0;
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return quarterStepScale(dpi);
}

int scaledDpi(HDC dc) {
    return int(zel::geo::roundHalfAwayFromZero(quarterStepScale(GetDeviceCaps(dc, LOGPIXELSY)) * 96));
}

}  // namespace zel::pui

// The UI scale of a window and the DPI of fonts drawn in it: device pixels per point in
// steps of a quarter, the host's own UI scale preference included.
#pragma once
#include <afxwin.h>

namespace zel::pui {

// round(LOGPIXELSY / 96 x host scale x 4) / 4; 1.0 without a window or device context.
double windowScaleFactor(HWND window);
inline double windowScaleFactor(const CWnd* window) {
    return windowScaleFactor(window != nullptr ? window->GetSafeHwnd() : nullptr);
}
// The DPI that matches windowScaleFactor: the quarter-step scale times 96, rounded.
int scaledDpi(HDC dc);

}  // namespace zel::pui

// The UI scale of a window: device pixels per point, in steps of a quarter.
#pragma once
#include <windows.h>

namespace zel::pui {

// 1.0 without a window or when its device context cannot be had.
double windowScaleFactor(HWND window);

}  // namespace zel::pui

// The picture a reorder drag of a list row carries: the row's pixels copied from the control
// into a 24-bit bitmap, put in a new image list whose drag begins with the hot spot at (8, 8)
// and enters the desktop at the press point.
#pragma once
#include <afxwin.h>

namespace zel::pui {

// The image list of the running drag (the caller owns it), or null when the picture cannot
// be made. `row` is in the control's client pixels; `width` is the picture's width in pixels.
CImageList* beginRowDrag(HWND control, const RECT& row, int width, CPoint point);

}  // namespace zel::pui

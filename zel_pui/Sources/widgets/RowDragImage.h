// The picture a reorder drag of a list row carries: the row's pixels copied from the control
// into a 24-bit bitmap, put in a new image list whose drag begins with the hot spot at (8, 8)
// and enters the desktop at the press point.
#pragma once
#include <afxwin.h>

namespace zel::pui {

// The image list of the running drag (the caller owns it), or null when the picture cannot
// be made. `row` is in the control's client pixels; `width` is the picture's width in pixels.
CImageList* beginRowDrag(HWND control, const RECT& row, int width, CPoint point);
// Moves the drag picture to a client point of the control.
void moveRowDrag(HWND control, CPoint point);
// Ends the drag: the capture goes, the picture leaves the desktop and its list is deleted.
// True when the release point lies on the control itself (a drop there counts).
bool endRowDrag(HWND control, CImageList*& images, CPoint point);

}  // namespace zel::pui

// The look text fields and text views share: the field background in the host theme,
// given to the edit control through its colour request, and the frame drawn over the
// non-client margin, whose bands in the background colour hide that margin.
#pragma once
#include <afxwin.h>

#include "aip/ui/Color.h"

namespace zel::pui {

class Widget;

// White in a light theme; in a dark one the theme background turned grey. A disabled
// entry is darker.
zel::aip::Color textEntryBackground(const Widget& widget);

// Answers the control's colour request: a new solid brush of the background (the previous
// one in `brush` is deleted and the new one kept there), also set as the device context's
// background colour. A disabled entry writes in the disabled-text colour.
HBRUSH textEntryColorRequest(const Widget& widget, HDC dc, HBRUSH& brush);

// Draws the two-ring frame (each ring a pixel thick per whole pixel in a point) and the
// margin bands over `rect` (the control's whole window rectangle from (0, 0)); the focused
// entry's inner ring takes the focus colour. The bands stop at `client` (the client area
// in the same coordinates): they hide the margin, never the text.
// `widerBands`: the bands grow to four points above scale 2.01 (text fields).
void drawTextEntryFrame(const Widget& widget, HDC dc, const RECT& rect, const RECT& client, bool widerBands);

}  // namespace zel::pui

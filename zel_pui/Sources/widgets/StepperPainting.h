// How a stepper paints: two framed halves split at 10 points and an arrow in each, drawn
// into a bitmap of the whole client area and copied in one go.
#pragma once
#include <afxwin.h>

namespace zel::pui {

class Stepper;

// Paints the whole client area of the control on the paint context; the context's clip
// keeps a partial repaint to the area that needs it.
void paintStepper(Stepper& stepper, HDC paintContext, HWND control);

}  // namespace zel::pui

// Copying what one control shows into another: a pop-up's clone of a custom widget shows
// its source's pixels instead of running a draw callback of its own.
#pragma once
#include <windows.h>

namespace zel::pui {

class Widget;

// The control's window, or null when the widget has no control.
HWND controlOf(const Widget& widget);

// Copies a block of the target's frame size times `scale` pixels (each rounded half away
// from zero) from (0, 0) of `from` to (0, 0) of `to`.
void copyShownPixels(HDC from, HDC to, const Widget& target, double scale);

// The same between the two controls, each context taken and released around the copy;
// nothing when either widget has no control.
void copyControlPixels(const Widget& source, const Widget& target, double scale);

}  // namespace zel::pui

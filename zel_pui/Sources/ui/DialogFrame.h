// What the modal and floating dialogs share about their top-level window: the dialog font,
// the frame around the content view, centring on the screen and resizing around the
// content, all in points at the dialog's UI scale.
#pragma once
#include <afxwin.h>

#include <string>

#include "aip/geo/Size.h"

namespace zel::pui {

// Pixels of a length in points at a scale, rounded half away from zero.
int scaledPixels(double points, double scale);

// Gives the dialog window the "Tahoma" dialog font (9 points, 10 for the languages that
// need the large font or when the override asks for it) at the dialog's DPI. `font` keeps
// the font object for as long as the window uses it.
void applyDialogFont(CWnd& dialog, CFont& font);

// The frame and caption: the window rectangle's size minus the client area's.
SIZE frameThickness(HWND dialog);

// Places the dialog in the middle of the primary screen, its client area the content size
// at the scale.
void centreOnScreen(CWnd& dialog, const zel::aip::Size& content, double scale);

// Keeps the top-left corner and fits the frame around the content size at the scale.
void resizeAroundContent(CWnd& dialog, const zel::aip::Size& content, double scale);

// The window's text as UTF-8.
std::string windowTextUtf8(CWnd& window);

}  // namespace zel::pui

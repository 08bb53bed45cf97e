// The background of the unselected rows of the list controls (tree views and column views):
// white in a light theme; in a dark one a light grey made from the theme's background of the
// window's context, so dark text stays readable.
#pragma once
#include <windows.h>

namespace zel::pui {

class Window;

COLORREF listBackgroundColor(const Window* placed);

}  // namespace zel::pui

// Where a control made for a widget goes: the widget's frame in the window's content view,
// each edge rounded to a pixel half away from zero.
#pragma once
#include <windows.h>

namespace zel::pui {

class Widget;
class Window;

RECT roundedControlRect(const Widget& widget, Window* window);

}  // namespace zel::pui

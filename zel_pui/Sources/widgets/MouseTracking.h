// The mouse-move and mouse-leave steps the owner-drawn controls share: a move to a new point (or with other
// keys) schedules the widget's tooltip and, on entry, asks for the leave message; a move
// once inside is handed to the mouse mix-in.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

// Only while the widget is placed in a window. A move with no button held ends a press the
// mix-in still holds. False for a repeat: the same point within 0.01 points with the same
// keys, which does nothing more.
bool trackMouseMove(Widget& widget, CustomEventsWidget& mouse, HWND control, UINT flags, CPoint point);
// The mouse has left the control: no longer inside, and no tooltip pending.
void trackMouseLeave(Widget& widget, CustomEventsWidget& mouse);

}  // namespace zel::pui

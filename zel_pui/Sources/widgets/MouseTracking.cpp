#include "zel_pui/Sources/widgets/MouseTracking.h"

#include <cmath>

#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

bool trackMouseMove(Widget& widget, CustomEventsWidget& mouse, HWND control, UINT flags, CPoint point) {
    if (widget.window() == nullptr) return false;
    const double scale = widget.uiScale(widget.window());
    const int mask = mouseModifiers(flags);
    // A press whose release this control never saw (a pop-up hidden by the press, another
    // window's capture) ends at the first move without a button held, before anything
    // else can take the move for a drag.
    if ((flags & (MK_LBUTTON | MK_RBUTTON)) == 0 && mouse.mouseIsDown()) mouse.mouseUp(mask);
    const zel::aip::Point at(point.x / scale, point.y / scale);
    const zel::aip::Point current = mouse.currentPoint();
    if (std::fabs(at.x - current.x) < 0.01 && std::fabs(at.y - current.y) < 0.01 && mask == mouse.modifiers()) {
        return false;
    }
    widget.scheduleTooltip();
    if (mouse.mouseInside()) {
        mouse.mouseMove(zel::aip::Point(point.x, point.y), mask);
    } else {
        mouse.setCurrentPoint(at, mask);
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, control, HOVER_DEFAULT};
        TrackMouseEvent(&track);
    }
    mouse.setMouseInside(true);
    return true;
}

void trackMouseLeave(Widget& widget, CustomEventsWidget& mouse) {
    mouse.setMouseInside(false);
    widget.cancelTooltips();
}

}  // namespace zel::pui

/*
 * Turns a widget's frame into a pixel RECT for its control.
 */
#include "zel_pui/Sources/widgets/ControlRect.h"

#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

RECT roundedControlRect(const Widget& widget, Window* window) {
    const zel::aip::Rect frame = widget.frameInWindow(window);
    // Each edge is rounded on its own, so x 0.5 with width 1 gives left 1 and right 2, since 1.5
    // rounds to 2.
    return RECT{static_cast<LONG>(geo::roundHalfAwayFromZero(frame.origin.x)),
                static_cast<LONG>(geo::roundHalfAwayFromZero(frame.origin.y)),
                static_cast<LONG>(geo::roundHalfAwayFromZero(frame.origin.x + frame.size.width)),
                static_cast<LONG>(geo::roundHalfAwayFromZero(frame.origin.y + frame.size.height))};
}

}  // namespace zel::pui

/*
 * Keeps the state of one mouse press. mouseDown records the start and lets the hook decide whether
 * to track the press, and mouseMove and mouseUp classify it as a click or a drag. dragEnded closes
 * a press whose release another loop took. All points are stored in points, converted from pixels
 * by the window's scale.
 */
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"

#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

zel::aip::Point CustomEventsWidget::toPoints(const zel::aip::Point& pixels) const {
    const Widget* widget = dynamic_cast<const Widget*>(this);
    const Window* window = widget != nullptr ? widget->window() : nullptr;
    const double scale = window != nullptr ? windowScaleFactor(window->platformWindow()) : 1.0;
    // At scale 1.5, 30 pixels become 20 points.
    return zel::aip::Point(pixels.x / scale, pixels.y / scale);
}

void CustomEventsWidget::copyMouseState(const CustomEventsWidget& from) {
    tracksMouseDown_ = from.tracksMouseDown_;
    mouseDown_ = from.mouseDown_;
    mouseInside_ = from.mouseInside_;
    downPoint_ = from.downPoint_;
    currentPoint_ = from.currentPoint_;
    modifiers_ = from.modifiers_;
    pressKind_ = from.pressKind_;
}

bool CustomEventsWidget::mouseDown(const zel::aip::Point& pixels, std::int32_t modifiers) {
    downPoint_ = toPoints(pixels);
    currentPoint_ = downPoint_;
    modifiers_ = modifiers;
    // The hook runs before the flag is read, so it may call setTracksMouseDown to take or refuse
    // this press.
    onMouseDown();
    if (tracksMouseDown_) {
        mouseDown_ = true;
        // A tracked press starts unclassified.
        pressKind_ = kPressNone;
    }
    return tracksMouseDown_;
}

bool CustomEventsWidget::mouseMove(const zel::aip::Point& pixels, std::int32_t modifiers) {
    currentPoint_ = toPoints(pixels);
    modifiers_ = modifiers;
    if (mouseDown_) {
        // The first move off the down point makes the press a drag, and it stays one even when the
        // mouse returns.
        if (pressKind_ == kPressNone && (currentPoint_.x != downPoint_.x || currentPoint_.y != downPoint_.y))
            pressKind_ = kPressDrag;
        return onMouseDrag();
    }
    // Without a press, moves clear the kind left by the last press.
    pressKind_ = kPressNone;
    return onMouseMove();
}

bool CustomEventsWidget::mouseUp(std::int32_t modifiers) {
    modifiers_ = modifiers;
    if (mouseDown_) {
        if (pressKind_ == kPressNone)
            pressKind_ = currentPoint_.x == downPoint_.x && currentPoint_.y == downPoint_.y ? kPressClick : kPressDrag;
        mouseDown_ = false;
    } else {
        // A release with no tracked press counts as a click.
        pressKind_ = kPressClick;
    }
    return onMouseUp();
}

bool CustomEventsWidget::dragEnded(std::int32_t modifiers) {
    if (!mouseDown_) return false;
    // Set before mouseUp so that the press is not reclassified as a click.
    pressKind_ = kPressDrag;
    return mouseUp(modifiers);
}

void CustomEventsWidget::mouseInfo(zel::aip::Point& downPoint, zel::aip::Point& currentPoint,
                                   zel::aip::Rect& frame) const {
    downPoint = downPoint_;
    currentPoint = currentPoint_;
    const Widget* widget = dynamic_cast<const Widget*>(this);
    frame = widget != nullptr ? widget->frame() : zel::aip::Rect();
}

}  // namespace zel::pui

// Mouse tracking for owner-drawn controls: turns the control's raw mouse messages into a
// down / move / drag / up sequence in points, tells a click from a drag, and hands each
// step to a hook that the custom widget and the stepper fill.
#pragma once
#include <cstdint>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"

namespace zel::pui {

class CustomEventsWidget {
public:
    // What the last press was.
    enum PressKind : std::int32_t { kPressNone = 0, kPressClick = 1, kPressDrag = 2 };

    explicit CustomEventsWidget(std::int32_t type) : type_(type) {}
    virtual ~CustomEventsWidget() = default;

    virtual bool tracksMouseDown() const { return tracksMouseDown_; }
    virtual bool mouseIsDown() const { return mouseDown_; }
    virtual std::int32_t pressKind() const { return pressKind_; }
    virtual std::int32_t modifiers() const { return modifiers_; }
    // Points in control pixels; the modifier mask is 1 Shift, 2 Alt, 4 Control.
    virtual bool mouseDown(const zel::aip::Point& pixels, std::int32_t modifiers);
    virtual bool mouseUp(std::int32_t modifiers);
    virtual bool mouseMove(const zel::aip::Point& pixels, std::int32_t modifiers);
    // A drag started from the press has returned: its loop took the button's release, so
    // the press ends here, through mouseUp, as a drag. Nothing without a press.
    bool dragEnded(std::int32_t modifiers);
    virtual bool mouseInside() const { return mouseInside_; }
    virtual void mouseInfo(zel::aip::Point& downPoint, zel::aip::Point& currentPoint, zel::aip::Rect& frame) const;
    virtual void setTracksMouseDown(bool tracks) { tracksMouseDown_ = tracks; }
    virtual bool onMouseDown() { return false; }
    virtual bool onMouseUp() { return false; }
    virtual bool onMouseMove() { return false; }
    virtual bool onMouseDrag() { return false; }
    virtual bool onDraw() { return false; }

    // Written by the controls: set on their first mouse move, cleared when the mouse leaves.
    void setMouseInside(bool inside) { mouseInside_ = inside; }
    // Written by the controls when the mouse enters: where it is (points) and which keys are down.
    void setCurrentPoint(const zel::aip::Point& points, std::int32_t modifiers) {
        currentPoint_ = points;
        modifiers_ = modifiers;
    }
    zel::aip::Point currentPoint() const { return currentPoint_; }
    // Takes everything another widget's tracking holds: the flags, both points, the
    // modifiers and the press kind. A pop-up's clone and its source share it this way.
    void copyMouseState(const CustomEventsWidget& from);

private:
    // Pixels to points with the scale of the widget's window (1 without one).
    zel::aip::Point toPoints(const zel::aip::Point& pixels) const;

    bool tracksMouseDown_ = false;
    bool mouseDown_ = false;
    bool mouseInside_ = false;
    zel::aip::Point downPoint_;
    zel::aip::Point currentPoint_;
    std::int32_t modifiers_ = 0;
    std::int32_t type_;
    std::int32_t pressKind_ = kPressNone;
};

}  // namespace zel::pui

// A pair of arrow buttons stacked in one control: a press in the upper half runs the up
// callback, a press in the lower half the down callback, once per press. It holds no
// value of its own.
#pragma once
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class Stepper : public FocusableWidget, public BlurrableWidget, public CustomEventsWidget, public virtual Widget {
public:
    // A new stepper in the frame (points): it tracks the mouse and has no callbacks.
    explicit Stepper(const zel::aip::Rect& frame);
    // As a new one, in the source's frame with its text and clones of its up and down
    // callbacks (focus and blur callbacks are not copied).
    static Stepper* StepperCopy(const Stepper& source);
    ~Stepper() override;

    Widget* clone() const override { return StepperCopy(*this); }
    void attachToWindow(Window* window) override;

    virtual zel::core::Callback* upCallback() const { return up_.get(); }
    virtual void setUpCallback(zel::core::Callback* callback) { up_.set(callback); }
    virtual zel::core::Callback* downCallback() const { return down_.get(); }
    virtual void setDownCallback(zel::core::Callback* callback) { down_.set(callback); }

    // Record the stepper as the last clicked widget and run the up or down callback, if
    // any, as a press on that half does.
    void pressUp();
    void pressDown();
    // Records the stepper as the last clicked widget and runs the callback of the half
    // pressed: up when the press is at most half the frame's height down.
    bool onMouseDown() override;
    // Records the stepper as the last clicked widget; no callback runs.
    bool onMouseUp() override;

private:
    CallbackSlot up_;
    CallbackSlot down_;
};

}  // namespace zel::pui

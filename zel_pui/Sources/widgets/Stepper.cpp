/*
 * Turns presses on a two-part stepper into its up and down callbacks. The widget tracks
 * mouse-down, so onMouseDown picks a half of the frame and runs that half's callback through
 * pressed. onMouseUp goes through pressed with no callback, which still records the stepper as
 * last clicked. Copies carry clones of both callbacks.
 */
#include "zel_pui/Sources/widgets/Stepper.h"

#include "aip/AppContextScope.h"
#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/WinMfcStepper.h"

namespace zel::pui {

namespace {

// Records the stepper as the last clicked widget and runs the callback, if any, inside a
// host application context. Each press runs it: there is no re-entry guard.
void pressed(Stepper* stepper, zel::core::Callback* callback) {
    // The stepper is recorded only while both the host's plugin globals and the UI globals exist.
    if (zel::aip::PluginGlobals::existing() != nullptr) {
        if (PluginGlobals* globals = uiGlobals()) globals->lastClicked = stepper;
    }
    Widget::EventScope scope(stepper);
    const zel::aip::AppContextScope context;
    if (callback != nullptr) callback->execute();
}

}  // namespace

Stepper::Stepper(const zel::aip::Rect& frame)
    : Widget(kStepperType, frame, std::string()), CustomEventsWidget(kStepperType) {
    setTracksMouseDown(true);
}

Stepper* Stepper::StepperCopy(const Stepper& source) {
    auto* copy = new Stepper(source.frameInWindow(nullptr));
    copy->frameAdjustment_ = source.frameAdjustment_;
    copy->setText(const_cast<Stepper&>(source).text());
    if (zel::core::Callback* callback = source.upCallback()) copy->setUpCallback(callback->clone());
    if (zel::core::Callback* callback = source.downCallback()) copy->setDownCallback(callback->clone());
    return copy;
}

Stepper::~Stepper() {
    // The control was made with this stepper and is told to forget it.
    if (auto* control = dynamic_cast<WinMfcStepper*>(platformWindow_)) control->forgetStepper();
}

void Stepper::attachToWindow(Window* window) {
    if (window == nullptr) return;
    attachPlainControl(new WinMfcStepper(this), window);
}

bool Stepper::onMouseDown() {
    zel::aip::Point down, current;
    zel::aip::Rect frame;
    mouseInfo(down, current, frame);
    const double height = frameInWindow(nullptr).size.height;
    // The upper half, middle included, steps up: in a frame 22 high, y 11 presses up and y 12
    // presses down.
    if (down.y <= height / 2)
        pressUp();
    else
        pressDown();
    return true;
}

void Stepper::pressUp() { pressed(this, upCallback()); }

void Stepper::pressDown() { pressed(this, downCallback()); }

bool Stepper::onMouseUp() {
    pressed(this, nullptr);
    return true;
}

}  // namespace zel::pui

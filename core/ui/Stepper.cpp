/*
 * Forwards the stepper's callback accessors to the platform stepper behind the handle, found by
 * dynamic cast; an empty handle reads null callbacks and ignores setters. Construction adopts a
 * new platform stepper only when plugin globals exist.
 */
#include "core/ui/Stepper.h"

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/Stepper.h"

namespace zel::core {

namespace {

zel::pui::Stepper* platformStepper(const Widget* handle) {
    return dynamic_cast<zel::pui::Stepper*>(Widget::impl(handle));
}

}  // namespace

Stepper::Stepper() = default;

Stepper::Stepper(const Rect& frame) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::Stepper(*frame.impl()));
}

Stepper::Stepper(const Stepper& other) = default;

Stepper::~Stepper() = default;

Widget* Stepper::clone() const { return cloneAs<Stepper>(); }

// Unlike the other widgets, the copy is built by the platform stepper's own copy routine and
// adopted by a new handle; null when this handle holds no stepper.
Widget* Stepper::duplicate() const {
    const zel::pui::Stepper* source = platformStepper(this);
    if (source == nullptr) return nullptr;
    auto* handle = new Stepper;
    handle->adopt(zel::pui::Stepper::StepperCopy(*source));
    return handle;
}

Stepper& Stepper::operator=(const Stepper& other) {
    assign(other);
    return *this;
}

Callback* Stepper::upCallback() const {
    const zel::pui::Stepper* stepper = platformStepper(this);
    return stepper != nullptr ? stepper->upCallback() : nullptr;
}

void Stepper::setUpCallback(const Callback& callback) {
    // Each setter stores a copy made by cloneCallback, so the caller's callback may go away.
    if (zel::pui::Stepper* stepper = platformStepper(this)) stepper->setUpCallback(cloneCallback(callback));
}

Callback* Stepper::downCallback() const {
    const zel::pui::Stepper* stepper = platformStepper(this);
    return stepper != nullptr ? stepper->downCallback() : nullptr;
}

void Stepper::setDownCallback(const Callback& callback) {
    if (zel::pui::Stepper* stepper = platformStepper(this)) stepper->setDownCallback(cloneCallback(callback));
}

}  // namespace zel::core

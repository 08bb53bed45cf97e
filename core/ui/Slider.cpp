/*
 * Forwards each slider call to the platform slider behind the handle, found by dynamic cast. An
 * empty handle, or one holding another kind of widget, reads a value of 0 and a null callback and
 * ignores every setter and valueChanging.
 */
#include "core/ui/Slider.h"

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/Slider.h"

namespace zel::core {

namespace {

zel::pui::Slider* platformSlider(const Widget* handle) { return dynamic_cast<zel::pui::Slider*>(Widget::impl(handle)); }

}  // namespace

Slider::Slider() = default;

// Without plugin globals nothing is adopted and the handle stays empty.
Slider::Slider(const Rect& frame, double value) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::Slider(*frame.impl(), value));
}

Slider::Slider(const Slider& other) = default;

Slider::~Slider() = default;

Widget* Slider::clone() const { return cloneAs<Slider>(); }

Widget* Slider::duplicate() const { return duplicateAs<Slider, zel::pui::Slider>(); }

Slider& Slider::operator=(const Slider& other) {
    assign(other);
    return *this;
}

double Slider::value() const {
    const zel::pui::Slider* slider = platformSlider(this);
    return slider != nullptr ? slider->value() : 0.0;
}

void Slider::setValue(double value) {
    if (zel::pui::Slider* slider = platformSlider(this)) slider->setValue(value);
}

void Slider::valueChanging() {
    if (zel::pui::Slider* slider = platformSlider(this)) slider->valueChanging();
}

Callback* Slider::valueChangingCallback() const {
    const zel::pui::Slider* slider = platformSlider(this);
    return slider != nullptr ? slider->valueChangingCallback() : nullptr;
}

void Slider::setValueChangingCallback(const Callback& callback) {
    // The platform slider gets its own copy made by cloneCallback, so the caller's callback may be
    // destroyed afterwards.
    if (zel::pui::Slider* slider = platformSlider(this)) slider->setValueChangingCallback(cloneCallback(callback));
}

}  // namespace zel::core

/*
 * Public check-box handle that forwards to a platform check box found by dynamic_cast; an empty
 * handle reads state 0 and a null callback and ignores setters. choiceState translates the public
 * -1, 0, 1 state to the platform's on the way in and back on the way out.
 */
#include "core/ui/Checkbox.h"

#include "core/Callback.h"
#include "core/ui/detail/ChoiceState.h"
#include "zel_pui/Sources/widgets/Checkbox.h"

namespace zel::core {

namespace {

zel::pui::Checkbox* platformCheckbox(const Widget* handle) {
    return dynamic_cast<zel::pui::Checkbox*>(Widget::impl(handle));
}

}  // namespace

Checkbox::Checkbox() = default;

Checkbox::Checkbox(const Point& origin, const std::string& caption, double width, std::int32_t state) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::Checkbox(*origin.impl(), width, caption, choiceState(state)));
}

Checkbox::Checkbox(const Checkbox& other) = default;

Checkbox::~Checkbox() = default;

Widget* Checkbox::clone() const { return cloneAs<Checkbox>(); }

// Null for an empty handle. Otherwise a new heap handle adopts a platform copy of this check box.
Widget* Checkbox::duplicate() const {
    const zel::pui::Checkbox* source = platformCheckbox(this);
    if (source == nullptr) return nullptr;
    auto* handle = new Checkbox;
    handle->adopt(zel::pui::Checkbox::CheckboxCopy(*source));
    return handle;
}

Checkbox& Checkbox::operator=(const Checkbox& other) {
    assign(other);
    return *this;
}

std::int32_t Checkbox::state() const {
    const zel::pui::Checkbox* checkbox = platformCheckbox(this);
    return checkbox != nullptr ? choiceState(checkbox->state()) : 0;
}

void Checkbox::setState(std::int32_t state) {
    if (zel::pui::Checkbox* checkbox = platformCheckbox(this)) checkbox->setState(choiceState(state));
}

// Passes the flag straight to the platform, without going through the state translation.
void Checkbox::setChecked(bool checked) {
    if (zel::pui::Checkbox* checkbox = platformCheckbox(this)) checkbox->setChecked(checked);
}

void Checkbox::click() {
    if (zel::pui::Checkbox* checkbox = platformCheckbox(this)) checkbox->click();
}

Callback* Checkbox::clickCallback() const {
    const zel::pui::Checkbox* checkbox = platformCheckbox(this);
    return checkbox != nullptr ? checkbox->clickCallback() : nullptr;
}

void Checkbox::setClickCallback(const Callback& callback) {
    // The platform check box receives cloneCallback's result, not the caller's object.
    if (zel::pui::Checkbox* checkbox = platformCheckbox(this)) checkbox->setClickCallback(cloneCallback(callback));
}

}  // namespace zel::core

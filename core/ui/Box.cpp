/*
 * Public Box and Divider handles that both wrap a platform box. Each finds its platform box by
 * dynamic_cast and forwards text and enabled state to it through shared helpers. A handle that is
 * empty, or that holds another kind of widget, reads "" and false and ignores setters. Without
 * plugin globals the constructors leave the handle empty.
 */
#include "core/ui/Box.h"

#include "zel_pui/Sources/widgets/Box.h"

namespace zel::core {

namespace {

// Null when the handle's implementation is not a platform box; every helper below checks for that.
zel::pui::Box* platformBox(const Widget* handle) { return dynamic_cast<zel::pui::Box*>(Widget::impl(handle)); }

std::string boxText(const Widget* handle) {
    zel::pui::Box* box = platformBox(handle);
    return box != nullptr ? box->text() : std::string();
}

void setBoxText(const Widget* handle, const std::string& text) {
    if (zel::pui::Box* box = platformBox(handle)) box->setText(text);
}

bool boxEnabled(const Widget* handle) {
    const zel::pui::Box* box = platformBox(handle);
    return box != nullptr && box->enabled();
}

void setBoxEnabled(const Widget* handle, bool enabled) {
    if (zel::pui::Box* box = platformBox(handle)) box->setEnabled(enabled);
}

}  // namespace

Box::Box() = default;

Box::Box(const Rect& frame, const std::string& title) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::Box(*frame.impl(), title));
}

Box::Box(const Box& other) = default;

Box::~Box() = default;

Widget* Box::clone() const { return cloneAs<Box>(); }

Widget* Box::duplicate() const { return duplicateAs<Box, zel::pui::Box>(); }

Box& Box::operator=(const Box& other) {
    assign(other);
    return *this;
}

std::string Box::text() const { return boxText(this); }

void Box::setText(const std::string& text) { setBoxText(this, text); }

bool Box::enabled() const { return boxEnabled(this); }

void Box::setEnabled(bool enabled) { setBoxEnabled(this, enabled); }

Divider::Divider() = default;

Divider::Divider(const Point& origin, double length, std::int32_t orientation) {
    if (!pluginGlobalsExist()) return;
    // The platform box takes a horizontal flag: 20 gives false, and any other orientation, such as
    // 10 or 0, gives true and a horizontal line.
    adopt(new zel::pui::Box(*origin.impl(), length, orientation != Vertical));
}

Divider::Divider(const Divider& other) = default;

Divider::~Divider() = default;

Widget* Divider::clone() const { return cloneAs<Divider>(); }

Widget* Divider::duplicate() const { return duplicateAs<Divider, zel::pui::Box>(); }

Divider& Divider::operator=(const Divider& other) {
    assign(other);
    return *this;
}

// A divider keeps its text in the same platform box field as a group box's title.
std::string Divider::text() const { return boxText(this); }

void Divider::setText(const std::string& text) { setBoxText(this, text); }

bool Divider::enabled() const { return boxEnabled(this); }

void Divider::setEnabled(bool enabled) { setBoxEnabled(this, enabled); }

// Reads the platform box's vertical flag back as 20 or 10, and gives 0 when the handle holds no
// platform box.
std::int32_t Divider::orientation() const {
    const zel::pui::Box* box = platformBox(this);
    if (box == nullptr) return 0;
    return box->isVertical() ? Vertical : Horizontal;
}

}  // namespace zel::core

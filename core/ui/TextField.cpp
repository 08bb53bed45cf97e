/*
 * Forwards each text field call to the platform text field behind the handle, found by dynamic
 * cast; an empty handle reads 0, false, empty text, a null callback or a default point, and
 * ignores setters. Justification codes are translated both ways between public and platform
 * values. Selection comes in two forms: selection and setSelection convert through the UTF-8
 * helpers, while the platform pair passes the platform's own start and length unchanged. Callback
 * setters store copies.
 */
#include "core/ui/TextField.h"

#include "core/Callback.h"
#include "core/ui/Label.h"
#include "core/ui/detail/TextEntryHandle.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/TextField.h"

namespace zel::core {

namespace {

zel::pui::TextField* platformField(const Widget* handle) {
    return dynamic_cast<zel::pui::TextField*>(Widget::impl(handle));
}

}  // namespace

TextField::TextField() = default;

// The platform constructor takes the width before the text, the reverse of this signature.
TextField::TextField(const Point& origin, const std::string& text, double width) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::TextField(*origin.impl(), width, text));
}

TextField::TextField(const TextField& other) = default;

TextField::~TextField() = default;

Widget* TextField::clone() const { return cloneAs<TextField>(); }

Widget* TextField::duplicate() const { return duplicateAs<TextField, zel::pui::TextField>(); }

TextField& TextField::operator=(const TextField& other) {
    assign(other);
    return *this;
}

std::int32_t TextField::justification() const {
    const zel::pui::TextField* field = platformField(this);
    // The platform code is converted back to the public one; an empty handle gives 0.
    return field != nullptr ? publicJustification(field->justification()) : 0;
}

void TextField::setJustification(std::int32_t justification) {
    // The public code is converted before it reaches the platform field.
    if (zel::pui::TextField* field = platformField(this)) field->setJustification(platformJustification(justification));
}

bool TextField::bold() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr && field->bold();
}

void TextField::setBold(bool bold) {
    if (zel::pui::TextField* field = platformField(this)) field->setBold(bold);
}

bool TextField::italic() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr && field->italic();
}

void TextField::setItalic(bool italic) {
    if (zel::pui::TextField* field = platformField(this)) field->setItalic(italic);
}

Label* TextField::linkedLabel() const {
    const zel::pui::TextField* field = platformField(this);
    // Wraps whatever label the platform field holds in a Label handle; null for an empty handle.
    return field != nullptr ? handleOf<Label>(field->linkedLabel()) : nullptr;
}

// Any widget is accepted, but the link is set only when its platform widget is a label; otherwise
// the current link is kept.
void TextField::setLinkedLabel(const Widget& label) {
    zel::pui::TextField* field = platformField(this);
    auto* platform = dynamic_cast<zel::pui::Label*>(Widget::impl(&label));
    if (field != nullptr && platform != nullptr) field->setLinkedLabel(platform);
}

void TextField::unlinkLabel() {
    if (zel::pui::TextField* field = platformField(this)) field->setLinkedLabel(nullptr);
}

// For an empty handle the result is false and start and length are not written.
bool TextField::selection(std::int32_t& start, std::int32_t& length) const {
    zel::pui::TextField* field = platformField(this);
    return field != nullptr && utf8Selection(*field, false, start, length);
}

void TextField::setSelection(std::int32_t start, std::int32_t length) {
    // The UTF-8 helper receives the same false flag as in selection, so both directions use one
    // convention.
    if (zel::pui::TextField* field = platformField(this)) setUtf8Selection(*field, false, start, length);
}

// The platform's own offsets, with no UTF-8 conversion.
bool TextField::platformSelection(std::int32_t& start, std::int32_t& length) const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr && field->selection(start, length);
}

void TextField::setPlatformSelection(std::int32_t start, std::int32_t length) {
    if (zel::pui::TextField* field = platformField(this)) field->setSelection(start, length);
}

std::string TextField::lastKey() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? field->lastKey() : std::string();
}

std::int32_t TextField::lastKeyModifiers() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? field->lastKeyModifiers() : 0;
}

void TextField::valueChanging() {
    if (zel::pui::TextField* field = platformField(this)) field->valueChanging();
}

Callback* TextField::valueChangingCallback() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? field->valueChangingCallback() : nullptr;
}

void TextField::setValueChangingCallback(const Callback& callback) {
    // The field keeps the copy made by cloneCallback; the caller's callback may go away.
    if (zel::pui::TextField* field = platformField(this)) field->setValueChangingCallback(cloneCallback(callback));
}

void TextField::valueChanged() {
    if (zel::pui::TextField* field = platformField(this)) field->valueChanged();
}

Callback* TextField::valueChangedCallback() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? field->valueChangedCallback() : nullptr;
}

void TextField::setValueChangedCallback(const Callback& callback) {
    if (zel::pui::TextField* field = platformField(this)) field->setValueChangedCallback(cloneCallback(callback));
}

bool TextField::acceptsDrops() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr && field->acceptsDrops();
}

void TextField::setAcceptsDrops(bool accepts) {
    if (zel::pui::TextField* field = platformField(this)) field->setAcceptsDrops(accepts);
}

Callback* TextField::dropCallback() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? field->dropCallback() : nullptr;
}

void TextField::setDropCallback(const Callback& callback) {
    if (zel::pui::TextField* field = platformField(this)) field->setDropCallback(cloneCallback(callback));
}

std::string TextField::droppedText() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? field->droppedText() : std::string();
}

// Wraps the platform point in a public Point; an empty handle gives a default Point.
Point TextField::dropPoint() const {
    const zel::pui::TextField* field = platformField(this);
    return field != nullptr ? Point(field->dropPoint()) : Point();
}

}  // namespace zel::core

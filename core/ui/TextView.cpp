/*
 * Each call on this handle is passed to the platform text view behind it, found by downcasting the
 * widget's implementation. An empty handle, or an implementation of another type, makes getters
 * answer 0, false, null or empty and setters do nothing. Selections in UTF-8 bytes go through
 * utf8Selection and setUtf8Selection, which count a CR LF of the control as one LF byte. The
 * platform selection methods pass the control's own positions through unchanged.
 */
#include "core/ui/TextView.h"

#include "core/Callback.h"
#include "core/ui/Label.h"
#include "core/ui/detail/TextEntryHandle.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace zel::core {

namespace {

// Null when the handle's implementation is null or is not a platform text view; every method below
// tests this before touching the view.
zel::pui::TextView* platformView(const Widget* handle) {
    return dynamic_cast<zel::pui::TextView*>(Widget::impl(handle));
}

// The control holds CR LF where clients see LF.
constexpr bool kLineEndsAsOne = true;

}  // namespace

TextView::TextView() = default;

TextView::TextView(const Rect& frame, const std::string& text, std::int32_t editable) {
    // Without the plugin globals nothing is adopted, so the handle stays empty and every later
    // call is a no-op.
    if (!pluginGlobalsExist()) return;
    // The platform view is built from the frame's own implementation; adopt hands it to this
    // handle.
    adopt(new zel::pui::TextView(*frame.impl(), text, editable));
}

TextView::TextView(const TextView& other) = default;

TextView::~TextView() = default;

Widget* TextView::clone() const { return cloneAs<TextView>(); }

Widget* TextView::duplicate() const { return duplicateAs<TextView, zel::pui::TextView>(); }

TextView& TextView::operator=(const TextView& other) {
    assign(other);
    return *this;
}

std::int32_t TextView::editable() const {
    const zel::pui::TextView* view = platformView(this);
    return view != nullptr ? view->editable() : 0;
}

std::int32_t TextView::justification() const {
    const zel::pui::TextView* view = platformView(this);
    // publicJustification maps the platform's value back to the public 10, 20 or 30.
    return view != nullptr ? publicJustification(view->justification()) : 0;
}

void TextView::setJustification(std::int32_t justification) {
    // platformJustification turns the public value into the platform's own before it is applied.
    if (zel::pui::TextView* view = platformView(this)) view->setJustification(platformJustification(justification));
}

bool TextView::bold() const {
    const zel::pui::TextView* view = platformView(this);
    return view != nullptr && view->bold();
}

void TextView::setBold(bool bold) {
    if (zel::pui::TextView* view = platformView(this)) view->setBold(bold);
}

bool TextView::italic() const {
    const zel::pui::TextView* view = platformView(this);
    return view != nullptr && view->italic();
}

void TextView::setItalic(bool italic) {
    if (zel::pui::TextView* view = platformView(this)) view->setItalic(italic);
}

Label* TextView::linkedLabel() const {
    const zel::pui::TextView* view = platformView(this);
    // handleOf wraps the platform label in a new public Label, which the caller must delete.
    return view != nullptr ? handleOf<Label>(view->linkedLabel()) : nullptr;
}

void TextView::setLinkedLabel(const Widget& label) {
    zel::pui::TextView* view = platformView(this);
    // This cast is what makes a widget that is not a label ignored; nothing changes unless both
    // this view and the label's platform control exist.
    auto* platform = dynamic_cast<zel::pui::Label*>(Widget::impl(&label));
    if (view != nullptr && platform != nullptr) view->setLinkedLabel(platform);
}

void TextView::unlinkLabel() {
    // Linking null is how the link is removed.
    if (zel::pui::TextView* view = platformView(this)) view->setLinkedLabel(nullptr);
}

bool TextView::selection(std::int32_t& start, std::int32_t& length) const {
    zel::pui::TextView* view = platformView(this);
    // For control text "a\r\nb", a control position of 3, just before "b", is byte 2 in the
    // client's "a\nb", since the CR LF counts as one byte.
    return view != nullptr && utf8Selection(*view, kLineEndsAsOne, start, length);
}

void TextView::setSelection(std::int32_t start, std::int32_t length) {
    if (zel::pui::TextView* view = platformView(this)) setUtf8Selection(*view, kLineEndsAsOne, start, length);
}

bool TextView::platformSelection(std::int32_t& start, std::int32_t& length) const {
    const zel::pui::TextView* view = platformView(this);
    // Raw control positions, with no byte conversion and no line-end folding.
    return view != nullptr && view->selection(start, length);
}

void TextView::setPlatformSelection(std::int32_t start, std::int32_t length) {
    if (zel::pui::TextView* view = platformView(this)) view->setSelection(start, length);
}

std::string TextView::lastKey() const {
    const zel::pui::TextView* view = platformView(this);
    return view != nullptr ? view->lastKey() : std::string();
}

void TextView::valueChanging() {
    if (zel::pui::TextView* view = platformView(this)) view->valueChanging();
}

Callback* TextView::valueChangingCallback() const {
    const zel::pui::TextView* view = platformView(this);
    return view != nullptr ? view->valueChangingCallback() : nullptr;
}

void TextView::setValueChangingCallback(const Callback& callback) {
    // cloneCallback makes the copy the platform view keeps, so the caller's callback is never
    // stored.
    if (zel::pui::TextView* view = platformView(this)) view->setValueChangingCallback(cloneCallback(callback));
}

void TextView::valueChanged() {
    if (zel::pui::TextView* view = platformView(this)) view->valueChanged();
}

Callback* TextView::valueChangedCallback() const {
    const zel::pui::TextView* view = platformView(this);
    return view != nullptr ? view->valueChangedCallback() : nullptr;
}

void TextView::setValueChangedCallback(const Callback& callback) {
    // Same copying rule as for the value-changing callback.
    if (zel::pui::TextView* view = platformView(this)) view->setValueChangedCallback(cloneCallback(callback));
}

}  // namespace zel::core

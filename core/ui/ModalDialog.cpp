/*
 * A ModalDialog handle keeps a platform ModalDialog in its window record's platformWindow slot.
 * Both constructors make that platform dialog only when globals exist and the base Window supplied
 * a record. Otherwise the handle stays empty. Each method looks the record up through
 * live(WindowKind::ModalDialog) and does nothing, or answers false, 0, "" or a zero size, when it
 * finds none. Widget calls keep the base Window's bookkeeping and the platform dialog in step.
 */
#include "core/ui/ModalDialog.h"

#include "aip/PluginGlobals.h"
#include "aip/geo/Size.h"
#include "core/Callback.h"
#include "core/ui/Widget.h"
#include "core/ui/detail/__IntWindowData.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"

namespace zel::core {

namespace {

zel::pui::ModalDialog* platformOf(__IntWindowData* record) {
    // A null record gives a null dialog. Any record is cast without a type check.
    return record != nullptr ? static_cast<zel::pui::ModalDialog*>(record->platformWindow) : nullptr;
}

// The platform description of a client's button; the dialog clones its callback.
void describe(const ModalDialog::ButtonOptions& from, zel::pui::ModalDialog::ButtonOptions& to) {
    to.shown = from.shown;
    to.endsDialog = from.endsDialog;
    to.caption = from.caption;
    // A null callback stays null on the platform side.
    to.callback = from.callback != nullptr ? cloneCallback(*from.callback) : nullptr;
}

}  // namespace

ModalDialog::ButtonOptions::ButtonOptions(bool shown, const Callback& callback, bool endsDialog,
                                          const std::string& caption)
    : shown(shown), endsDialog(endsDialog), caption(caption), callback(callback.clone()) {}

ModalDialog::ButtonOptions::~ButtonOptions() { delete callback; }

ModalDialog::ModalDialog() = default;

ModalDialog::ModalDialog(const std::string& title, const Size& size) : Window(kModalDialogWindowType) {
    if (!zel::aip::globalsExist() || container_ == nullptr || container_->data == nullptr) return;
    container_->data->platformWindow = new zel::pui::ModalDialog(title, *size.impl());
}

ModalDialog::ModalDialog(const std::string& title, const Size& size, const ButtonOptions& defaultButton,
                         const ButtonOptions& cancelButton)
    : Window(kModalDialogWindowType) {
    if (!zel::aip::globalsExist() || container_ == nullptr || container_->data == nullptr) return;
    zel::pui::ModalDialog::ButtonOptions platformDefault;
    zel::pui::ModalDialog::ButtonOptions platformCancel;
    // Both platform descriptions are filled before the dialog is built from them.
    describe(defaultButton, platformDefault);
    describe(cancelButton, platformCancel);
    container_->data->platformWindow = new zel::pui::ModalDialog(title, *size.impl(), platformDefault, platformCancel);
}

ModalDialog::ModalDialog(const ModalDialog& other) = default;

ModalDialog::~ModalDialog() = default;

Window* ModalDialog::clone() const { return new ModalDialog(*this); }

ModalDialog& ModalDialog::operator=(const ModalDialog& other) {
    assign(other);
    return *this;
}

bool ModalDialog::visible() const {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    return dialog != nullptr && dialog->isVisible();
}

void ModalDialog::show() {
    if (zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog))) dialog->runModal();
}

bool ModalDialog::addWidget(const Widget& widget) {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    // The base Window is asked first. If it refuses, the platform dialog is left untouched.
    if (dialog == nullptr || !Window::addWidget(widget)) return false;
    dialog->addWidget(Widget::impl(&widget));
    return true;
}

bool ModalDialog::removeWidget(const Widget& widget) {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    if (dialog == nullptr) return false;
    // The platform removal happens whether or not the base Window knows the widget. The answer is
    // the base Window's.
    dialog->removeWidget(Widget::impl(&widget));
    return Window::removeWidget(widget);
}

void ModalDialog::update() {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    // Without an underlying window, update does nothing.
    if (dialog != nullptr && dialog->window() != nullptr) dialog->window()->invalidateWidgets();
}

void ModalDialog::destroy() {
    // Without globals, destroy leaves the platform dialog alone.
    if (!zel::aip::globalsExist()) return;
    if (live(WindowKind::ModalDialog) != nullptr) destroyPlatform();
}

void* ModalDialog::platformWindow() const {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    // The MFC dialog as an untyped pointer, or null for an empty handle.
    return dialog != nullptr ? dialog->mfcDialog() : nullptr;
}

void ModalDialog::dismiss() {
    if (zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog))) dialog->end();
}

std::int32_t ModalDialog::dismissalButton() const {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    const std::int32_t result = dialog != nullptr ? dialog->result() : 0;
    // Only 1 and 2 pass through. Any other result, for example 3 or -1, reads as 0, as does an
    // empty handle.
    return result == 1 || result == 2 ? result : 0;
}

std::string ModalDialog::title() const {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    return dialog != nullptr ? dialog->title() : std::string();
}

void ModalDialog::setTitle(const std::string& title) {
    if (zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog))) dialog->setTitle(title);
}

Size ModalDialog::size() const {
    zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog));
    if (dialog == nullptr) return Size(0, 0);
    const zel::aip::Size content = dialog->size();
    // The platform size is copied field by field into a new Size.
    return Size(content.width, content.height);
}

void ModalDialog::setSize(const Size& size) {
    if (zel::pui::ModalDialog* dialog = platformOf(live(WindowKind::ModalDialog))) dialog->setSize(*size.impl());
}

}  // namespace zel::core

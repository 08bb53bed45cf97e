/*
 * Wraps a platform floating dialog in a shareable window handle. The constructor stores the
 * platform dialog and a size adjustment in the window record. Each method then fetches the live
 * record of the FloatingDialog kind, takes its platform dialog through platformOf and forwards to
 * it. When the handle holds no live dialog, a method does nothing or returns an empty value, false
 * or null. Sizes pass through the adjustment on the way in and out.
 */
#include "core/ui/FloatingDialog.h"

#include "aip/PluginGlobals.h"
#include "aip/geo/Size.h"
#include "core/Callback.h"
#include "core/ui/detail/__IntWindowData.h"
#include "core/ui/Widget.h"
#include "zel_pui/Sources/widgets/FloatingDialog.h"

namespace zel::core {

namespace {

// Added to every size set and taken from every size read; (0, 0) in this system.
struct SizeAdjustment : __IntWindowExtra {
    double width = 0;
    double height = 0;
};

// The caption's height in points, which the size read back leaves out.
constexpr double kCaptionHeight = 22;

}  // namespace

FloatingDialog::FloatingDialog() = default;

FloatingDialog::FloatingDialog(const std::string& title, const Size& size) : Window(kFloatingDialogWindowType) {
    // Without plugin globals or a record the handle stays empty, and every later call takes its
    // null path.
    if (!zel::aip::globalsExist() || container_ == nullptr || container_->data == nullptr) return;
    // From here the record holds the platform dialog; destroy deletes it through destroyPlatform.
    container_->data->platformWindow = new zel::pui::FloatingDialog(title, zel::aip::Size(size.width, size.height));
    container_->data->extra = new SizeAdjustment;
}

FloatingDialog::FloatingDialog(const FloatingDialog& other) = default;

FloatingDialog::~FloatingDialog() = default;

Window* FloatingDialog::clone() const { return new FloatingDialog(*this); }

FloatingDialog& FloatingDialog::operator=(const FloatingDialog& other) {
    assign(other);
    return *this;
}

namespace {

// A static cast: callers pass only records fetched with live(WindowKind::FloatingDialog).
zel::pui::FloatingDialog* platformOf(__IntWindowData* record) {
    return record != nullptr ? static_cast<zel::pui::FloatingDialog*>(record->platformWindow) : nullptr;
}

}  // namespace

bool FloatingDialog::visible() const {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    return dialog != nullptr && dialog->isVisible();
}

void FloatingDialog::show() {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    if (dialog != nullptr && !dialog->isVisible()) dialog->show();
}

bool FloatingDialog::addWidget(const Widget& widget) {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    // The base handle registers the widget first; when it refuses, the platform dialog is not
    // touched.
    if (dialog == nullptr || !Window::addWidget(widget)) return false;
    dialog->addWidget(Widget::impl(&widget));
    return true;
}

bool FloatingDialog::removeWidget(const Widget& widget) {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    if (dialog == nullptr) return false;
    // The platform dialog lets go of the widget before the base handle forgets it, and the result
    // is the base's.
    dialog->removeWidget(Widget::impl(&widget));
    return Window::removeWidget(widget);
}

void FloatingDialog::update() {
    if (zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog))) dialog->update();
}

void FloatingDialog::destroy() {
    // Once the plugin globals have gone there is nothing to delete.
    if (!zel::aip::globalsExist()) return;
    // The adjustment stays with the record: it goes with the last handle.
    if (live(WindowKind::FloatingDialog) != nullptr) destroyPlatform();
}

zel::pui::Window* FloatingDialog::contentWindow() const {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    return dialog != nullptr ? dialog->window() : nullptr;
}

void FloatingDialog::hide() {
    if (zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog))) dialog->hide();
}

std::string FloatingDialog::title() const {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    return dialog != nullptr ? dialog->title() : std::string();
}

void FloatingDialog::setTitle(const std::string& title) {
    if (zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog))) dialog->setTitle(title);
}

Size FloatingDialog::size() const {
    __IntWindowData* record = live(WindowKind::FloatingDialog);
    if (record == nullptr) return Size(0, 0);
    // Example with the (0, 0) adjustment: a content size of 300 by 222 reads back as 300 by 200,
    // with the caption's 22 points taken off the height.
    const zel::aip::Size content = platformOf(record)->size();
    const auto* adjustment = dynamic_cast<const SizeAdjustment*>(record->extra);
    // A record without the adjustment gives the raw size, caption included.
    if (adjustment == nullptr) return Size(content.width, content.height);
    return Size(content.width - adjustment->width, content.height - (adjustment->height + kCaptionHeight));
}

void FloatingDialog::setSize(const Size& size) {
    __IntWindowData* record = live(WindowKind::FloatingDialog);
    if (record == nullptr) return;
    const auto* adjustment = dynamic_cast<const SizeAdjustment*>(record->extra);
    // Example: with the (0, 0) adjustment, a requested 300 by 200 reaches the platform dialog as
    // 300 by 200.
    const double width = size.width + (adjustment != nullptr ? adjustment->width : 0);
    const double height = size.height + (adjustment != nullptr ? adjustment->height : 0);
    platformOf(record)->setSize(zel::aip::Size(width, height));
}

Callback* FloatingDialog::closeCallback() const {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    // The close callback is the platform dialog's event callback.
    return dialog != nullptr ? dialog->eventCallback() : nullptr;
}

void FloatingDialog::setCloseCallback(const Callback& callback) {
    if (zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog))) {
        dialog->setEventCallback(cloneCallback(callback));
    }
}

Callback* FloatingDialog::activateCallback() const {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    return dialog != nullptr ? dialog->activateCallback() : nullptr;
}

Callback* FloatingDialog::deactivateCallback() const {
    zel::pui::FloatingDialog* dialog = platformOf(live(WindowKind::FloatingDialog));
    return dialog != nullptr ? dialog->deactivateCallback() : nullptr;
}

}  // namespace zel::core

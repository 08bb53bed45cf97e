/*
 * Implements the widget handle and its shared record. Each handle points at a counted container
 * managed through `WidgetRecords`, which is keyed by the platform widget's 16-bit id. A handle
 * starts with a fresh container; a creating constructor then calls `adopt` to put the platform
 * widget in it and register it. Copies and assignments share the container. Almost every accessor
 * goes through `impl`, so an empty handle falls through to a default value. The record's
 * destructor retires the platform widget only when the record owns it.
 */
#include "core/ui/Widget.h"

#include "aip/PluginGlobals.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "core/Callback.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "zel_pui/Sources/widgets/EntryOwnership.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::core {

namespace {

using WidgetRecords =
    SharedRecord<__IntWidgetContainer, &PluginGlobals::widgets, &__IntWidgetContainer::registeredId>;

// Boxes, dividers, labels and web views take no keyboard focus: they keep no focus or
// blur callback.
bool takesFocus(const zel::pui::Widget& widget) {
    // Dividers share the box's platform code, so the box test also excludes them.
    const std::int32_t type = widget.type();
    return type != zel::pui::kBoxType && type != zel::pui::kLabelType && type != zel::pui::kWebViewType;
}

}  // namespace

// The switch runs first, so those two platform codes need not be multiples of 10. Any other code
// must be one: 45, for example, returns 0. A code inside the hierarchical-to-text-view range comes
// back 10 higher, and one in the box-to-custom range comes back unchanged.
std::int32_t publicWidgetType(std::int32_t platformType) {
    switch (platformType) {
        case zel::pui::kHierColumnViewType: return kHierarchicalColumnViewWidget;
        case zel::pui::kWebViewType: return kWebViewWidget;
        default: break;
    }
    if (platformType % 10 != 0) return 0;
    // Codes from the hierarchical view on sit one step below the public ones, to make
    // room for the divider, which shares the box's platform code.
    if (platformType >= zel::pui::kBoxType && platformType <= zel::pui::kCustomWidgetType) return platformType;
    if (platformType >= zel::pui::kHierarchicalViewType && platformType <= zel::pui::kTextViewType) {
        return platformType + 10;
    }
    return 0;
}

__IntWidgetData::~__IntWidgetData() {
    // A record built with `owned` false, as for a platform widget found without a handle, leaves
    // that widget alone and only clears its pointers.
    if (owned && platformWidget != nullptr) {
        // The entry records the widget shows belong to the public entries, which free them
        // themselves; the copies in a pop-up that goes with it own theirs.
        const zel::pui::EntryOwnershipPause keepEntryRecords(*platformWidget);
        // `keepEntryRecords` lives until the end of this block, so ownership of the entry records
        // stays paused for the whole of `retire`.
        zel::pui::retire(platformWidget);
    }
    platformWidget = nullptr;
    window = nullptr;
    delete extra;
    extra = nullptr;
}

__IntWidgetContainer::~__IntWidgetContainer() {
    // Deleting the record runs the destructor above, which is where an owned platform widget is
    // retired.
    delete data;
    data = nullptr;
}

// Even an empty handle has a container, which lets `adopt` fill it later without allocating a new
// one.
Widget::Widget() : container_(WidgetRecords::fresh()) {}

Widget::Widget(const Widget& other) : container_(WidgetRecords::share(other.container_)) {}

Widget::~Widget() {
    // Once the UI layer has gone, handles release no record: its platform object may
    // already be gone with the layer. An empty handle's container holds nothing.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    // `release` drops this handle's share; the last handle of a widget releases it.
    WidgetRecords::release(container_);
}

bool Widget::pluginGlobalsExist() { return zel::aip::globalsExist(); }

void Widget::adopt(zel::pui::Widget* platform) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // `platform` is deleted on every failure path, so the caller never has to free it after this
    // call.
    if (globals == nullptr || platform == nullptr || container_ == nullptr) {
        delete platform;
        return;
    }
    // Any record an empty container held is freed before the new one replaces it.
    delete container_->data;
    container_->data = new __IntWidgetData(platform);
    // The id is cut to 16 bits, the same key width the widget registry is searched with.
    container_->registeredId = static_cast<std::uint16_t>(platform->id());
    WidgetRecords::enter(*globals, container_);
}

Widget& Widget::assign(const Widget& other) {
    WidgetRecords::assign(container_, other.container_);
    return *this;
}

__IntWidgetData* Widget::record() const { return container_ != nullptr ? container_->data : nullptr; }

zel::pui::Widget* Widget::impl(const Widget* widget) {
    __IntWidgetData* data = widget != nullptr ? widget->record() : nullptr;
    return data != nullptr ? data->platformWidget : nullptr;
}

CWnd* Widget::platformWidget() const {
    zel::pui::Widget* platform = impl(this);
    return platform != nullptr ? platform->platformWindow() : nullptr;
}

bool Widget::isEmpty() const { return impl(this) == nullptr; }

// The checks go from container to record to platform pointer, so a missing level on both sides
// counts as equal. Two live widgets are equal when their platform ids match, even if the handles
// hold different containers.
bool Widget::operator==(const Widget& other) const {
    if (container_ == nullptr || other.container_ == nullptr) return container_ == other.container_;
    const __IntWidgetData* mine = container_->data;
    const __IntWidgetData* theirs = other.container_->data;
    if (mine == nullptr || theirs == nullptr) return mine == theirs;
    if (mine->platformWidget == nullptr || theirs->platformWidget == nullptr) {
        return mine->platformWidget == theirs->platformWidget;
    }
    return mine->platformWidget->id() == theirs->platformWidget->id();
}

bool Widget::operator!=(const Widget& other) const { return !(*this == other); }

std::int32_t Widget::type() const {
    zel::pui::Widget* platform = impl(this);
    // The platform code is mapped to the public one, so a code no handle class has gives 0, the
    // same as an empty handle.
    return platform != nullptr ? publicWidgetType(platform->type()) : 0;
}

Window* Widget::window() const {
    __IntWidgetData* data = record();
    return data != nullptr ? data->window : nullptr;
}

Rect Widget::frame() const {
    zel::pui::Widget* platform = impl(this);
    // An empty handle reports a zero rectangle at the origin.
    return platform != nullptr ? Rect(platform->frame()) : Rect(0, 0, 0, 0);
}

void Widget::setFrame(const Rect& frame) {
    if (zel::pui::Widget* platform = impl(this)) platform->setFrame(*frame.impl());
}

void Widget::offsetBy(double dx, double dy) {
    if (zel::pui::Widget* platform = impl(this)) platform->offset(dx, dy);
}

std::string Widget::text() const {
    zel::pui::Widget* platform = impl(this);
    return platform != nullptr ? platform->text() : std::string();
}

void Widget::setText(const std::string& text) {
    if (zel::pui::Widget* platform = impl(this)) platform->setText(text);
}

bool Widget::enabled() const {
    zel::pui::Widget* platform = impl(this);
    return platform != nullptr && platform->enabled();
}

void Widget::setEnabled(bool enabled) {
    if (zel::pui::Widget* platform = impl(this)) platform->setEnabled(enabled);
}

bool Widget::visible() const {
    zel::pui::Widget* platform = impl(this);
    return platform != nullptr && platform->visible();
}

void Widget::setVisible(bool visible) {
    if (zel::pui::Widget* platform = impl(this)) platform->setVisible(visible);
}

void Widget::setOrigin(const Point& origin) {
    if (zel::pui::Widget* platform = impl(this)) platform->setOrigin(*origin.impl());
}

void Widget::setSize(const Size& size) {
    // The public size's width and height are copied into the platform size type one by one.
    if (zel::pui::Widget* platform = impl(this)) platform->setSize(zel::aip::Size(size.width, size.height));
}

void Widget::setWidth(double width) {
    if (zel::pui::Widget* platform = impl(this)) platform->setWidth(width);
}

void Widget::setHeight(double height) {
    if (zel::pui::Widget* platform = impl(this)) platform->setHeight(height);
}

bool Widget::hasFocus() const {
    zel::pui::Widget* platform = impl(this);
    return platform != nullptr && platform->hasFocus();
}

void Widget::focus() {
    if (zel::pui::Widget* platform = impl(this)) platform->focus();
}

Callback* Widget::focusCallback() const {
    zel::pui::Widget* platform = impl(this);
    // `takesFocus` is checked before the cast, so boxes, dividers, labels and web views always
    // answer null. A focusable kind that is not a `FocusableWidget` also answers null.
    if (platform == nullptr || !takesFocus(*platform)) return nullptr;
    auto* focusable = dynamic_cast<zel::pui::FocusableWidget*>(platform);
    return focusable != nullptr ? focusable->focusCallback() : nullptr;
}

void Widget::setFocusCallback(const Callback& callback) {
    zel::pui::Widget* platform = impl(this);
    if (platform == nullptr || !takesFocus(*platform)) return;
    if (auto* focusable = dynamic_cast<zel::pui::FocusableWidget*>(platform)) {
        // The widget stores a clone, so `callback` stays the caller's.
        focusable->setFocusCallback(cloneCallback(callback));
    }
}

void Widget::blur() {
    if (zel::pui::Widget* platform = impl(this)) platform->blur();
}

Callback* Widget::blurCallback() const {
    zel::pui::Widget* platform = impl(this);
    // Blur uses the same filter as focus: the same excluded kinds, then a cast to
    // `BlurrableWidget`.
    if (platform == nullptr || !takesFocus(*platform)) return nullptr;
    auto* blurrable = dynamic_cast<zel::pui::BlurrableWidget*>(platform);
    return blurrable != nullptr ? blurrable->blurCallback() : nullptr;
}

void Widget::setBlurCallback(const Callback& callback) {
    zel::pui::Widget* platform = impl(this);
    if (platform == nullptr || !takesFocus(*platform)) return;
    if (auto* blurrable = dynamic_cast<zel::pui::BlurrableWidget*>(platform)) {
        blurrable->setBlurCallback(cloneCallback(callback));
    }
}

std::string Widget::tooltip() const {
    zel::pui::Widget* platform = impl(this);
    return platform != nullptr ? platform->tooltip() : std::string();
}

void Widget::setTooltip(const std::string& tooltip) {
    if (zel::pui::Widget* platform = impl(this)) platform->setTooltip(tooltip);
}

void Widget::update() {
    // Repainting is requested by invalidating the platform widget.
    if (zel::pui::Widget* platform = impl(this)) platform->invalidate();
}

}  // namespace zel::core

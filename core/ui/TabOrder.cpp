/*
 * Keeps two lists in step: the container data's vector of cloned widget handles and the platform
 * tab order that moves the focus, with the same widgets in the same order. Pushes add to both;
 * pops remove from the platform first and drop the handle only when the platform removed the
 * widget it names. Copies share one container through the shared-record helpers, registered by id
 * in the globals' tab order table.
 */
#include "core/ui/TabOrder.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/Widget.h"
#include "core/ui/detail/__IntGroupData.h"
#include "zel_pui/Sources/widgets/TabOrder.h"

namespace zel::core {

namespace {

// Pre-incremented, so ids start at 1.
std::uint32_t lastTabOrderId = 0;

using TabOrderRecords =
    SharedRecord<__IntTabOrderContainer, &PluginGlobals::tabOrders, &__IntTabOrderContainer::id>;

}  // namespace

__IntTabOrderData::__IntTabOrderData() : platform(new zel::pui::TabOrder) {}

__IntTabOrderData::~__IntTabOrderData() {
    widgets.clear();
    delete platform;
}

__IntTabOrderContainer::__IntTabOrderContainer() : id(++lastTabOrderId) {}

__IntTabOrderContainer::~__IntTabOrderContainer() {
    delete data;
    data = nullptr;
}

// Without globals the container gets no data, so every call below returns at its guard.
TabOrder::TabOrder() : container_(TabOrderRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    container_->data = new __IntTabOrderData;
    TabOrderRecords::enter(*globals, container_);
}

TabOrder::TabOrder(const TabOrder& other) : container_(TabOrderRecords::share(other.container_)) {}

TabOrder::~TabOrder() {
    // Once the UI layer has gone, handles release no record: its platform object may
    // already be gone with the layer. An empty handle's container holds nothing.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    TabOrderRecords::release(container_);
}

TabOrder& TabOrder::operator=(const TabOrder& other) {
    TabOrderRecords::assign(container_, other.container_);
    return *this;
}

// Equal only when both share one container; two orders made separately, even inert ones, each have
// their own container and compare unequal.
bool TabOrder::operator==(const TabOrder& other) const { return container_ == other.container_; }

bool TabOrder::operator!=(const TabOrder& other) const { return !(*this == other); }

// False for an empty widget handle as well as for an inert order.
bool TabOrder::contains(const Widget& widget) const {
    if (container_ == nullptr || container_->data == nullptr) return false;
    zel::pui::Widget* platform = Widget::impl(&widget);
    return platform != nullptr && container_->data->platform->contains(platform);
}

// Returns a copy of the vector; the widget handles in it are shared with the order.
std::vector<std::shared_ptr<Widget>> TabOrder::widgets() const {
    if (container_ == nullptr || container_->data == nullptr) return {};
    return container_->data->widgets;
}

// Copies the whole vector to read one end.
std::shared_ptr<Widget> TabOrder::first() const {
    const auto listed = widgets();
    return listed.empty() ? nullptr : listed.front();
}

std::shared_ptr<Widget> TabOrder::last() const {
    const auto listed = widgets();
    return listed.empty() ? nullptr : listed.back();
}

// Stores a clone of the handle, so the caller's handle may go away; the duplicate check keeps a
// widget from entering twice.
void TabOrder::pushFront(const Widget& widget) {
    zel::pui::Widget* platform = Widget::impl(&widget);
    if (container_ == nullptr || container_->data == nullptr || platform == nullptr || contains(widget)) return;
    auto& listed = container_->data->widgets;
    listed.emplace(listed.begin(), widget.clone());
    container_->data->platform->prepend(platform);
}

void TabOrder::pushBack(const Widget& widget) {
    zel::pui::Widget* platform = Widget::impl(&widget);
    if (container_ == nullptr || container_->data == nullptr || platform == nullptr || contains(widget)) return;
    container_->data->widgets.emplace_back(widget.clone());
    container_->data->platform->append(platform);
}

// When the platform's first widget differs from the first handle, false is returned and the handle
// list and out handle are left as they were.
bool TabOrder::popFront(std::shared_ptr<Widget>& widget) {
    if (container_ == nullptr || container_->data == nullptr) return false;
    auto& listed = container_->data->widgets;
    if (listed.empty()) return false;
    zel::pui::Widget* removed = container_->data->platform->removeFirst();
    if (removed != Widget::impl(listed.front().get())) return false;
    widget = listed.front();
    listed.erase(listed.begin());
    return true;
}

bool TabOrder::popBack(std::shared_ptr<Widget>& widget) {
    if (container_ == nullptr || container_->data == nullptr) return false;
    auto& listed = container_->data->widgets;
    if (listed.empty()) return false;
    zel::pui::Widget* removed = container_->data->platform->removeLast();
    if (removed != Widget::impl(listed.back().get())) return false;
    widget = listed.back();
    listed.pop_back();
    return true;
}

// An empty widget handle passes a null platform widget to the platform order.
void TabOrder::focusNext(const Widget& widget) {
    if (container_ == nullptr || container_->data == nullptr) return;
    container_->data->platform->focusNext(Widget::impl(&widget));
}

void TabOrder::focusPrevious(const Widget& widget) {
    if (container_ == nullptr || container_->data == nullptr) return;
    container_->data->platform->focusPrevious(Widget::impl(&widget));
}

}  // namespace zel::core

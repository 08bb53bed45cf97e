/*
 * Keeps a shared list of widget handles that move, report their extent, enable, show and repaint
 * as one unit, and keeps them in the window of the group's first widget. Every copy of a
 * WidgetGroup points at one container, handled through the shared record helpers and registered in
 * the plug-in globals under an id. The container's data holds clones of the added widgets in
 * insertion order. A group made before the globals exist has a container with no data, and every
 * method then does nothing or answers empty.
 */
#include "core/ui/WidgetGroup.h"

#include <algorithm>
#include <limits>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/geo/Rect.h"
#include "core/ui/Widget.h"
#include "core/ui/Window.h"
#include "core/ui/detail/__IntGroupData.h"

namespace zel::core {

namespace {

// Source of group ids: it is pre-incremented in the container constructor, so the first id is 1
// and each container, inert ones included, takes the next.
std::uint32_t lastGroupId = 0;

using GroupRecords =
    SharedRecord<__IntWidgetGroupContainer, &PluginGlobals::widgetGroups, &__IntWidgetGroupContainer::id>;

// The frames' extent: smallest left and top, largest right and bottom.
struct Extent {
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();
};

// Callers pass only non-empty lists, since an empty one would leave the limits above. Example:
// frames left 10, top 20, right 50, bottom 60 and left 30, top 5, right 80, bottom 40 give left
// 10, top 5, right 80, bottom 60.
Extent extentOf(const std::vector<std::shared_ptr<Widget>>& widgets) {
    Extent extent;
    for (const auto& widget : widgets) {
        const Rect frame = widget->frame();
        extent.left = std::min(extent.left, frame.left());
        extent.top = std::min(extent.top, frame.top());
        extent.right = std::max(extent.right, frame.right());
        extent.bottom = std::max(extent.bottom, frame.bottom());
    }
    return extent;
}

}  // namespace

__IntWidgetGroupContainer::__IntWidgetGroupContainer() : id(++lastGroupId) {}

// data is null for a group made without globals, and deleting null does nothing.
__IntWidgetGroupContainer::~__IntWidgetGroupContainer() {
    delete data;
    data = nullptr;
}

WidgetGroup::WidgetGroup() : container_(GroupRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // Only a group with data is entered in the group records; without globals the container stays
    // unregistered and the group inert.
    if (globals == nullptr) return;
    container_->data = new __IntWidgetGroupData;
    GroupRecords::enter(*globals, container_);
}

WidgetGroup::WidgetGroup(const WidgetGroup& other) : container_(GroupRecords::share(other.container_)) {}

WidgetGroup::~WidgetGroup() {
    // Once the UI layer has gone, handles release no record: its platform object may
    // already be gone with the layer. An empty handle's container holds nothing.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    GroupRecords::release(container_);
}

WidgetGroup& WidgetGroup::operator=(const WidgetGroup& other) {
    GroupRecords::assign(container_, other.container_);
    return *this;
}

// Copies share the container pointer, so equality means the same group, not the same widgets.
bool WidgetGroup::operator==(const WidgetGroup& other) const { return container_ == other.container_; }

bool WidgetGroup::operator!=(const WidgetGroup& other) const { return !(*this == other); }

void WidgetGroup::addWidget(const Widget& widget) {
    // Empty widgets, inert groups and widgets already listed are ignored, so each widget is listed
    // at most once.
    if (widget.isEmpty() || container_ == nullptr || container_->data == nullptr || contains(widget)) return;
    auto& listed = container_->data->widgets;
    // A clone of the caller's handle is listed, not the caller's object.
    listed.emplace_back(widget.clone());
    // The first widget fixes the group's window, whatever it is, so it is never checked.
    if (listed.size() < 2) return;
    Window* groupWindow = listed.front()->window();
    // While the first widget is in no window, later widgets are kept without any window check.
    if (groupWindow == nullptr) return;
    Window* own = widget.window();
    if (own == nullptr) {
        groupWindow->addWidget(widget);
    } else if (*own != *groupWindow) {
        // A widget in another window is unlisted again, so it does not join; one already in the
        // group's window simply stays.
        listed.pop_back();
    }
}

void WidgetGroup::removeWidget(const Widget& widget) {
    if (widget.isEmpty() || container_ == nullptr || container_->data == nullptr) return;
    auto& listed = container_->data->widgets;
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&widget](const std::shared_ptr<Widget>& held) { return *held == widget; });
    if (found == listed.end()) return;
    // The window lets go first, through the listed clone, because erasing invalidates found.
    if (Window* window = (*found)->window()) window->removeWidget(**found);
    listed.erase(found);
}

void WidgetGroup::clear() {
    if (container_ == nullptr || container_->data == nullptr) return;
    auto& listed = container_->data->widgets;
    // Each widget leaves the window it is in now, which can differ per widget when the first one
    // had no window as others were added.
    for (const auto& widget : listed) {
        if (Window* window = widget->window()) window->removeWidget(*widget);
    }
    listed.clear();
}

bool WidgetGroup::contains(const Widget& widget) const {
    if (widget.isEmpty() || container_ == nullptr || container_->data == nullptr) return false;
    const auto& listed = container_->data->widgets;
    return std::any_of(listed.begin(), listed.end(),
                       [&widget](const std::shared_ptr<Widget>& held) { return *held == widget; });
}

std::vector<std::shared_ptr<Widget>> WidgetGroup::widgets() const {
    if (container_ == nullptr || container_->data == nullptr) return {};
    // A copy of the list of shared pointers, so callers iterate a snapshot that still shares the
    // widget objects.
    return container_->data->widgets;
}

Point WidgetGroup::origin() const {
    const auto listed = widgets();
    if (listed.empty()) return Point(0, 0);
    const Extent extent = extentOf(listed);
    return Point(extent.left, extent.top);
}

// Every frame shifts by the new origin minus the current top-left. Example: current (10, 5), new
// (0, 0), a widget at (30, 5) moves to (20, 0). An empty group moves nothing.
void WidgetGroup::setOrigin(const Point& origin) {
    const Point current = this->origin();
    for (const auto& widget : widgets()) {
        const Rect frame = widget->frame();
        widget->setOrigin(Point(frame.left() + origin.x - current.x, frame.top() + origin.y - current.y));
    }
}

double WidgetGroup::width() const {
    const auto listed = widgets();
    if (listed.empty()) return 0;
    const Extent extent = extentOf(listed);
    // With the example frames of extentOf: 80 - 10 = 70.
    return extent.right - extent.left;
}

double WidgetGroup::height() const {
    const auto listed = widgets();
    if (listed.empty()) return 0;
    const Extent extent = extentOf(listed);
    // With the example frames of extentOf: 60 - 5 = 55.
    return extent.bottom - extent.top;
}

// Each of these three applies to a snapshot of the list, so an inert or empty group does nothing.
void WidgetGroup::setEnabled(bool enabled) {
    for (const auto& widget : widgets()) widget->setEnabled(enabled);
}

void WidgetGroup::setVisible(bool visible) {
    for (const auto& widget : widgets()) widget->setVisible(visible);
}

void WidgetGroup::update() {
    for (const auto& widget : widgets()) widget->update();
}

}  // namespace zel::core

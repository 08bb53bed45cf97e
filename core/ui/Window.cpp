/*
 * Implements the window handles that hold widgets. Each handle points at a container whose id is
 * taken at construction and whose record, once entered in the plug-in globals, keeps the window's
 * kind, its platform window, its tab order and clones of its widgets. The public type code given
 * at construction becomes a WindowKind, which later selects how the untyped platform pointer is
 * cast, read and deleted. Widgets are tied both ways: the window lists a clone and the widget's
 * record points back at the handle it was added through. Tearing a record down unties the widgets,
 * drops their clones, then deletes or retires the platform window.
 */
#include "core/ui/Window.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Widget.h"
#include "core/ui/WidgetGroup.h"
#include "core/ui/detail/__IntWindowData.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlBar.h"
#include "zel_pui/Sources/widgets/FloatingDialog.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace zel::core {

namespace {

std::uint32_t lastWindowId = 0;  // ids are never reused, empty handles take one too

using WindowRecords = SharedRecord<__IntWindowContainer, &PluginGlobals::windows, &__IntWindowContainer::id>;

// Unknown codes become None; such a record has no platform cast, reads type 0 and scales at 1.
WindowKind kindOf(std::int32_t type) {
    switch (type) {
        case kControlBarWindow: return WindowKind::ControlBar;
        case kModalDialogWindowType: return WindowKind::ModalDialog;
        case kPanelWindowType: return WindowKind::Panel;
        case kFloatingDialogWindowType: return WindowKind::FloatingDialog;
        default: return WindowKind::None;
    }
}

// The platform window wrapper that holds the content view of the record's window.
zel::pui::Window* contentWindow(const __IntWindowData& record) {
    // The kind decides the cast of the untyped platform pointer, and each class gives its content
    // window through window(); None gives null.
    switch (record.kind) {
        case WindowKind::Panel: return static_cast<zel::pui::Panel*>(record.platformWindow)->window();
        case WindowKind::ModalDialog: return static_cast<zel::pui::ModalDialog*>(record.platformWindow)->window();
        case WindowKind::ControlBar: return static_cast<zel::pui::ControlBar*>(record.platformWindow)->window();
        case WindowKind::FloatingDialog: return static_cast<zel::pui::FloatingDialog*>(record.platformWindow)->window();
        case WindowKind::None: break;
    }
    return nullptr;
}

}  // namespace

// Every record owns a fresh tab order from the start, deleted with it.
__IntWindowData::__IntWindowData() : tabOrder(new TabOrder) {}

__IntWindowData::~__IntWindowData() {
    delete tabOrder;
    tabOrder = nullptr;
    // The widgets may outlive the window through their clients' handles.
    std::vector<std::shared_ptr<Widget>> released;
    // Swapping empties the record's own list before any widget is touched.
    released.swap(widgets);
    for (const auto& widget : released) {
        // Widgets without a record are skipped; the others stop pointing at this window.
        if (__IntWidgetData* data = widget->record()) data->window = nullptr;
    }
    released.clear();  // before the platform window, which holds their controls
    deletePlatformWindow();
    delete extra;
    extra = nullptr;
}

void __IntWindowData::deletePlatformWindow() {
    // The kind decides how the platform object goes: panels and control bars are deleted, modal
    // and floating dialogs are handed to retire instead.
    switch (kind) {
        case WindowKind::Panel:
            // Every release that deletes a platform panel takes it out of the panel map, so
            // the map never leads to a deleted panel.
            if (PluginGlobals* globals = zel::aip::coreGlobals()) {
                globals->panelWindows.erase(static_cast<zel::pui::Panel*>(platformWindow));
            }
            delete static_cast<zel::pui::Panel*>(platformWindow);
            break;
        case WindowKind::ModalDialog: zel::pui::retire(static_cast<zel::pui::ModalDialog*>(platformWindow)); break;
        case WindowKind::ControlBar: delete static_cast<zel::pui::ControlBar*>(platformWindow); break;
        case WindowKind::FloatingDialog: zel::pui::retire(static_cast<zel::pui::FloatingDialog*>(platformWindow)); break;
        case WindowKind::None: break;
    }
    // Null afterwards, so live(), impl() and isEmpty() see no platform window and a later call
    // finds null rather than the old object.
    platformWindow = nullptr;
}

__IntWindowContainer::__IntWindowContainer() : id(++lastWindowId) {}

__IntWindowContainer::~__IntWindowContainer() {
    delete data;
    data = nullptr;
}

// No data and no registration: this handle is empty and compares equal to every other empty
// handle.
Window::Window() : container_(WindowRecords::fresh()) {}

Window::Window(std::int32_t type) : container_(WindowRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    container_->data = new __IntWindowData;
    // The record starts without a platform window, so live() answers null until one is set.
    container_->data->kind = kindOf(type);
    WindowRecords::enter(*globals, container_);
}

Window::Window(const Window& other) : container_(WindowRecords::share(other.container_)) {}

Window::~Window() {
    // Once the UI layer has gone, handles release no record: its platform object may
    // already be gone with the layer. An empty handle's container holds nothing.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    WindowRecords::release(container_);
}

Window& Window::assign(const Window& other) {
    WindowRecords::assign(container_, other.container_);
    return *this;
}

// Example: a panel record asked for WindowKind::ModalDialog gives null, as does a panel whose
// platform window was destroyed.
__IntWindowData* Window::live(WindowKind kind) const {
    __IntWindowData* record = container_ != nullptr ? container_->data : nullptr;
    if (record == nullptr || record->kind != kind || record->platformWindow == nullptr) return nullptr;
    return record;
}

void Window::destroyPlatform() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || container_ == nullptr) return;
    // The platform window goes first while the id is still registered, then the id is
    // unregistered; the record keeps its tab order and widget list.
    if (container_->data != nullptr) container_->data->deletePlatformWindow();
    WindowRecords::unregister(*globals, container_);
}

void* Window::impl(const Window* window) {
    if (window == nullptr || window->container_ == nullptr || window->container_->data == nullptr) return nullptr;
    return window->container_->data->platformWindow;
}

// Only the kind is checked, so a panel record without a platform window yields null too.
zel::pui::Panel* Window::implIfFlagged(const Window* window) {
    if (window == nullptr || window->container_ == nullptr || window->container_->data == nullptr) return nullptr;
    const __IntWindowData& record = *window->container_->data;
    return record.kind == WindowKind::Panel ? static_cast<zel::pui::Panel*>(record.platformWindow) : nullptr;
}

// Empty means no platform window: a registered record whose platform window is unset or destroyed
// reads empty as well.
bool Window::isEmpty() const { return impl(this) == nullptr; }

// Round trip of the constructor's code: Window(30) reads 30, Window(99) became None and reads 0,
// as does a handle without data.
std::int32_t Window::type() const {
    if (container_ == nullptr || container_->data == nullptr) return 0;
    switch (container_->data->kind) {
        case WindowKind::Panel: return kPanelWindowType;
        case WindowKind::ModalDialog: return kModalDialogWindowType;
        case WindowKind::ControlBar: return kControlBarWindow;
        case WindowKind::FloatingDialog: return kFloatingDialogWindowType;
        case WindowKind::None: break;
    }
    return 0;
}

bool Window::operator==(const Window& other) const {
    // A missing container matches only another missing one; missing data matches only missing
    // data, so two empty handles are equal even with containers of their own; otherwise the ids
    // decide, and copies share one container and so one id.
    if (container_ == nullptr || other.container_ == nullptr) return container_ == other.container_;
    if (container_->data == nullptr || other.container_->data == nullptr) {
        return container_->data == nullptr && other.container_->data == nullptr;
    }
    return container_->id == other.container_->id;
}

bool Window::operator!=(const Window& other) const { return !(*this == other); }

std::vector<std::shared_ptr<Widget>> Window::widgets() const {
    if (container_ == nullptr || container_->data == nullptr) return {};
    return container_->data->widgets;
}

bool Window::addWidget(const Widget& widget) {
    if (container_ == nullptr || container_->data == nullptr) return false;
    auto& listed = container_->data->widgets;
    const auto same = [&widget](const std::shared_ptr<Widget>& held) { return *held == widget; };
    // Duplicates are refused before the widget's record is looked at.
    if (std::any_of(listed.begin(), listed.end(), same)) return false;
    __IntWidgetData* record = widget.record();
    if (record == nullptr) return false;
    // The widget's record points at this handle object, the one addWidget was called on.
    record->window = this;
    // The window holds its own clone, so the caller's handle may go.
    listed.emplace_back(widget.clone());
    return true;
}

bool Window::removeWidget(const Widget& widget) {
    if (container_ == nullptr || container_->data == nullptr) return false;
    auto& listed = container_->data->widgets;
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&widget](const std::shared_ptr<Widget>& held) { return *held == widget; });
    if (found == listed.end()) return false;
    __IntWidgetData* record = widget.record();
    // The record is checked only after the widget is found, so a listed widget without a record
    // stays listed and false is returned.
    if (record == nullptr) return false;
    record->window = nullptr;
    listed.erase(found);
    return true;
}

bool Window::addWidgets(const WidgetGroup& group) {
    if (container_ == nullptr || container_->data == nullptr) return false;
    // Iterates a copy of the group's list and skips null entries. A duplicate counts as failure:
    // for a group a, b, c with b already here, a is added, false comes back and c is not tried.
    for (const auto& widget : group.widgets()) {
        if (widget != nullptr && !addWidget(*widget)) return false;
    }
    return true;
}

bool Window::removeWidgets(const WidgetGroup& group) {
    if (container_ == nullptr || container_->data == nullptr) return false;
    // Likewise a widget not in this window stops the loop, leaving the earlier ones removed.
    for (const auto& widget : group.widgets()) {
        if (widget != nullptr && !removeWidget(*widget)) return false;
    }
    return true;
}

TabOrder* Window::tabOrder() const {
    // Null for a handle without data; otherwise the record's own tab order, not a copy.
    return container_ != nullptr && container_->data != nullptr ? container_->data->tabOrder : nullptr;
}

double Window::scaleFactor() const {
    // 1.0 without a platform window, and for a None kind, where contentWindow gives null.
    if (container_ == nullptr || container_->data == nullptr || container_->data->platformWindow == nullptr) return 1.0;
    zel::pui::Window* window = contentWindow(*container_->data);
    return window != nullptr ? window->scaleFactor() : 1.0;
}

}  // namespace zel::core

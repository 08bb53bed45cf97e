/*
 * Wraps a platform host panel in a handle that shares a registered window record. The constructor
 * builds the platform panel, stores it in the record and maps it to the record's id in the core
 * globals; PanelFromPlatform uses that map to go back from a platform panel to a handle. Most
 * methods look up the live platform panel and do nothing, or return an empty value, when there is
 * none. A flyout given to the panel is kept in the record's extra as a PanelFlyout. The flyout in
 * turn keeps a handle of the panel, so destroy, assignment and the destructor drop that handle
 * when it would be the last one left.
 */
#include "core/ui/Panel.h"

#include <memory>

#include "aip/PluginGlobals.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "core/Callback.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/Flyout.h"
#include "core/ui/Widget.h"
#include "core/ui/detail/__IntFlyoutData.h"
#include "core/ui/detail/__IntWindowData.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"

namespace zel::core {

namespace {

using WindowRecords = SharedRecord<__IntWindowContainer, &PluginGlobals::windows, &__IntWindowContainer::id>;

// The picture ids the host panel gets when the client gives none.
constexpr std::uint16_t kDefaultIcon1x = 2501;
// Each default fills only the scale slot of the same name.
constexpr std::uint16_t kDefaultIcon15x = 2502;
constexpr std::uint16_t kDefaultIcon2x = 2503;

// A picture id of 0 means the client gave none. For example, orDefault(0, kDefaultIcon2x) yields
// kDefaultIcon2x, and orDefault(7, kDefaultIcon2x) yields 7.
std::uint16_t orDefault(std::uint16_t id, std::uint16_t fallback) { return id != 0 ? id : fallback; }

// Light 1x, 1.5x, 2x, then dark; 3x and 4x are not used.
void panelIcons(const ImageIDs& given, std::uint16_t (&icons)[10]) {
    // The light steps fill slots 0 to 4 and the dark steps fill slots 5 to 9, through the theme *
    // 5 offset.
    const ImageIDs::Steps* themes[2] = {&given.light, &given.dark};
    for (int theme = 0; theme < 2; ++theme) {
        const ImageIDs::Steps& steps = *themes[theme];
        std::uint16_t* out = &icons[theme * 5];
        // Only steps 0 to 2 are read. For example, light steps {0, 12, 0} give light slots
        // {kDefaultIcon1x, 12, kDefaultIcon2x, 0, 0}.
        out[0] = orDefault(steps[0], kDefaultIcon1x);
        out[1] = orDefault(steps[1], kDefaultIcon15x);
        out[2] = orDefault(steps[2], kDefaultIcon2x);
        // The two unused scale slots are always 0, even when the client's steps hold ids for them.
        out[3] = 0;
        out[4] = 0;
    }
}

// The panel record's extra: its handle of the flyout it was given. It goes with the
// panel's last release, assigned or destroyed, or when another flyout replaces it.
struct PanelFlyout : __IntWindowExtra {
    explicit PanelFlyout(const Flyout& given) : flyout(given) {}
    Flyout flyout;
};

// Null when there is no record, no record data, or an extra of another kind; the dynamic_cast
// sorts out the last case.
PanelFlyout* panelFlyout(const __IntWindowContainer* container) {
    if (container == nullptr || container->data == nullptr) return nullptr;
    return dynamic_cast<PanelFlyout*>(container->data->extra);
}

}  // namespace

Panel::Panel() = default;

Panel::Panel(KindOnly) : Window(kPanelWindowType) {}

Panel::Panel(const std::string& title, const Size& size, bool horizontallyResizable, bool verticallyResizable,
             const ImageIDs& icons)
    : Window(kPanelWindowType) {
    // Without plugin globals or record data, the handle keeps its record of kind panel but gets no
    // platform window, so every platform call afterwards is skipped.
    if (!zel::aip::globalsExist() || container_ == nullptr || container_->data == nullptr) return;
    std::uint16_t ids[10];
    panelIcons(icons, ids);
    auto* platform = new zel::pui::Panel(title, zel::aip::Size(size.width, size.height), horizontallyResizable,
                                         verticallyResizable, ids);
    // Storing the panel in the shared record lets every handle of this record reach it through
    // platform().
    container_->data->platformWindow = platform;
    // This map entry lets PanelFromPlatform find the window id from the bare platform pointer.
    if (PluginGlobals* globals = zel::aip::coreGlobals()) globals->panelWindows[platform] = container_->id;
}

Panel::Panel(const Panel& other) = default;

// The panel-map entry goes with the platform panel, whichever release deletes it.
Panel::~Panel() { dropFlyoutsHandleOfPanel(); }

void Panel::dropFlyoutsHandleOfPanel() {
    // Missing links at any step (no flyout extra, no flyout data, no kept panel) end the check
    // without any change.
    const PanelFlyout* extra = panelFlyout(container_);
    __IntFlyoutData* data = extra != nullptr ? flyoutData(extra->flyout) : nullptr;
    // When this handle is the flyout's own kept handle, it never drops itself.
    if (data == nullptr || data->keptPanel == nullptr || data->keptPanel.get() == this) return;
    // Only the flyout's kept handle and this one hold the record, so keeping the kept handle would
    // leave panel and flyout holding each other once this handle goes. Resetting it lets the
    // record be released.
    if (data->keptPanel->container_ == container_ && container_->useCount <= 2) data->keptPanel.reset();
}

Panel Panel::PanelFromPlatform(zel::pui::Panel* platform) {
    // The fallback result has a record of its own without a platform panel; it is returned
    // whenever the lookup fails.
    Panel handle{KindOnly{}};
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || handle.container_ == nullptr || handle.container_->data == nullptr) return handle;
    const auto entry = globals->panelWindows.find(platform);
    if (entry == globals->panelWindows.end()) return handle;
    __IntWindowContainer* found = nullptr;
    // The map entry alone is not enough: the id must still resolve in the window registry.
    if (!globals->windows.find(entry->second, found) || found == nullptr) return handle;
    // The placeholder record is released before the found one is shared, so the handle holds
    // exactly one record.
    WindowRecords::release(handle.container_);
    handle.container_ = WindowRecords::share(found);
    return handle;
}

Window* Panel::clone() const { return new Panel(*this); }

Panel& Panel::operator=(const Panel& other) {
    // When the two handles already share a record, the count does not fall, so the flyout's handle
    // is left alone.
    if (container_ != other.container_) dropFlyoutsHandleOfPanel();
    assign(other);
    return *this;
}

zel::pui::Panel* Panel::platform() const {
    // Null unless live() yields a panel record; every platform call below depends on this.
    __IntWindowData* record = live(WindowKind::Panel);
    return record != nullptr ? static_cast<zel::pui::Panel*>(record->platformWindow) : nullptr;
}

bool Panel::visible() const {
    zel::pui::Panel* panel = platform();
    return panel != nullptr && panel->isVisible();
}

void Panel::show() {
    if (zel::pui::Panel* panel = platform()) panel->show();
}

void Panel::hide() {
    if (zel::pui::Panel* panel = platform()) panel->hide();
}

void Panel::setVisible(bool visible) {
    if (zel::pui::Panel* panel = platform()) panel->setVisible(visible);
}

bool Panel::addWidget(const Widget& widget) {
    zel::pui::Panel* panel = platform();
    // Window::addWidget runs first, so a widget the window already lists is never added to the
    // platform panel a second time.
    if (panel == nullptr || !Window::addWidget(widget)) return false;
    panel->addWidget(Widget::impl(&widget));
    return true;
}

bool Panel::removeWidget(const Widget& widget) {
    zel::pui::Panel* panel = platform();
    if (panel == nullptr) return false;
    panel->removeWidget(Widget::impl(&widget));
    // The result comes from the window's list, not from the platform removal.
    return Window::removeWidget(widget);
}

void Panel::update() {
    zel::pui::Panel* panel = platform();
    if (panel == nullptr) return;
    panel->update();
    // The flyout menu is rebuilt after the repaint, so entry and mark changes made since the last
    // update show up in the host menu.
    panel->rebuildFlyoutMenu();
}

void Panel::destroy() {
    if (!zel::aip::globalsExist() || container_ == nullptr || container_->data == nullptr) return;
    // A record that no longer yields a live panel has nothing to delete, so the flyout's handle is
    // also kept.
    if (live(WindowKind::Panel) == nullptr) return;
    destroyPlatform();
    // The flyout's handle of this panel goes with the platform panel.
    if (const PanelFlyout* extra = panelFlyout(container_)) {
        if (__IntFlyoutData* data = flyoutData(extra->flyout)) data->keptPanel.reset();
    }
}

void* Panel::platformPanel() const {
    zel::pui::Panel* panel = platform();
    return panel != nullptr ? panel->hostPanel() : nullptr;
}

Rect Panel::frame() const {
    zel::pui::Panel* panel = platform();
    return panel != nullptr ? Rect(panel->frame()) : Rect();
}

void Panel::setFrame(const Rect& frame) {
    if (zel::pui::Panel* panel = platform()) panel->setFrame(*frame.impl());
}

void Panel::setSize(const Size& size) {
    if (zel::pui::Panel* panel = platform()) panel->setSize(zel::aip::Size(size.width, size.height));
}

void Panel::setHeight(double height) {
    if (zel::pui::Panel* panel = platform()) panel->setHeight(height);
}

Size Panel::size() const {
    zel::pui::Panel* panel = platform();
    // With no platform panel, frame() returns the empty Rect, so the result is the empty
    // rectangle's size.
    if (panel == nullptr) return frame().size;
    const zel::aip::Size answer = panel->size();
    return Size(answer.width, answer.height);
}

Size Panel::platformSize() const {
    zel::pui::Panel* panel = platform();
    if (panel == nullptr) return frame().size;
    const zel::aip::Size answer = panel->platformSize();
    return Size(answer.width, answer.height);
}

void Panel::setMinimumSize(const Size& size) {
    if (zel::pui::Panel* panel = platform()) panel->setMinimumSize(zel::aip::Size(size.width, size.height));
}

void Panel::setMaximumSize(const Size& size) {
    if (zel::pui::Panel* panel = platform()) panel->setMaximumSize(zel::aip::Size(size.width, size.height));
}

Flyout* Panel::flyout() const {
    if (platform() == nullptr) return nullptr;
    PanelFlyout* extra = panelFlyout(container_);
    // Points into the record's extra, so it stays valid only until setFlyout replaces the extra or
    // the record is released.
    return extra != nullptr ? &extra->flyout : nullptr;
}

void Panel::setFlyout(const Flyout& flyout) {
    zel::pui::Panel* panel = platform();
    if (panel == nullptr) return;
    // The flyout it replaces goes last, once the platform panel no longer shows its menu.
    std::unique_ptr<__IntWindowExtra> replaced(container_->data->extra);
    // The record takes the new extra before the menu is checked, so even a flyout without menu
    // data replaces the old one.
    auto* kept = new PanelFlyout(flyout);
    container_->data->extra = kept;
    __IntFlyoutData* data = flyoutData(kept->flyout);
    zel::pui::PopupMenu* menu = flyoutMenu(kept->flyout);
    if (data == nullptr || menu == nullptr) return;
    // The platform panel shows the new menu before the function returns and the unique_ptr deletes
    // the replaced flyout handle.
    panel->setFlyout(menu);
    // The panel gets its own clone of the menu's choice callback, so the host's flyout choices
    // reach the same code as the menu's.
    if (Callback* chosen = menu->valueChangedCallback()) panel->setFlyoutCallback(cloneCallback(*chosen));
    // Recording the panel's window id lets the flyout find the panel it belongs to.
    data->panelWindowId = container_->id;
    // Marks set while the flyout had no panel are replayed now that there is a host menu to show
    // them.
    for (const auto& [id, checked] : data->pendingMarks) kept->flyout.setItemChecked(id, checked);
}

Callback* Panel::firstEventCallback() const {
    zel::pui::Panel* panel = platform();
    return panel != nullptr ? panel->firstEventCallback() : nullptr;
}

void Panel::setFirstEventCallback(const Callback& callback) {
    // The platform panel keeps a clone, so the caller's callback may go at once; the same holds
    // for the other two setters.
    if (zel::pui::Panel* panel = platform()) panel->setFirstEventCallback(cloneCallback(callback));
}

Callback* Panel::secondEventCallback() const {
    zel::pui::Panel* panel = platform();
    return panel != nullptr ? panel->secondEventCallback() : nullptr;
}

void Panel::setSecondEventCallback(const Callback& callback) {
    if (zel::pui::Panel* panel = platform()) panel->setSecondEventCallback(cloneCallback(callback));
}

Callback* Panel::thirdEventCallback() const {
    zel::pui::Panel* panel = platform();
    return panel != nullptr ? panel->thirdEventCallback() : nullptr;
}

void Panel::setThirdEventCallback(const Callback& callback) {
    if (zel::pui::Panel* panel = platform()) panel->setThirdEventCallback(cloneCallback(callback));
}

}  // namespace zel::core

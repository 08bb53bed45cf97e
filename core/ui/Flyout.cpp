/*
 * Implements the flyout handle on a shared widget record registered in the plugin's widget table.
 * The record's platform widget is a flyout popup menu. Its extra is __IntFlyoutData, which holds
 * the handle's entries, the id of the panel window that took the flyout, marks set while detached
 * and a kept panel handle. Entry operations run through a popup menu handle that shares the same
 * record. Marks, callbacks and rebuilding reach the panel through flyoutPlatformPanel, which looks
 * the window id up in the plugin globals. The last handle's release unhooks the menu from that
 * panel and deletes the extra.
 */
#include "core/ui/Flyout.h"

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/Panel.h"
#include "core/ui/detail/WidgetFactory.h"
#include "core/ui/detail/__IntFlyoutData.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "core/ui/detail/__IntWindowData.h"
#include "zel_pui/Sources/widgets/EntryOwnership.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"

namespace zel::core {

namespace {

using WidgetRecords =
    SharedRecord<__IntWidgetContainer, &PluginGlobals::widgets, &__IntWidgetContainer::registeredId>;

// The menu and the flyout's own state, or nulls when either is missing.
struct Parts {
    zel::pui::PopupMenu* menu;
    __IntFlyoutData* data;
    // True only when both the menu and the flyout data are present.
    explicit operator bool() const { return menu != nullptr && data != nullptr; }
};

Parts partsOf(const Flyout& flyout) {
    __IntFlyoutData* data = flyoutData(flyout);
    // The menu is looked up only when the data exists, so a record without flyout data yields two
    // nulls.
    return Parts{data != nullptr ? flyoutMenu(flyout) : nullptr, data};
}

// The entry of the element at a 0-based index of the handle's entries; null for an
// index past them or an empty element.
const PopupEntry* entryAt(const __IntFlyoutData& data, std::int32_t index) {
    // The index counts every element, empty ones included. With [A, empty, B], index 1 gives null
    // and index 2 gives B.
    if (index < 0 || std::size_t(index) >= data.entries.size()) return nullptr;
    const PopupEntry* element = data.entries[std::size_t(index)].get();
    return element != nullptr && !element->isEmpty() ? element : nullptr;
}

}  // namespace

__IntFlyoutData* flyoutData(const Flyout& flyout) {
    const __IntWidgetContainer* container = flyout.container_;
    if (container == nullptr || container->data == nullptr) return nullptr;
    // dynamic_cast: an empty handle, or a record whose extra is some other type, gives null.
    return dynamic_cast<__IntFlyoutData*>(container->data->extra);
}

zel::pui::PopupMenu* flyoutMenu(const Flyout& flyout) {
    const __IntWidgetContainer* container = flyout.container_;
    if (container == nullptr || container->data == nullptr) return nullptr;
    return dynamic_cast<zel::pui::PopupMenu*>(container->data->platformWidget);
}

zel::pui::Panel* flyoutPlatformPanel(const __IntFlyoutData& data, const zel::pui::PopupMenu* menu) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // A panel window id of 0 means the flyout is detached.
    if (globals == nullptr || data.panelWindowId == 0 || menu == nullptr) return nullptr;
    __IntWindowContainer* window = nullptr;
    if (!globals->windows.find(data.panelWindowId, window) || window == nullptr || window->data == nullptr) {
        return nullptr;
    }
    // A window of any other kind under the id gives null, which keeps the static cast below to
    // panels.
    if (window->data->kind != WindowKind::Panel) return nullptr;
    auto* panel = static_cast<zel::pui::Panel*>(window->data->platformWindow);
    // A panel given another flyout since shows that one's menu: this flyout is done there.
    return panel != nullptr && panel->flyoutMenu() == menu ? panel : nullptr;
}

// Without plugin globals, or when the menu cannot be made, the record stays without data and every
// call on the handle finds nothing.
Flyout::Flyout() : container_(WidgetRecords::fresh()) {
    if (!zel::aip::globalsExist()) return;
    PluginGlobals* globals = zel::aip::coreGlobals();
    zel::pui::PopupMenu* menu = zel::pui::PopupMenu::createFlyoutMenu(zel::pui::EntryRecords());
    if (menu == nullptr) return;
    container_->data = new __IntWidgetData(menu);
    // The record is registered under the menu's id cut to 16 bits, and the extra is set only after
    // the record is entered in the table.
    container_->registeredId = static_cast<std::uint16_t>(menu->id());
    WidgetRecords::enter(*globals, container_);
    container_->data->extra = new __IntFlyoutData;
}

Flyout::Flyout(const Flyout& other) : container_(WidgetRecords::share(other.container_)) {}

Flyout::~Flyout() { release(); }

Flyout& Flyout::operator=(const Flyout& other) {
    // Assigning the same record or an empty one, or any assignment after the globals have gone,
    // leaves this handle as it was.
    if (container_ == other.container_ || other.container_ == nullptr || !zel::aip::globalsExist()) return *this;
    // The other record gains its use before this one is released.
    __IntWidgetContainer* shared = WidgetRecords::share(other.container_);
    release();
    container_ = shared;
    return *this;
}

// The entry records belong to the entries: the menu forgets them before it goes, and the
// ownership flags are paused so no menu deletes them meanwhile.
void Flyout::release() {
    // Once the UI layer has gone, handles release nothing: the menu went with the layer.
    if (!zel::aip::globalsExist() || container_ == nullptr) return;
    zel::pui::EntryOwnershipPause pause;
    const Parts parts = partsOf(*this);
    // Only the last handle with both parts tears down. The panel loses the menu first, then the
    // menu forgets the entry records, then the kept panel handle goes.
    if (container_->useCount <= 1 && parts) {
        if (zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu)) panel->setFlyout(nullptr);
        parts.menu->replaceEntries(zel::pui::EntryRecords(), false);
        parts.data->keptPanel.reset();
        // The extra is cleared before the data is deleted, so the record never points at freed
        // memory.
        container_->data->extra = nullptr;
        delete parts.data;
    }
    // Every handle drops its use of the record, whether last or not.
    WidgetRecords::release(container_);
}

PopupMenu Flyout::asMenu() const {
    PopupMenu menu;
    // A flyout without data gives an empty popup menu handle, whose operations then return their
    // empty results.
    if (container_ != nullptr && container_->data != nullptr) attachContainer(menu, container_);
    return menu;
}

// Each entry operation builds a fresh popup menu handle that shares the record and goes when the
// call returns.
std::int32_t Flyout::currentIndex() const { return asMenu().currentIndex(); }
std::string Flyout::currentID() const { return asMenu().currentID(); }
// The chosen entry's text: the flyout's menu has no control whose text would show it.
std::string Flyout::currentValue() const {
    const std::unique_ptr<PopupEntry> entry = currentEntry();
    return entry != nullptr ? entry->value() : std::string();
}
std::unique_ptr<PopupEntry> Flyout::currentEntry() const { return asMenu().currentEntry(); }
bool Flyout::currentUserData(void*& userData) const { return asMenu().currentUserData(userData); }
const Flyout::Entries* Flyout::entries() const { return asMenu().entries(); }
void Flyout::setEntries(const std::vector<PopupEntry>& entries) { asMenu().setEntries(entries); }
bool Flyout::hasEntry(const std::string& id) const { return asMenu().hasEntry(id); }
std::shared_ptr<PopupEntry> Flyout::entryWithID(const std::string& id) const { return asMenu().entryWithID(id); }
bool Flyout::pushEntry(const PopupEntry& entry) { return asMenu().pushEntry(entry); }
bool Flyout::popEntry(PopupEntry& entry) { return asMenu().popEntry(entry); }
bool Flyout::insertEntry(const std::string& afterID, const PopupEntry& entry) {
    return asMenu().insertEntry(afterID, entry);
}
bool Flyout::removeEntry(const std::string& id, PopupEntry& entry) { return asMenu().removeEntry(id, entry); }
void Flyout::clearEntries() { asMenu().clearEntries(); }

Panel* Flyout::panel() const {
    const Parts parts = partsOf(*this);
    if (!parts) return nullptr;
    zel::pui::Panel* platform = flyoutPlatformPanel(*parts.data, parts.menu);
    if (platform == nullptr) {
        // A panel that has gone, or has taken another flyout, also drops the handle kept from an
        // earlier call.
        parts.data->keptPanel.reset();
        return nullptr;
    }
    // The handle last handed out goes after the new one shares the record, so the record
    // never loses its last use in between.
    std::unique_ptr<Panel> previous = std::move(parts.data->keptPanel);
    // The kept handle is new on each call, so a pointer from an earlier call no longer holds.
    parts.data->keptPanel = std::make_unique<Panel>(Panel::PanelFromPlatform(platform));
    previous.reset();
    return parts.data->keptPanel.get();
}

void Flyout::valueChanged() {
    // Calls the base class version directly, bypassing any override in the popup menu.
    if (zel::pui::PopupMenu* menu = flyoutMenu(*this)) menu->zel::pui::ValueChangedWidget::valueChanged();
}

Callback* Flyout::valueChangedCallback() const {
    zel::pui::PopupMenu* menu = flyoutMenu(*this);
    return menu != nullptr ? menu->valueChangedCallback() : nullptr;
}

void Flyout::setValueChangedCallback(const Callback& callback) {
    zel::pui::PopupMenu* menu = flyoutMenu(*this);
    if (menu == nullptr) return;
    menu->setValueChangedCallback(cloneCallback(callback));
    // The menu always keeps a copy; the panel gets its own copy only while the flyout is attached.
    const Parts parts = partsOf(*this);
    if (!parts) return;
    if (zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu)) {
        panel->setFlyoutCallback(cloneCallback(callback));
    }
}

Callback* Flyout::openCallback() const {
    const Parts parts = partsOf(*this);
    if (!parts) return nullptr;
    zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu);
    return panel != nullptr ? panel->flyoutOpenCallback() : nullptr;
}

void Flyout::setOpenCallback(const Callback& callback) {
    const Parts parts = partsOf(*this);
    if (!parts) return;
    if (zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu)) {
        panel->setFlyoutOpenCallback(cloneCallback(callback));
    }
}

bool Flyout::isItemChecked(const std::string& id) const {
    const Parts parts = partsOf(*this);
    if (!parts) return false;
    // Once the flyout has a panel id, its marks live only in the panel. A panel that has gone or
    // taken another flyout answers false, and pendingMarks is not consulted.
    if (parts.data->panelWindowId != 0) {
        zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu);
        return panel != nullptr && panel->isFlyoutItemChecked(id);
    }
    const auto mark = parts.data->pendingMarks.find(id);
    // A detached flyout answers from pendingMarks, where an id never set reads false.
    return mark != parts.data->pendingMarks.end() && mark->second;
}

bool Flyout::isItemCheckedAt(std::int32_t index) const {
    const Parts parts = partsOf(*this);
    if (index < 0 || !parts) return false;
    if (parts.data->panelWindowId != 0) {
        zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu);
        return panel != nullptr && panel->isFlyoutItemCheckedAt(index);
    }
    // While detached, the index picks the handle's element and its mark is looked up by that
    // element's id.
    const PopupEntry* entry = entryAt(*parts.data, index);
    return entry != nullptr && isItemChecked(entry->id());
}

bool Flyout::setItemChecked(const std::string& id, bool checked) {
    const Parts parts = partsOf(*this);
    if (!parts) return false;
    if (parts.data->panelWindowId != 0) {
        zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu);
        return panel != nullptr && panel->setFlyoutItemChecked(id, checked);
    }
    // While detached any id is stored, even one that no entry has, and the call always succeeds.
    parts.data->pendingMarks[id] = checked;
    return true;
}

bool Flyout::setItemCheckedAt(std::int32_t index, bool checked) {
    const Parts parts = partsOf(*this);
    if (index < 0 || !parts) return false;
    if (parts.data->panelWindowId != 0) {
        zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu);
        return panel != nullptr && panel->setFlyoutItemCheckedAt(index, checked);
    }
    const PopupEntry* entry = entryAt(*parts.data, index);
    return entry != nullptr && setItemChecked(entry->id(), checked);
}

void Flyout::update() {
    const Parts parts = partsOf(*this);
    if (!parts) return;
    // Only an attached flyout has a host menu to rebuild; a detached one does nothing.
    if (zel::pui::Panel* panel = flyoutPlatformPanel(*parts.data, parts.menu)) panel->rebuildFlyoutMenu();
}

}  // namespace zel::core

/*
 * Implements the drop-down menu handle over a platform popup menu. The record's extra, an
 * __IntPopupData, holds the handle's own shared entries and, when ownsFontUserData is set, owns
 * Font objects stored as the entries' user data. EntryLists edits the platform list and those
 * entries together. When the last owned handle goes, the platform menu is first given an empty
 * record list, and only then is the extra deleted with its entries and fonts.
 */
#include "core/ui/PopupMenu.h"

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/fonts/Font.h"
#include "core/ui/detail/EntryLists.h"
#include "core/ui/detail/__IntPopupData.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"

namespace zel::core {

namespace {

zel::pui::PopupMenu* platformMenu(const Widget* handle) {
    // Null for an empty handle or for a widget whose platform object is not a popup menu.
    return dynamic_cast<zel::pui::PopupMenu*>(Widget::impl(handle));
}

__IntPopupData* popupData(const Widget* handle) {
    __IntWidgetData* data = handle->record();
    return data != nullptr ? dynamic_cast<__IntPopupData*>(data->extra) : nullptr;
}

// The menu's list and the handle's own entries.
EntryLists listsOf(const Widget* handle) {
    zel::pui::PopupMenu* menu = platformMenu(handle);
    // The entry list is looked up only for a real menu, so EntryLists gets a null list, and tests
    // false, for any other handle.
    __IntPopupData* data = menu != nullptr ? popupData(handle) : nullptr;
    return EntryLists(menu, data != nullptr ? &data->entries : nullptr);
}

}  // namespace

__IntPopupData::~__IntPopupData() {
    if (!ownsFontUserData) return;
    // Skipped unless the menu owns the fonts; otherwise user data belongs to the client and is
    // left alone.
    for (const std::shared_ptr<PopupEntry>& element : entries) {
        if (element == nullptr) continue;
        auto* font = static_cast<Font*>(element->userData());
        // The pointer is cleared before the Font is deleted, so an entry shared elsewhere does not
        // keep a pointer to freed memory.
        element->setUserData(nullptr);
        delete font;
    }
}

PopupMenu::PopupMenu() = default;

PopupMenu::PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& entries,
                     std::int32_t initialIndex) {
    if (!pluginGlobalsExist()) return;
    // The platform menu gets the entries' records, while the handle's list below keeps shared
    // copies of the same entries.
    adopt(new zel::pui::PopupMenu(*origin.impl(), width, recordsOf(entries), initialIndex));
    // When adoption gave no record, there is nowhere to hang the entry list, and the menu runs
    // without one.
    if (record() == nullptr) return;
    auto* data = new __IntPopupData;
    EntryLists::listAll(data->entries, entries);
    record()->extra = data;
}

PopupMenu::PopupMenu(const PopupMenu& other) = default;

PopupMenu::~PopupMenu() { releaseEntriesIfLast(); }

void PopupMenu::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    // Runs only for an owned record held by this handle alone; a shared handle, or a record this
    // handle does not own, leaves everything in place.
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    // Handing an empty record list to the menu first means the menu no longer refers to the
    // entries' records when the extra and its entries are deleted.
    if (zel::pui::PopupMenu* menu = platformMenu(this)) menu->replaceEntries(zel::pui::EntryRecords(), false);
    delete data->extra;
    data->extra = nullptr;
}

Widget* PopupMenu::clone() const { return cloneAs<PopupMenu>(); }

Widget* PopupMenu::duplicate() const {
    const zel::pui::PopupMenu* source = platformMenu(this);
    if (source == nullptr) return nullptr;
    auto* copy = new zel::pui::PopupMenu(*source);
    // The copied menu starts with no entries, so it never shares the source's records.
    copy->clearEntries(true);
    auto* handle = new PopupMenu;
    handle->adopt(copy);
    if (handle->record() == nullptr) return handle;
    auto* data = new __IntPopupData;
    handle->record()->extra = data;
    const __IntPopupData* mine = popupData(this);
    if (mine == nullptr) return handle;
    data->ownsFontUserData = mine->ownsFontUserData;
    std::vector<PopupEntry> entries;
    for (const std::shared_ptr<PopupEntry>& element : mine->entries) {
        if (element == nullptr) continue;
        void* userData = element->userData();
        // Owned fonts are copied, so each menu deletes only its own fonts. Client user data is
        // passed on as the same pointer.
        if (mine->ownsFontUserData && userData != nullptr) userData = new Font(*static_cast<Font*>(userData));
        entries.emplace_back(element->id(), element->value(), userData, element->enabled());
    }
    // Adding the entries through setEntries fills the platform list and the new handle's list
    // together.
    handle->setEntries(entries);
    return handle;
}

PopupMenu& PopupMenu::operator=(const PopupMenu& other) {
    // The old record is released only when this handle moves to a different, non-empty record.
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void PopupMenu::update() {
    EntryLists lists = listsOf(this);
    if (!lists) return;
    // The current id is kept before relisting and restored afterwards, since the rebuilt list can
    // reset the selection.
    const std::string id = currentID();
    lists.relist();
    Widget::update();
    setCurrentID(id);
}

bool PopupMenu::selectBlankEntry() {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->selectBlankEntry();
}

bool PopupMenu::removeBlankEntry() {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->removeBlankEntry();
}

std::int32_t PopupMenu::currentIndex() const {
    zel::pui::PopupMenu* menu = platformMenu(this);
    // -1 stands for an empty handle.
    return menu != nullptr ? menu->currentIndex() : -1;
}

bool PopupMenu::setCurrentIndex(std::int32_t index) {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->setCurrentIndex(index);
}

std::string PopupMenu::currentID() const {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr ? menu->currentID() : std::string();
}

bool PopupMenu::setCurrentID(const std::string& id) {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->setCurrentID(id);
}

std::string PopupMenu::currentValue() const {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr ? menu->currentValue() : std::string();
}

bool PopupMenu::setCurrentValue(const std::string& value) {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->setCurrentValue(value);
}

std::unique_ptr<PopupEntry> PopupMenu::currentEntry() const {
    return listsOf(this).currentEntry();
}

bool PopupMenu::currentUserData(void*& userData) const {
    const std::unique_ptr<PopupEntry> entry = currentEntry();
    // Gives false when nothing is chosen or the entry is empty; userData is then left as it was.
    if (entry == nullptr || entry->isEmpty()) return false;
    userData = entry->userData();
    return true;
}

const PopupMenu::Entries* PopupMenu::entries() const {
    return listsOf(this).entries();
}

void PopupMenu::setEntries(const std::vector<PopupEntry>& entries) {
    listsOf(this).setEntries(entries);
}

bool PopupMenu::hasEntry(const std::string& id) const {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->hasEntry(id);
}

std::shared_ptr<PopupEntry> PopupMenu::entryWithID(const std::string& id) const {
    return listsOf(this).entryWithID(id);
}

bool PopupMenu::pushEntry(const PopupEntry& entry) {
    return listsOf(this).pushEntry(entry);
}

bool PopupMenu::popEntry(PopupEntry& entry) {
    return listsOf(this).popEntry(entry);
}

bool PopupMenu::insertEntry(const std::string& afterID, const PopupEntry& entry) {
    return listsOf(this).insertEntry(afterID, entry);
}

bool PopupMenu::removeEntry(const std::string& id, PopupEntry& entry) {
    return listsOf(this).removeEntry(id, entry);
}

void PopupMenu::clearEntries() {
    listsOf(this).clearEntries();
}

void PopupMenu::valueChanged() {
    // The qualified call runs the ValueChangedWidget implementation directly, bypassing any
    // override in the platform popup menu.
    if (zel::pui::PopupMenu* menu = platformMenu(this)) menu->zel::pui::ValueChangedWidget::valueChanged();
}

Callback* PopupMenu::valueChangedCallback() const {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr ? menu->valueChangedCallback() : nullptr;
}

void PopupMenu::setValueChangedCallback(const Callback& callback) {
    if (zel::pui::PopupMenu* menu = platformMenu(this)) menu->setValueChangedCallback(cloneCallback(callback));
}

}  // namespace zel::core

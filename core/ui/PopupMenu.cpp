#include "core/ui/PopupMenu.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/fonts/Font.h"
#include "core/ui/detail/__IntPopupData.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"

namespace zel::core {

namespace {

zel::pui::PopupMenu* platformMenu(const Widget* handle) {
    return dynamic_cast<zel::pui::PopupMenu*>(Widget::impl(handle));
}

__IntPopupData* popupData(const Widget* handle) {
    __IntWidgetData* data = handle->record();
    return data != nullptr ? dynamic_cast<__IntPopupData*>(data->extra) : nullptr;
}

// The menu and the handle's own entries, or nulls when either is missing.
struct Parts {
    zel::pui::PopupMenu* menu;
    __IntPopupData* data;
    explicit operator bool() const { return menu != nullptr && data != nullptr; }
};

Parts partsOf(const Widget* handle) {
    zel::pui::PopupMenu* menu = platformMenu(handle);
    return Parts{menu, menu != nullptr ? popupData(handle) : nullptr};
}

bool holdsEntry(const std::shared_ptr<PopupEntry>& element) { return element != nullptr && !element->isEmpty(); }

// The records of the non-empty entries, in order: what the menu lists.
template <class Range, class Access>
zel::pui::EntryRecords recordsOf(const Range& range, Access access) {
    zel::pui::EntryRecords records;
    for (const auto& item : range) {
        const PopupEntry* entry = access(item);
        if (entry == nullptr) continue;
        if (zel::pui::BaseEntryData* record = ListEntry::impl(entry)) records.pushBack(record);
    }
    return records;
}

zel::pui::EntryRecords recordsOf(const std::vector<PopupEntry>& entries) {
    return recordsOf(entries, [](const PopupEntry& entry) { return &entry; });
}

zel::pui::EntryRecords recordsOf(const PopupMenu::Entries& entries) {
    return recordsOf(entries, [](const std::shared_ptr<PopupEntry>& entry) { return entry.get(); });
}

void listAll(PopupMenu::Entries& into, const std::vector<PopupEntry>& entries) {
    for (const PopupEntry& entry : entries) into.push_back(std::make_shared<PopupEntry>(entry));
}

// The first element holding an entry with the id.
PopupMenu::Entries::iterator findID(PopupMenu::Entries& entries, const std::string& id) {
    return std::find_if(entries.begin(), entries.end(), [&id](const std::shared_ptr<PopupEntry>& element) {
        return holdsEntry(element) && element->id() == id;
    });
}

}  // namespace

__IntPopupData::~__IntPopupData() {
    if (!ownsFontUserData) return;
    for (const std::shared_ptr<PopupEntry>& element : entries) {
        if (element == nullptr) continue;
        auto* font = static_cast<Font*>(element->userData());
        element->setUserData(nullptr);
        delete font;
    }
}

PopupMenu::PopupMenu() = default;

PopupMenu::PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& entries,
                     std::int32_t initialIndex) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::PopupMenu(*origin.impl(), width, recordsOf(entries), initialIndex));
    if (record() == nullptr) return;
    auto* data = new __IntPopupData;
    listAll(data->entries, entries);
    record()->extra = data;
}

PopupMenu::PopupMenu(const PopupMenu& other) = default;

PopupMenu::~PopupMenu() { releaseEntriesIfLast(); }

void PopupMenu::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    if (zel::pui::PopupMenu* menu = platformMenu(this)) menu->replaceEntries(zel::pui::EntryRecords(), false);
    delete data->extra;
    data->extra = nullptr;
}

Widget* PopupMenu::clone() const { return cloneAs<PopupMenu>(); }

Widget* PopupMenu::duplicate() const {
    const zel::pui::PopupMenu* source = platformMenu(this);
    if (source == nullptr) return nullptr;
    auto* copy = new zel::pui::PopupMenu(*source);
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
        if (mine->ownsFontUserData && userData != nullptr) userData = new Font(*static_cast<Font*>(userData));
        entries.emplace_back(element->id(), element->value(), userData, element->enabled());
    }
    handle->setEntries(entries);
    return handle;
}

PopupMenu& PopupMenu::operator=(const PopupMenu& other) {
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void PopupMenu::update() {
    const Parts parts = partsOf(this);
    if (!parts) return;
    const std::string id = currentID();
    parts.menu->setEntries(recordsOf(parts.data->entries), false);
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

// The menu's index counts only the entries it lists: the handle's empty entries are skipped.
std::unique_ptr<PopupEntry> PopupMenu::currentEntry() const {
    const Parts parts = partsOf(this);
    if (!parts) return nullptr;
    std::int32_t remaining = parts.menu->currentIndex();
    if (remaining < 0) return nullptr;
    for (const std::shared_ptr<PopupEntry>& element : parts.data->entries) {
        if (!holdsEntry(element)) continue;
        if (remaining-- == 0) return std::make_unique<PopupEntry>(*element);
    }
    return nullptr;
}

bool PopupMenu::currentUserData(void*& userData) const {
    const std::unique_ptr<PopupEntry> entry = currentEntry();
    if (entry == nullptr || entry->isEmpty()) return false;
    userData = entry->userData();
    return true;
}

const PopupMenu::Entries* PopupMenu::entries() const {
    const Parts parts = partsOf(this);
    return parts ? &parts.data->entries : nullptr;
}

void PopupMenu::setEntries(const std::vector<PopupEntry>& entries) {
    const Parts parts = partsOf(this);
    if (!parts) return;
    parts.menu->setEntries(recordsOf(entries), false);
    parts.data->entries.clear();
    listAll(parts.data->entries, entries);
}

bool PopupMenu::hasEntry(const std::string& id) const {
    zel::pui::PopupMenu* menu = platformMenu(this);
    return menu != nullptr && menu->hasEntry(id);
}

std::shared_ptr<PopupEntry> PopupMenu::entryWithID(const std::string& id) const {
    const Parts parts = partsOf(this);
    if (!parts) return nullptr;
    const auto found = findID(parts.data->entries, id);
    return found != parts.data->entries.end() ? *found : nullptr;
}

bool PopupMenu::pushEntry(const PopupEntry& entry) {
    const Parts parts = partsOf(this);
    zel::pui::BaseEntryData* record = ListEntry::impl(&entry);
    if (!parts || record == nullptr || parts.menu->hasEntry(entry.id())) return false;
    parts.data->entries.push_back(std::make_shared<PopupEntry>(entry));
    parts.menu->pushEntry(record);
    return true;
}

// Only the record of the handle's own last entry leaves the menu, so the two lists stay
// equal when that entry is empty (the menu does not list it).
bool PopupMenu::popEntry(PopupEntry& entry) {
    const Parts parts = partsOf(this);
    if (!parts || parts.data->entries.empty()) return false;
    const std::shared_ptr<PopupEntry> last = parts.data->entries.back();
    if (holdsEntry(last)) {
        if (!parts.menu->takeEntry(ListEntry::impl(last.get()))) return false;
        entry = *last;
    }
    parts.data->entries.pop_back();
    return true;
}

bool PopupMenu::insertEntry(const std::string& afterID, const PopupEntry& entry) {
    const Parts parts = partsOf(this);
    zel::pui::BaseEntryData* record = ListEntry::impl(&entry);
    if (!parts || !parts.menu->hasEntry(afterID) || parts.menu->hasEntry(entry.id()) || record == nullptr) return false;
    const auto after = findID(parts.data->entries, afterID);
    if (after == parts.data->entries.end()) return false;
    parts.data->entries.insert(after + 1, std::make_shared<PopupEntry>(entry));
    return parts.menu->insertEntry(record, afterID);
}

bool PopupMenu::removeEntry(const std::string& id, PopupEntry& entry) {
    const Parts parts = partsOf(this);
    if (!parts || parts.data->entries.empty() || !parts.menu->hasEntry(id)) return false;
    if (parts.menu->removeEntry(id) == nullptr) return false;
    const auto found = findID(parts.data->entries, id);
    if (found != parts.data->entries.end()) {
        entry = **found;
        parts.data->entries.erase(found);
    }
    return true;
}

void PopupMenu::clearEntries() {
    const Parts parts = partsOf(this);
    if (!parts) return;
    parts.data->entries.clear();
    parts.menu->clearEntries(false);
}

void PopupMenu::valueChanged() {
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

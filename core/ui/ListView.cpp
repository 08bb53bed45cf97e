/*
 * The view pairs a HierarchicalView platform widget with a list of shared ListEntry handles, kept
 * in the widget record's extra slot. The list is the model. Each change made here rebuilds every
 * platform row from the entries' current fields through showEntries. Selection calls go straight
 * to the platform and use only the first element of its index, id and value paths. A handle that
 * finds itself the last owner of the widget deletes the rows and the list, on destruction or
 * before being assigned another view.
 */
#include "core/ui/ListView.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/ui/detail/ListedEntries.h"
#include "core/ui/detail/__IntTreeViewData.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace zel::core {

namespace {

using Entries = ListView::Entries;

// The view's own row for an entry, made from the entry's current fields; an empty entry
// gives a row without id or text.
zel::pui::BaseTreeEntryData* rowRecord(const ListEntry& entry) {
    // Fields are read at this moment. An entry edited later shows nothing until the rows are
    // rebuilt by update or another list change.
    return new zel::pui::TreeEntryData<void*>(entry.id(), entry.value(), entry.editable(), entry.enabled(), false,
                                              entry.userData());
}

}  // namespace

ListView::ListView() = default;

ListView::ListView(const Rect& frame) {
    // Without plugin globals the handle stays empty. Every method then answers null, -1, "" or
    // false.
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::HierarchicalView(*frame.impl()));
    // Without this list, entries() is null and every push, insert or remove fails.
    attachEmptyList();
}

ListView::ListView(const ListView& other) = default;

ListView::~ListView() { releaseEntriesIfLast(); }

ListView& ListView::operator=(const ListView& other) {
    // Skips the release when assigning from the same view or from an empty handle.
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void ListView::attachEmptyList() {
    if (__IntWidgetData* data = record()) data->extra = new __IntListViewData;
}

void ListView::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    // Releases only while the core globals exist and the record is owned. It also needs this to be
    // the last handle, useCount 1. Example: with two copies the first destructor sees 2 and keeps
    // everything, and the second sees 1 and deletes.
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    if (list() == nullptr) return;
    // The rows are the view's own copies: nobody else would delete them.
    if (zel::pui::HierarchicalView* platform = view()) platform->clearEntries(true);
    delete data->extra;
    data->extra = nullptr;
}

ListView::Entries* ListView::list() const {
    __IntWidgetData* data = record();
    // An extra of any other type reads as no list.
    auto* extra = data != nullptr ? dynamic_cast<__IntListViewData*>(data->extra) : nullptr;
    return extra != nullptr ? &extra->entries : nullptr;
}

Widget* ListView::clone() const { return cloneAs<ListView>(); }

Widget* ListView::duplicate() const {
    const zel::pui::HierarchicalView* source = view();
    if (source == nullptr) return nullptr;
    zel::pui::HierarchicalView* copy = zel::pui::HierarchicalView::HierarchicalViewCopy(*source);
    // The rows the copied widget brought along are cleared, and rows are rebuilt below from fresh
    // entries.
    copy->clearEntries(true);
    auto* handle = new ListView;
    handle->adopt(copy);
    handle->attachEmptyList();
    if (const Entries* mine = list()) {
        std::vector<ListEntry> copies;
        for (const std::shared_ptr<ListEntry>& element : *mine) {
            if (element != nullptr) {
                // Fresh entries with null user data. They get new containers and numbers, so they
                // never compare equal to this view's entries. Null elements are skipped.
                copies.emplace_back(element->id(), element->value(), nullptr, element->enabled(), element->editable());
            }
        }
        handle->setEntries(copies);
    }
    return handle;
}

std::int32_t ListView::type() const { return kListViewWidget; }

void ListView::showEntries(const Entries& entries) {
    zel::pui::TreeEntryRecords records;
    for (const std::shared_ptr<ListEntry>& element : entries) {
        // Null elements make no row.
        if (element != nullptr) records.pushBack(rowRecord(*element));
    }
    view()->setEntries(records, true);
}

void ListView::update() {
    Entries* entries = list();
    if (view() == nullptr || entries == nullptr) return;
    // The selection is kept by id, not position. If that id is gone after the rebuild,
    // setSelectedID fails and its result is ignored.
    const std::string selected = selectedID();
    showEntries(*entries);
    Widget::update();
    setSelectedID(selected);
}

std::int32_t ListView::selectedIndex() const {
    zel::pui::HierarchicalView* platform = view();
    if (platform == nullptr) return -1;
    const zel::pui::TreeIndexPath path = platform->selectedIndexPath();
    // Rows are top-level only, so the first element of the path is the row index.
    return path.empty() ? -1 : path.front();
}

bool ListView::setSelectedIndex(std::int32_t index) {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr && platform->setSelectedIndexPath({index});
}

std::string ListView::selectedID() const {
    zel::pui::HierarchicalView* platform = view();
    if (platform == nullptr) return std::string();
    const zel::pui::TreeIDPath path = platform->selectedIDPath();
    return path.empty() ? std::string() : path.front();
}

bool ListView::setSelectedID(const std::string& id) {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr && platform->setSelectedIDPath({id});
}

std::string ListView::selectedValue() const {
    zel::pui::HierarchicalView* platform = view();
    if (platform == nullptr) return std::string();
    const zel::pui::TreeIDPath path = platform->selectedValuePath();
    return path.empty() ? std::string() : path.front();
}

bool ListView::setSelectedValue(const std::string& value) {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr && platform->setSelectedValuePath({value});
}

ListEntry* ListView::selectedEntry() const {
    const Entries* entries = list();
    const std::int32_t index = selectedIndex();
    // The platform row index is used to index the entries list. It is bounds-checked and
    // null-checked first.
    if (entries == nullptr || index < 0 || std::size_t(index) >= entries->size() || (*entries)[index] == nullptr) {
        return nullptr;
    }
    // A copy made by the ListEntry copy constructor, not a new entry with the same fields.
    return new ListEntry(*(*entries)[index]);
}

bool ListView::selectedEntryData(void*& userData) const {
    // unique_ptr frees the handle selectedEntry allocated. An empty entry also answers false and
    // leaves userData alone.
    const std::unique_ptr<ListEntry> entry(selectedEntry());
    if (entry == nullptr || entry->isEmpty()) return false;
    userData = entry->userData();
    return true;
}

// Unlike list(), this also requires a platform view.
ListView::Entries* ListView::entries() const { return view() != nullptr ? list() : nullptr; }

bool ListView::hasEntry(const std::string& id) const { return entryWithID(id) != nullptr; }

std::shared_ptr<ListEntry> ListView::entryWithID(const std::string& id) const {
    Entries* entries = this->entries();
    if (entries == nullptr) return nullptr;
    auto found = findListed(*entries, id);
    return found != entries->end() ? *found : nullptr;
}

void ListView::setEntries(const std::vector<ListEntry>& entries) {
    Entries* listed = this->entries();
    if (listed == nullptr) return;
    Entries handles;
    for (const ListEntry& entry : entries) handles.push_back(std::make_shared<ListEntry>(entry));
    // Rows are shown before the swap. After it, `handles` holds the old list, and its handles are
    // dropped on return. Example: 3 old entries and 2 new leave 2 listed, and the 3 go at scope
    // end.
    showEntries(handles);
    listed->swap(handles);
}

bool ListView::pushEntry(const ListEntry& entry) {
    Entries* entries = this->entries();
    if (entries == nullptr || hasEntry(entry.id())) return false;
    entries->push_back(std::make_shared<ListEntry>(entry));
    showEntries(*entries);
    return true;
}

bool ListView::popEntry(ListEntry& entry) {
    Entries* entries = this->entries();
    if (entries == nullptr || entries->empty()) return false;
    // A null last element still gets popped and answers true, leaving `entry` unchanged.
    if (entries->back() != nullptr) entry = *entries->back();
    entries->pop_back();
    showEntries(*entries);
    return true;
}

bool ListView::insertEntry(const std::string& afterID, const ListEntry& entry) {
    Entries* entries = this->entries();
    if (entries == nullptr || !hasEntry(afterID) || hasEntry(entry.id())) return false;
    // The +1 places the new handle right after the first match.
    entries->insert(findListed(*entries, afterID) + 1, std::make_shared<ListEntry>(entry));
    showEntries(*entries);
    return true;
}

bool ListView::removeEntry(const std::string& id, ListEntry& entry) {
    Entries* entries = this->entries();
    if (entries == nullptr || !hasEntry(id)) return false;
    auto found = findListed(*entries, id);
    // hasEntry above guarantees `found` is not the end.
    entry = **found;
    entries->erase(found);
    showEntries(*entries);
    return true;
}

bool ListView::reorderEntry(const std::string& id, const std::string& afterID) {
    zel::pui::HierarchicalView* platform = view();
    if (platform == nullptr) return false;
    // The platform moves first. On failure the entries are left as they were.
    if (!platform->reorderEntry({id}, {afterID})) return false;
    Entries* entries = list();
    // id == afterID reports success without touching the list.
    if (entries == nullptr || id == afterID) return true;
    // The rows moved; the entries follow, so positions keep naming the same row.
    moveListed(*entries, id, afterID);
    return true;
}

void ListView::clearEntries() {
    Entries* entries = this->entries();
    if (entries == nullptr) return;
    entries->clear();
    // The list is emptied first, then the rows.
    view()->clearEntries(true);
}

ListEntry* ListView::lastEditedEntry() const {
    zel::pui::HierarchicalView* platform = view();
    const zel::pui::BaseTreeEntryData* record = platform != nullptr ? platform->lastEditedEntry() : nullptr;
    if (record == nullptr) return nullptr;
    // The edited row is mapped back to an entry by its id, so the first entry with that id is
    // used.
    const std::shared_ptr<ListEntry> entry = entryWithID(record->id());
    return entry != nullptr ? new ListEntry(*entry) : nullptr;
}

}  // namespace zel::core

/*
 * Keeps a handle's list of shared popup entries, entries_, in step with a platform list, list_,
 * that holds the entries' records. Each change goes to both sides. Pushes and insertions check ids
 * against list_ and copy the entry into entries_. Removals ask list_ first and then drop the
 * matching element. setEntries and relist hand list_ a whole record set built by recordsOf. The
 * operations other than listAll, findID and recordsOf return early or fail while list_ is null.
 */
#include "core/ui/detail/EntryLists.h"

#include <algorithm>

#include "core/ui/ListEntry.h"

namespace zel::core {

namespace {

// Null and empty elements are skipped wherever an element is matched or counted.
bool holdsEntry(const std::shared_ptr<PopupEntry>& element) { return element != nullptr && !element->isEmpty(); }

template <class Range, class Access>
zel::pui::EntryRecords collectRecords(const Range& range, Access access) {
    zel::pui::EntryRecords records;
    // An item that gives a null pointer, or whose entry has no record, is left out, so the result
    // can be shorter than the range.
    for (const auto& item : range) {
        const PopupEntry* entry = access(item);
        if (entry == nullptr) continue;
        if (zel::pui::BaseEntryData* record = ListEntry::impl(entry)) records.pushBack(record);
    }
    return records;
}

}  // namespace

zel::pui::EntryRecords recordsOf(const std::vector<PopupEntry>& entries) {
    return collectRecords(entries, [](const PopupEntry& entry) { return &entry; });
}

zel::pui::EntryRecords recordsOf(const PopupEntries& entries) {
    return collectRecords(entries, [](const std::shared_ptr<PopupEntry>& entry) { return entry.get(); });
}

void EntryLists::listAll(PopupEntries& into, const std::vector<PopupEntry>& entries) {
    // Appends copies without clearing into; callers that replace the list clear it first.
    for (const PopupEntry& entry : entries) into.push_back(std::make_shared<PopupEntry>(entry));
}

PopupEntries::iterator EntryLists::findID(const std::string& id) const {
    // Gives end() when no non-empty element has the id; with duplicate ids the first match wins.
    return std::find_if(entries_->begin(), entries_->end(), [&id](const std::shared_ptr<PopupEntry>& element) {
        return holdsEntry(element) && element->id() == id;
    });
}

std::unique_ptr<PopupEntry> EntryLists::currentEntry() const {
    if (list_ == nullptr) return nullptr;
    std::int32_t remaining = list_->currentIndex();
    if (remaining < 0) return nullptr;
    // The platform index counts only non-empty elements. With [A, empty, B] and index 1, A takes
    // remaining from 1 to 0, the empty element is skipped, and a copy of B is returned.
    for (const std::shared_ptr<PopupEntry>& element : *entries_) {
        if (!holdsEntry(element)) continue;
        if (remaining-- == 0) return std::make_unique<PopupEntry>(*element);
    }
    return nullptr;
}

std::shared_ptr<PopupEntry> EntryLists::entryWithID(const std::string& id) const {
    if (list_ == nullptr) return nullptr;
    const auto found = findID(id);
    return found != entries_->end() ? *found : nullptr;
}

void EntryLists::setEntries(const std::vector<PopupEntry>& entries) {
    if (list_ == nullptr) return;
    // list_ takes the new records before entries_ is cleared, so it is already off the old
    // elements' records when they go.
    list_->setEntries(recordsOf(entries), false);
    entries_->clear();
    listAll(*entries_, entries);
}

void EntryLists::relist() {
    if (list_ != nullptr) list_->setEntries(recordsOf(*entries_), false);
}

bool EntryLists::pushEntry(const PopupEntry& entry) {
    zel::pui::BaseEntryData* record = ListEntry::impl(&entry);
    // A missing list, an entry without a record or an id already listed refuses the push and
    // leaves both sides unchanged.
    if (list_ == nullptr || record == nullptr || list_->hasEntry(entry.id())) return false;
    entries_->push_back(std::make_shared<PopupEntry>(entry));
    list_->pushEntry(record);
    return true;
}

bool EntryLists::popEntry(PopupEntry& entry) {
    if (list_ == nullptr || entries_->empty()) return false;
    const std::shared_ptr<PopupEntry> last = entries_->back();
    // An empty last element has no record in list_, so it is dropped with entry left untouched and
    // the call still returns true. A record that list_ refuses to give up keeps the element.
    if (holdsEntry(last)) {
        if (!list_->takeEntry(ListEntry::impl(last.get()))) return false;
        entry = *last;
    }
    entries_->pop_back();
    return true;
}

bool EntryLists::insertEntry(const std::string& afterID, const PopupEntry& entry) {
    zel::pui::BaseEntryData* record = ListEntry::impl(&entry);
    // The after id must be listed and the new id must not be, both checked in list_ before
    // entries_ is touched.
    if (list_ == nullptr || !list_->hasEntry(afterID) || list_->hasEntry(entry.id()) || record == nullptr) return false;
    const auto after = findID(afterID);
    if (after == entries_->end()) return false;
    // The copy goes into entries_ before list_ is asked, and the result is list_'s.
    entries_->insert(after + 1, std::make_shared<PopupEntry>(entry));
    return list_->insertEntry(record, afterID);
}

bool EntryLists::removeEntry(const std::string& id, PopupEntry& entry) {
    if (list_ == nullptr || entries_->empty() || !list_->hasEntry(id)) return false;
    // list_ decides. Once it has removed the id the result is true, even if no element matched,
    // and in that case entry keeps its old value.
    if (list_->removeEntry(id) == nullptr) return false;
    const auto found = findID(id);
    if (found != entries_->end()) {
        entry = **found;
        entries_->erase(found);
    }
    return true;
}

void EntryLists::clearEntries() {
    if (list_ == nullptr) return;
    entries_->clear();
    list_->clearEntries(false);
}

}  // namespace zel::core

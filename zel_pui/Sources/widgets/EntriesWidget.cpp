/*
 * Implements the entry list over a heap vector of record pointers. Lookups scan it in order for
 * the first matching id, and every edit that changes it goes through invalidate, which reloads the
 * native list. The current entry is stored as an index, an id or a value, and setting one of them
 * clears the others, so only the latest designation is kept. Records are deleted here only on a
 * duplicate insert, on a replace with deleteOld, or in the destructor under the ownership flag.
 */
#include "zel_pui/Sources/widgets/EntriesWidget.h"

#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::pui {

namespace {

// Deletes each record but leaves the pointers in the vector; the callers clear or delete the
// vector afterwards.
void deleteRecords(EntryRecords& records) {
    for (BaseEntryData* record : records) delete record;
}

}  // namespace

EntriesWidget::EntriesWidget(const zel::aip::Rect& frame, const std::string& text)
    : Widget(0, frame, text), entries_(new EntryRecords) {}

EntriesWidget::~EntriesWidget() {
    // The records of public entries survive: their handles pause the flag for the widget
    // they release.
    if (ownsEntryRecords(*this, &EntryOwnershipFlags::entries)) deleteRecords(*entries_);
    // The vector itself is always deleted here, whoever owns its records.
    delete entries_;
}

std::int32_t EntriesWidget::currentIndex() { return -1; }

bool EntriesWidget::setCurrentIndex(std::int32_t index) {
    // Negative indexes are rejected before the unsigned cast. Example: with 3 entries, index 2 is
    // stored and index 3 answers false.
    if (index < 0 || static_cast<std::uint64_t>(index) >= entries_->size()) return false;
    currentIndex_ = index;
    currentID_.clear();
    currentValue_.clear();
    return true;
}

std::string EntriesWidget::currentID() {
    // Goes through the virtual currentIndex, which answers -1 in this class, so the id is empty
    // here; a control's override supplies its selection.
    const BaseEntryData* record = recordAt(currentIndex());
    return record != nullptr ? record->id() : std::string();
}

bool EntriesWidget::setCurrentID(const std::string& id) {
    if (!rememberCurrentID(id)) return false;
    currentIndex_ = -1;
    currentValue_.clear();
    // setCurrentIndex clears currentID_ again, so what stays stored is the index of the first
    // entry with the id; the index is found, since rememberCurrentID has just checked the id.
    setCurrentIndex(static_cast<std::int32_t>(indexOfID(id)));
    return true;
}

std::string EntriesWidget::currentValue() { return text(); }

bool EntriesWidget::setCurrentValue(const std::string& value) {
    // A combo box given unlisted text answers true here without storing it, so currentValue_ keeps
    // what it held while the index and id are cleared.
    if (!rememberCurrentValue(value)) return false;
    currentIndex_ = -1;
    currentID_.clear();
    return true;
}

bool EntriesWidget::hasEntry(const std::string& id) { return indexOfID(id) >= 0; }

BaseEntryData* EntriesWidget::entryWithID(const std::string& id) { return recordAt(indexOfID(id)); }

void EntriesWidget::setEntries(const EntryRecords& records, bool deleteOld) {
    replaceEntries(records, deleteOld);
    invalidate();
}

void EntriesWidget::pushEntry(BaseEntryData* record) {
    // A record that is listed already must not be deleted as a duplicate of itself.
    if (record == nullptr || entries_->contains(record)) return;
    if (hasEntry(record->id())) {
        delete record;
        return;
    }
    entries_->pushBack(record);
    invalidate();
}

BaseEntryData* EntriesWidget::popEntry() {
    // Nothing is reloaded when the list is already empty.
    if (entries_->isEmpty()) return nullptr;
    BaseEntryData* record = entries_->back();
    entries_->popBack();
    invalidate();
    return record;
}

bool EntriesWidget::insertEntry(BaseEntryData* record, const std::string& afterID) {
    // A null or already listed record answers false without being deleted.
    if (record == nullptr || entries_->contains(record)) return false;
    if (hasEntry(record->id()) || (!afterID.empty() && !hasEntry(afterID))) {
        delete record;
        return false;
    }
    placeAfter(record, afterID);
    invalidate();
    return true;
}

BaseEntryData* EntriesWidget::removeEntry(const std::string& id) {
    BaseEntryData* record = takeAt(indexOfID(id));
    if (record != nullptr) invalidate();
    return record;
}

bool EntriesWidget::reorderEntry(const std::string& id, const std::string& afterID) {
    // Equal ids answer true even when the id is not listed.
    if (id == afterID) return true;
    // Both ids are checked before removal, so a failure leaves the list untouched.
    if (entries_->isEmpty() || !hasEntry(id) || (!afterID.empty() && !hasEntry(afterID))) return false;
    BaseEntryData* record = removeEntry(id);
    if (record == nullptr) return false;
    // Placed directly: a second entry with the same id (setEntries does not test ids)
    // must not make the move delete the record it carries.
    placeAfter(record, afterID);
    invalidate();
    return true;
}

void EntriesWidget::clearEntries(bool deleteOld) { setEntries(EntryRecords(), deleteOld); }

void EntriesWidget::replaceEntries(const EntryRecords& records, bool deleteOld) {
    if (deleteOld) deleteRecords(*entries_);
    entries_->clear();
    // Pointers are listed as given, in order, with no id check.
    for (BaseEntryData* record : records) entries_->pushBack(record);
}

BaseEntryData* EntriesWidget::recordAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::uint64_t>(index) >= entries_->size()) return nullptr;
    return entries_->at(static_cast<std::uint64_t>(index));
}

bool EntriesWidget::takeEntry(const BaseEntryData* record) {
    // Compares pointers, not ids, so a record whose id has changed or is shared with another entry
    // is still found.
    for (std::uint64_t i = 0; record != nullptr && i < entries_->size(); ++i) {
        if (entries_->at(i) == record) {
            takeAt(static_cast<std::int64_t>(i));
            invalidate();
            return true;
        }
    }
    return false;
}

bool EntriesWidget::rememberCurrentID(const std::string& id) {
    if (!hasEntry(id)) return false;
    currentID_ = id;
    return true;
}

bool EntriesWidget::rememberCurrentValue(const std::string& value) {
    for (const BaseEntryData* record : *entries_) {
        if (record != nullptr && record->value() == value) {
            currentValue_ = value;
            return true;
        }
    }
    // No match stores nothing; only a combo box still answers true.
    return type() == kComboBoxType;
}

std::int64_t EntriesWidget::indexOfID(const std::string& id) const {
    for (std::uint64_t i = 0; i < entries_->size(); ++i) {
        const BaseEntryData* record = entries_->at(i);
        if (record != nullptr && record->id() == id) return static_cast<std::int64_t>(i);
    }
    return -1;
}

BaseEntryData* EntriesWidget::takeAt(std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= entries_->size()) return nullptr;
    BaseEntryData* record = entries_->at(static_cast<std::uint64_t>(index));
    entries_->removeAt(static_cast<std::uint64_t>(index));
    return record;
}

void EntriesWidget::placeAfter(BaseEntryData* record, const std::string& afterID) {
    const std::int64_t after = afterID.empty() ? -1 : indexOfID(afterID);
    // An empty afterID gives -1, so the record goes to the front. Example: in [a, b] with afterID
    // a, a is at 0 and the record is inserted at 1, giving [a, x, b].
    entries_->insert(entries_->begin() + (after + 1), record);
}

void EntriesWidget::adoptClonedEntries(EntriesWidget& other) {
    EntryRecords cloned;
    for (BaseEntryData* record : *other.entries()) {
        // Null records of the other widget are skipped, so the copy holds only clones.
        if (record != nullptr) cloned.pushBack(record->clone());
    }
    // Deletes this widget's old records, then reloads explicitly because replaceEntries does not.
    replaceEntries(cloned, true);
    reloadEntries();
}

}  // namespace zel::pui

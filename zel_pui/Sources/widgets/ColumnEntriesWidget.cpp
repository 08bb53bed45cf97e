/*
 * Keeps the rows as a vector of record pointers and does every edit by id. Lookups take the first
 * match, and insertions and moves go after an anchor row's id. Each edit that changes the rows
 * calls invalidate so a deriving view can rebuild. placeAt and takeAt rebuild the whole vector
 * through a std::vector copy, so each insert or removal costs a pass over all rows.
 */
#include "zel_pui/Sources/widgets/ColumnEntriesWidget.h"

#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::pui {

ColumnEntriesWidget::ColumnEntriesWidget(std::size_t columnCount, bool headerVisible)
    : Widget(kColumnViewType, zel::aip::Rect(), ""), headerVisible_(headerVisible) {
    // The titles vector's size is the column count, so the columns exist before any title is set.
    for (std::size_t i = 0; i < columnCount; ++i) titles_.pushBack(std::string());
}

ColumnEntriesWidget::~ColumnEntriesWidget() {
    // While the ownership flag is clear, the records are left to whoever holds them.
    if (!ownsEntryRecords(*this, &EntryOwnershipFlags::columnEntries)) return;
    for (BaseColumnEntryData* row : rows_) delete row;
    rows_.clear();
}

// The base keeps no native selection, so selectedID here always yields ""; the view overrides
// this.
std::int32_t ColumnEntriesWidget::selectedIndex() { return -1; }

bool ColumnEntriesWidget::setSelectedIndex(std::int32_t index) {
    // The unsigned cast lets one test reject indexes past the end, such as 3 with three rows.
    if (index < 0 || static_cast<std::uint64_t>(index) >= rows_.size()) return false;
    selectedIndex_ = index;
    return true;
}

std::string ColumnEntriesWidget::selectedID() {
    const std::int32_t index = selectedIndex();
    if (index < 0 || static_cast<std::uint64_t>(index) >= rows_.size()) return std::string();
    const BaseColumnEntryData* row = rows_[static_cast<std::uint64_t>(index)];
    return row != nullptr ? row->id() : std::string();
}

bool ColumnEntriesWidget::setSelectedID(const std::string& id) {
    const std::int32_t index = indexOf(id);
    // Goes through the virtual setSelectedIndex, so a deriving view's override runs.
    return index >= 0 && setSelectedIndex(index);
}

BaseColumnEntryData* ColumnEntriesWidget::entryByID(const std::string& id) {
    const std::int32_t index = indexOf(id);
    return index >= 0 ? rows_[static_cast<std::uint64_t>(index)] : nullptr;
}

std::int32_t ColumnEntriesWidget::indexOf(const std::string& id) {
    for (std::uint64_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] != nullptr && rows_[i]->id() == id) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t ColumnEntriesWidget::positionAfter(const std::string& afterID) {
    // An empty anchor means the front and is tested before any lookup, so a row whose id is ""
    // never serves as an anchor.
    if (afterID.empty()) return 0;
    const std::int32_t index = indexOf(afterID);
    return index >= 0 ? index + 1 : -1;
}

void ColumnEntriesWidget::placeAt(BaseColumnEntryData* row, std::int32_t position) {
    std::vector<BaseColumnEntryData*> rows(rows_.begin(), rows_.end());
    // The position must lie in 0..size; callers pass a value from positionAfter, or an index just
    // taken out.
    rows.insert(rows.begin() + position, row);
    rows_.clear();
    for (BaseColumnEntryData* each : rows) rows_.pushBack(each);
}

BaseColumnEntryData* ColumnEntriesWidget::takeAt(std::int32_t index) {
    std::vector<BaseColumnEntryData*> rows(rows_.begin(), rows_.end());
    // The index must be valid; callers take it from indexOf.
    BaseColumnEntryData* row = rows[static_cast<std::size_t>(index)];
    rows.erase(rows.begin() + index);
    rows_.clear();
    for (BaseColumnEntryData* each : rows) rows_.pushBack(each);
    return row;
}

void ColumnEntriesWidget::setEntries(const ColumnRows& rows, bool deleteOld) {
    if (deleteOld) {
        // Each old record is deleted before the new pointers go in, so none of them may also
        // appear in the new rows.
        for (BaseColumnEntryData* row : rows_) delete row;
    }
    rows_.clear();
    for (BaseColumnEntryData* row : rows) rows_.pushBack(row);
}

void ColumnEntriesWidget::setEntriesAndUpdate(const ColumnRows& rows, bool deleteOld) {
    setEntries(rows, deleteOld);
    invalidate();
}

void ColumnEntriesWidget::addEntry(BaseColumnEntryData* row) {
    if (row == nullptr) return;
    // A record with an id already present is deleted, so the caller must not use its pointer after
    // a refused call.
    if (hasEntry(row->id())) {
        delete row;
        return;
    }
    rows_.pushBack(row);
    invalidate();
}

BaseColumnEntryData* ColumnEntriesWidget::removeLastEntry() {
    if (rows_.isEmpty()) return nullptr;
    BaseColumnEntryData* row = rows_.back();
    rows_.popBack();
    invalidate();
    return row;
}

bool ColumnEntriesWidget::insertEntry(BaseColumnEntryData* row, const std::string& afterID) {
    if (row == nullptr) return false;
    // The anchor is looked up before the duplicate test, so both refusals share one delete.
    const std::int32_t position = positionAfter(afterID);
    if (hasEntry(row->id()) || position < 0) {
        delete row;
        return false;
    }
    placeAt(row, position);
    invalidate();
    return true;
}

BaseColumnEntryData* ColumnEntriesWidget::removeEntry(const std::string& id) {
    const std::int32_t index = indexOf(id);
    if (index < 0) return nullptr;
    BaseColumnEntryData* row = takeAt(index);
    invalidate();
    return row;
}

bool ColumnEntriesWidget::moveEntry(const std::string& id, const std::string& afterID) {
    // Equal ids return before any lookup, so the result is true even when no row has that id.
    if (id == afterID) return true;
    if (indexOf(id) < 0 || positionAfter(afterID) < 0) return false;
    // The row goes back without the id test: rows with equal ids are allowed, and a move
    // must never delete the record it took out.
    const std::int32_t from = indexOf(id);
    BaseColumnEntryData* row = takeAt(from);
    // The anchor is found again after the take, because every row behind the taken one moved up.
    // Moving A after C in A B C takes A from 0, finds C at 1 in B C, and places A at 2, giving B C
    // A.
    const std::int32_t to = positionAfter(afterID);
    placeAt(row, to >= 0 ? to : from);
    invalidate();
    return to >= 0;
}

// Rebuilds from an empty row list; the old records are deleted only with deleteOld.
void ColumnEntriesWidget::clearEntries(bool deleteOld) { setEntriesAndUpdate(ColumnRows(), deleteOld); }

}  // namespace zel::pui

/*
 * Keeps the tree model behind the hierarchical column views: heap-held column titles, the list of
 * top-level records and a stored selected index path. Lookups and edits go through the treepaths
 * helpers over that list, keyed by Record::id. Every successful insert, remove or move ends in
 * invalidate, which here only relinks parent pointers and which the view overrides to rebuild its
 * items. setEntries leaves both of those to its caller.
 */
#include "zel_pui/Sources/widgets/HierColumnEntriesWidget.h"

#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace zel::pui {

using Record = BaseTreeColumnEntryData;

// Widget is a virtual base, so when a view is built its own Widget initialiser runs and this one
// is skipped. The number of titles set here is the column count for the widget's whole life.
HierColumnEntriesWidget::HierColumnEntriesWidget(std::size_t columnCount, bool headerVisible)
    : Widget(0, zel::aip::Rect(), std::string()),
      headerVisible_(headerVisible),
      titles_(new ColumnTitles),
      roots_(new TreeColumnRecords),
      selectedIndexPath_(new IndexPath) {
    for (std::size_t i = 0; i < columnCount; ++i) titles_->pushBack(std::string());
}

HierColumnEntriesWidget::~HierColumnEntriesWidget() {
    // Copies own their cloned records; the public handles pause the flag for the widget
    // they release, because its records belong to the public entries.
    if (ownsEntryRecords(*this, &EntryOwnershipFlags::hierColumnEntries)) treepaths::deleteRecords(*roots_);
    roots_->clear();
    delete roots_;
    delete titles_;
    delete selectedIndexPath_;
}

// Base answer. selectedIDPath calls this virtually, so it reads a real path only through the
// view's override.
HierColumnEntriesWidget::IndexPath HierColumnEntriesWidget::selectedIndexPath() { return IndexPath(); }

bool HierColumnEntriesWidget::setSelectedIndexPath(const IndexPath& path) {
    // With null keys this only checks that every step leads to a record; a refused path leaves the
    // stored one as it was.
    if (treepaths::recordAtIndexPath(*roots_, path, &Record::id, nullptr) == nullptr) return false;
    *selectedIndexPath_ = path;
    return true;
}

HierColumnEntriesWidget::IDPath HierColumnEntriesWidget::selectedIDPath() {
    IDPath ids;
    if (treepaths::recordAtIndexPath(*roots_, selectedIndexPath(), &Record::id, &ids) == nullptr) return IDPath();
    return ids;
}

bool HierColumnEntriesWidget::setSelectedIDPath(const IDPath& ids) {
    IndexPath positions;
    // Turns ids into positions. For example, ids {"a","c"}, where "a" is the first root and "c"
    // its second child, give positions {0,1}.
    if (treepaths::resolve(*roots_, ids, &Record::id, &positions) == nullptr) return false;
    // Cleared first, so when the override refuses the positions the stored path ends empty rather
    // than keeping the old one.
    selectedIndexPath_->clear();
    setSelectedIndexPath(positions);
    return true;
}

void HierColumnEntriesWidget::setEntries(const TreeColumnRecords& records, bool deleteOld) {
    if (deleteOld) treepaths::deleteRecords(*roots_);
    roots_->clear();
    for (Record* record : records) roots_->pushBack(record);
}

void HierColumnEntriesWidget::setEntriesAndUpdate(const TreeColumnRecords& records, bool deleteOld) {
    setEntries(records, deleteOld);
    invalidate();
}

bool HierColumnEntriesWidget::insertEntry(Record* record, const IDPath& afterPath) {
    // The lambda lets insertAfter test an after-path through the virtual hasEntry.
    if (!treepaths::insertAfter(*roots_, record, afterPath, [this](const IDPath& ids) { return hasEntry(ids); }))
        return false;
    invalidate();
    return true;
}

Record* HierColumnEntriesWidget::removeEntry(const IDPath& ids) {
    Record* record = treepaths::takeOut(*roots_, ids);
    if (record == nullptr) return nullptr;
    // Its old parent may be deleted while the record lives on elsewhere.
    record->linkParent(nullptr);
    invalidate();
    return record;
}

bool HierColumnEntriesWidget::moveEntry(const IDPath& ids, const IDPath& afterPath) {
    // Equal paths count as a finished move without touching the tree.
    if (ids == afterPath) return true;
    if (roots_->isEmpty() || !hasEntry(ids)) return false;
    // An empty after-path, or one ending in an empty id, skips this lookup and is left to
    // canMoveTo alone.
    if (!afterPath.empty() && !afterPath.back().empty() && !hasEntry(afterPath)) return false;
    Record* moved = entryAt(ids);
    if (!treepaths::canMoveTo(*roots_, static_cast<const Record*>(moved), afterPath)) return false;

    // The siblings and the position are taken before removal so that a failed place can restore
    // the record.
    TreeColumnRecords* oldSiblings = treepaths::siblingsOf(*roots_, ids);
    const std::int64_t oldPosition = treepaths::positionOf(*oldSiblings, ids.back(), &Record::id);
    // removeEntry also clears the parent and invalidates; the second invalidate below shows the
    // final tree.
    Record* record = removeEntry(ids);
    if (record == nullptr) return false;
    const bool placed = treepaths::placeAfter(*roots_, record, afterPath);
    // Checked above, so a place that still fails gets the record back where it was.
    if (!placed) treepaths::placeAt(*oldSiblings, oldPosition, record);
    invalidate();
    return placed;
}

void HierColumnEntriesWidget::resetParents() {
    // Top-level records get a null parent, and each child gets the record that holds it.
    for (Record* record : *roots_) setParentRecursively(nullptr, record);
}

void HierColumnEntriesWidget::setParentRecursively(Record* parent, Record* record) {
    if (record == nullptr) return;
    record->linkParent(parent);
    for (Record* child : record->children) setParentRecursively(record, child);
}

}  // namespace zel::pui

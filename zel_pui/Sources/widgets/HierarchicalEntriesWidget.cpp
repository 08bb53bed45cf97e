/*
 * Keeps the tree model of the single-text hierarchical views: the list of top-level records and a
 * stored selected index path. Paths are lists of strings resolved level by level against a key, a
 * member function of the record. One set of helpers therefore selects and reads either by id or by
 * text. Inserts, removes and setEntries invalidate, while replaceEntries swaps the list without
 * doing so. A reorder is built from removeEntry and insertEntry, with a fallback that returns the
 * record to its old place.
 */
#include "zel_pui/Sources/widgets/HierarchicalEntriesWidget.h"

#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"
#include "zel_pui/Sources/widgets/TreeRecordPaths.h"

namespace zel::pui {

using Key = std::string (BaseTreeEntryData::*)() const;
using treepaths::positionOf;

// The list and the selected path are heap-held and start empty.
HierarchicalEntriesWidget::HierarchicalEntriesWidget(const zel::aip::Rect& frame)
    : Widget(0, frame, std::string()), roots_(new TreeEntryRecords), selectedIndexPath_(new TreeIndexPath) {}

HierarchicalEntriesWidget::~HierarchicalEntriesWidget() {
    // The records of public entries survive: their handles pause the flag for the widget
    // they release.
    if (ownsEntryRecords(*this, &EntryOwnershipFlags::hierEntries)) treepaths::deleteRecords(*roots_);
    roots_->clear();
    delete roots_;
    delete selectedIndexPath_;
}

// Base answer. keysAlongSelection reads it virtually, so only a derived view supplies a real path.
TreeIndexPath HierarchicalEntriesWidget::selectedIndexPath() { return TreeIndexPath(); }

bool HierarchicalEntriesWidget::setSelectedIndexPath(const TreeIndexPath& path) {
    // Only checks that every step leads to a record; on refusal the stored path stays.
    if (recordAtIndexPath(path, &BaseTreeEntryData::id, nullptr) == nullptr) return false;
    *selectedIndexPath_ = path;
    return true;
}

TreeIDPath HierarchicalEntriesWidget::selectedIDPath() { return keysAlongSelection(&BaseTreeEntryData::id); }

bool HierarchicalEntriesWidget::setSelectedIDPath(const TreeIDPath& ids) {
    return selectByKey(ids, &BaseTreeEntryData::id);
}

// Text paths reuse the id path type, with each string being a record's text instead of its id.
TreeIDPath HierarchicalEntriesWidget::selectedValuePath() { return keysAlongSelection(&BaseTreeEntryData::text); }

bool HierarchicalEntriesWidget::setSelectedValuePath(const TreeIDPath& texts) {
    return selectByKey(texts, &BaseTreeEntryData::text);
}

void HierarchicalEntriesWidget::setEntries(const TreeEntryRecords& records, bool deleteOld) {
    replaceEntries(records, deleteOld);
    // Unlike replaceEntries, this shows the new list at once.
    invalidate();
}

bool HierarchicalEntriesWidget::insertEntry(BaseTreeEntryData* record, const TreeIDPath& afterPath) {
    if (!treepaths::insertAfter(*roots_, record, afterPath, [this](const TreeIDPath& ids) { return hasEntry(ids); }))
        return false;
    invalidate();
    return true;
}

BaseTreeEntryData* HierarchicalEntriesWidget::removeEntry(const TreeIDPath& ids) {
    BaseTreeEntryData* record = treepaths::takeOut(*roots_, ids);
    if (record == nullptr) return nullptr;
    // Its old parent may be deleted while the record lives on elsewhere.
    record->parent_ = nullptr;
    invalidate();
    return record;
}

bool HierarchicalEntriesWidget::reorderEntry(const TreeIDPath& ids, const TreeIDPath& afterPath) {
    // Equal paths count as done without any change.
    if (ids == afterPath) return true;
    if (roots_->isEmpty() || !hasEntry(ids)) return false;
    // An empty after-path, or one ending in an empty id, skips this lookup and is left to
    // canMoveTo.
    if (!afterPath.empty() && !afterPath.back().empty() && !hasEntry(afterPath)) return false;
    BaseTreeEntryData* moved = findEntry(ids);
    if (!canMoveTo(moved, afterPath)) return false;

    // Taken before removal so the record can be returned to its old place.
    TreeEntryRecords* oldSiblings = siblingsOf(ids);
    const std::int64_t oldPosition = positionOf(*oldSiblings, ids.back(), &BaseTreeEntryData::id);
    BaseTreeEntryData* record = removeEntry(ids);
    if (record == nullptr) return false;
    // Goes through insertEntry, which invalidates again on success.
    const bool moveDone = insertEntry(record, afterPath);
    // Checked above, so an insert that still fails is put back where it was, never lost.
    if (!moveDone && isLiveTreeRecord(record) && !holds(record)) treepaths::placeAt(*oldSiblings, oldPosition, record);
    // Shows the tree again after any fallback.
    invalidate();
    return moveDone;
}

void HierarchicalEntriesWidget::clearEntries(bool deleteOld) { setEntries(TreeEntryRecords(), deleteOld); }

void HierarchicalEntriesWidget::updateParents() {
    // Top-level records get a null parent, and null entries are skipped at every level.
    for (BaseTreeEntryData* record : *roots_) {
        if (record != nullptr) setParent(nullptr, record);
    }
}

void HierarchicalEntriesWidget::setParent(BaseTreeEntryData* parent, BaseTreeEntryData* record) {
    if (record == nullptr) return;
    record->parent_ = parent;
    for (BaseTreeEntryData* child : record->children) {
        if (child != nullptr) setParent(record, child);
    }
}

// Sets no parents and does not invalidate; setEntries adds the invalidate.
void HierarchicalEntriesWidget::replaceEntries(const TreeEntryRecords& records, bool deleteOld) {
    if (deleteOld) treepaths::deleteRecords(*roots_);
    roots_->clear();
    for (BaseTreeEntryData* record : records) roots_->pushBack(record);
}

BaseTreeEntryData* HierarchicalEntriesWidget::findEntry(const TreeIDPath& ids) const {
    return resolve(ids, &BaseTreeEntryData::id, nullptr);
}

bool HierarchicalEntriesWidget::hasValuePath(const TreeIDPath& texts) const {
    return resolve(texts, &BaseTreeEntryData::text, nullptr) != nullptr;
}

// When positions are given, the index of each step is collected along the way.
BaseTreeEntryData* HierarchicalEntriesWidget::resolve(const TreeIDPath& path, Key key, TreeIndexPath* positions) const {
    return treepaths::resolve(*roots_, path, key, positions);
}

// When keys are given, the key of each record along the index path is collected.
BaseTreeEntryData* HierarchicalEntriesWidget::recordAtIndexPath(const TreeIndexPath& path, Key key,
                                                                TreeIDPath* keys) const {
    return treepaths::recordAtIndexPath(*roots_, path, key, keys);
}

bool HierarchicalEntriesWidget::selectByKey(const TreeIDPath& path, Key key) {
    TreeIndexPath positions;
    if (resolve(path, key, &positions) == nullptr) return false;
    // Cleared first, so a refused setSelectedIndexPath leaves an empty stored path.
    selectedIndexPath_->clear();
    setSelectedIndexPath(positions);
    return true;
}

TreeIDPath HierarchicalEntriesWidget::keysAlongSelection(Key key) {
    TreeIDPath keys;
    // Empty when any step of the selection leads nowhere.
    if (recordAtIndexPath(selectedIndexPath(), key, &keys) == nullptr) return TreeIDPath();
    return keys;
}

TreeEntryRecords* HierarchicalEntriesWidget::siblingsOf(const TreeIDPath& ids) const {
    return treepaths::siblingsOf(*roots_, ids);
}

bool HierarchicalEntriesWidget::canMoveTo(const BaseTreeEntryData* record, const TreeIDPath& afterPath) const {
    return treepaths::canMoveTo(*roots_, record, afterPath);
}

bool HierarchicalEntriesWidget::holds(const BaseTreeEntryData* record) const { return treepaths::holds(*roots_, record); }

}  // namespace zel::pui

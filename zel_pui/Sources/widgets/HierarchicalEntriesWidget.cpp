#include "zel_pui/Sources/widgets/HierarchicalEntriesWidget.h"

#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace zel::pui {

namespace {

using Key = std::string (BaseTreeEntryData::*)() const;

void deleteRecords(TreeEntryRecords& records) {
    for (BaseTreeEntryData*& record : records) {
        delete record;
        record = nullptr;
    }
}

// The position of the first non-null record whose key is `value`, or -1.
std::int64_t positionOf(const TreeEntryRecords& records, const std::string& value, Key key) {
    for (std::uint64_t i = 0; i < records.size(); ++i) {
        const BaseTreeEntryData* record = records.at(i);
        if (record != nullptr && (record->*key)() == value) return static_cast<std::int64_t>(i);
    }
    return -1;
}

// The record at a position, or null when the position is outside the list.
BaseTreeEntryData* recordAt(const TreeEntryRecords& records, std::int64_t position) {
    if (position < 0 || static_cast<std::uint64_t>(position) >= records.size()) return nullptr;
    return records.at(static_cast<std::uint64_t>(position));
}

// Whether `record` is `root` or one of its descendants.
bool inSubtree(const BaseTreeEntryData* root, const BaseTreeEntryData* record) {
    if (root == nullptr) return false;
    if (root == record) return true;
    for (const BaseTreeEntryData* child : root->children) {
        if (inSubtree(child, record)) return true;
    }
    return false;
}

void placeAt(TreeEntryRecords& records, std::int64_t position, BaseTreeEntryData* record) {
    records.insert(records.begin() + position, record);
}

TreeIDPath withoutLast(const TreeIDPath& path) {
    return path.size() <= 1 ? TreeIDPath() : TreeIDPath(path.begin(), path.end() - 1);
}

// Ids of two or more levels that start with "" name no place: "" only means "first".
bool namesNoPlace(const TreeIDPath& afterPath) { return afterPath.size() >= 2 && afterPath.front().empty(); }

}  // namespace

HierarchicalEntriesWidget::HierarchicalEntriesWidget(const zel::aip::Rect& frame)
    : Widget(0, frame, std::string()), roots_(new TreeEntryRecords), selectedIndexPath_(new TreeIndexPath) {}

HierarchicalEntriesWidget::~HierarchicalEntriesWidget() {
    // The records of public entries survive: their handles clear the flag while they
    // release the widget.
    PluginGlobals* globals = uiGlobals();
    if (globals != nullptr && globals->entryOwnership.hierEntries) deleteRecords(*roots_);
    roots_->clear();
    delete roots_;
    delete selectedIndexPath_;
}

TreeIndexPath HierarchicalEntriesWidget::selectedIndexPath() { return TreeIndexPath(); }

bool HierarchicalEntriesWidget::setSelectedIndexPath(const TreeIndexPath& path) {
    if (recordAtIndexPath(path, &BaseTreeEntryData::id, nullptr) == nullptr) return false;
    *selectedIndexPath_ = path;
    return true;
}

TreeIDPath HierarchicalEntriesWidget::selectedIDPath() { return keysAlongSelection(&BaseTreeEntryData::id); }

bool HierarchicalEntriesWidget::setSelectedIDPath(const TreeIDPath& ids) {
    return selectByKey(ids, &BaseTreeEntryData::id);
}

TreeIDPath HierarchicalEntriesWidget::selectedValuePath() { return keysAlongSelection(&BaseTreeEntryData::text); }

bool HierarchicalEntriesWidget::setSelectedValuePath(const TreeIDPath& texts) {
    return selectByKey(texts, &BaseTreeEntryData::text);
}

void HierarchicalEntriesWidget::setEntries(const TreeEntryRecords& records, bool deleteOld) {
    replaceEntries(records, deleteOld);
    invalidate();
}

bool HierarchicalEntriesWidget::insertEntry(BaseTreeEntryData* record, const TreeIDPath& afterPath) {
    // A record already in the tree must not be deleted as a duplicate of itself.
    if (record == nullptr || holds(record) || namesNoPlace(afterPath)) return false;
    TreeIDPath siblingPath = withoutLast(afterPath);
    siblingPath.push_back(record->id());
    if (hasEntry(siblingPath)) {
        delete record;
        return false;
    }
    if (afterPath.empty() || afterPath.front().empty()) {
        placeAt(*roots_, 0, record);
    } else {
        TreeEntryRecords* siblings = roots_;
        if (afterPath.size() >= 2) {
            BaseTreeEntryData* parent = findEntry(withoutLast(afterPath));
            if (parent == nullptr) return false;
            siblings = &parent->children;
        }
        const std::string& afterID = afterPath.back();
        const std::int64_t after = afterID.empty() ? -1 : positionOf(*siblings, afterID, &BaseTreeEntryData::id);
        if (!afterID.empty() && after < 0) return false;
        placeAt(*siblings, after + 1, record);
    }
    invalidate();
    return true;
}

BaseTreeEntryData* HierarchicalEntriesWidget::removeEntry(const TreeIDPath& ids) {
    TreeEntryRecords* siblings = siblingsOf(ids);
    if (siblings == nullptr) return nullptr;
    const std::int64_t position = positionOf(*siblings, ids.back(), &BaseTreeEntryData::id);
    BaseTreeEntryData* record = recordAt(*siblings, position);
    if (record == nullptr) return nullptr;
    siblings->removeAt(static_cast<std::uint64_t>(position));
    // Its old parent may be deleted while the record lives on elsewhere.
    record->parent_ = nullptr;
    invalidate();
    return record;
}

bool HierarchicalEntriesWidget::reorderEntry(const TreeIDPath& ids, const TreeIDPath& afterPath) {
    if (ids == afterPath) return true;
    if (roots_->isEmpty() || !hasEntry(ids)) return false;
    if (!afterPath.empty() && !afterPath.back().empty() && !hasEntry(afterPath)) return false;
    BaseTreeEntryData* moved = findEntry(ids);
    if (!canMoveTo(moved, afterPath)) return false;

    TreeEntryRecords* oldSiblings = siblingsOf(ids);
    const std::int64_t oldPosition = positionOf(*oldSiblings, ids.back(), &BaseTreeEntryData::id);
    BaseTreeEntryData* record = removeEntry(ids);
    if (record == nullptr) return false;
    const bool moveDone = insertEntry(record, afterPath);
    // Checked above, so an insert that still fails is put back where it was, never lost.
    if (!moveDone && isLiveTreeRecord(record) && !holds(record)) placeAt(*oldSiblings, oldPosition, record);
    invalidate();
    return moveDone;
}

void HierarchicalEntriesWidget::clearEntries(bool deleteOld) { setEntries(TreeEntryRecords(), deleteOld); }

void HierarchicalEntriesWidget::updateParents() {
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

void HierarchicalEntriesWidget::replaceEntries(const TreeEntryRecords& records, bool deleteOld) {
    if (deleteOld) deleteRecords(*roots_);
    roots_->clear();
    for (BaseTreeEntryData* record : records) roots_->pushBack(record);
}

BaseTreeEntryData* HierarchicalEntriesWidget::findEntry(const TreeIDPath& ids) const {
    return resolve(ids, &BaseTreeEntryData::id, nullptr);
}

bool HierarchicalEntriesWidget::hasValuePath(const TreeIDPath& texts) const {
    return resolve(texts, &BaseTreeEntryData::text, nullptr) != nullptr;
}

BaseTreeEntryData* HierarchicalEntriesWidget::resolve(const TreeIDPath& path, Key key, TreeIndexPath* positions) const {
    const TreeEntryRecords* level = roots_;
    BaseTreeEntryData* record = nullptr;
    for (const std::string& step : path) {
        const std::int64_t position = positionOf(*level, step, key);
        if (position < 0) return nullptr;
        record = level->at(static_cast<std::uint64_t>(position));
        if (positions != nullptr) positions->push_back(static_cast<std::int32_t>(position));
        level = &record->children;
    }
    return record;
}

BaseTreeEntryData* HierarchicalEntriesWidget::recordAtIndexPath(const TreeIndexPath& path, Key key,
                                                                TreeIDPath* keys) const {
    const TreeEntryRecords* level = roots_;
    BaseTreeEntryData* record = nullptr;
    for (const std::int32_t position : path) {
        record = recordAt(*level, position);
        if (record == nullptr) return nullptr;
        if (keys != nullptr) keys->push_back((record->*key)());
        level = &record->children;
    }
    return record;
}

bool HierarchicalEntriesWidget::selectByKey(const TreeIDPath& path, Key key) {
    TreeIndexPath positions;
    if (resolve(path, key, &positions) == nullptr) return false;
    selectedIndexPath_->clear();
    setSelectedIndexPath(positions);
    return true;
}

TreeIDPath HierarchicalEntriesWidget::keysAlongSelection(Key key) {
    TreeIDPath keys;
    if (recordAtIndexPath(selectedIndexPath(), key, &keys) == nullptr) return TreeIDPath();
    return keys;
}

TreeEntryRecords* HierarchicalEntriesWidget::siblingsOf(const TreeIDPath& ids) const {
    if (ids.empty()) return nullptr;
    if (ids.size() == 1) return roots_;
    BaseTreeEntryData* parent = findEntry(withoutLast(ids));
    return parent != nullptr ? &parent->children : nullptr;
}

bool HierarchicalEntriesWidget::canMoveTo(const BaseTreeEntryData* record, const TreeIDPath& afterPath) const {
    if (record == nullptr || namesNoPlace(afterPath)) return false;
    const TreeEntryRecords* siblings = roots_;
    if (afterPath.size() >= 2) {
        const BaseTreeEntryData* parent = findEntry(withoutLast(afterPath));
        if (parent == nullptr || inSubtree(record, parent)) return false;
        siblings = &parent->children;
    }
    // The insert would delete the record for a sibling with its id; the record itself
    // leaves its place first.
    for (const BaseTreeEntryData* sibling : *siblings) {
        if (sibling != nullptr && sibling != record && sibling->id() == record->id()) return false;
    }
    return true;
}

bool HierarchicalEntriesWidget::holds(const BaseTreeEntryData* record) const {
    for (const BaseTreeEntryData* root : *roots_) {
        if (inSubtree(root, record)) return true;
    }
    return false;
}

}  // namespace zel::pui

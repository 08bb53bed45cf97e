/*
 * Builds tree column records on top of ColumnCells. Each record enters the live tree record list
 * when constructed and leaves it when destroyed. A record deletes its child subtree when it goes,
 * and walks its parent pointers to give its id path.
 */
#include "zel_pui/Sources/widgets/TreeColumnEntryData.h"

#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace zel::pui {

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& id, const ColumnTexts& texts,
                                                 const ColumnImageIDs& imageIDs, const ColumnEditable& editable,
                                                 bool enabled, bool expanded)
    : ColumnCells(id, texts, imageIDs, ColumnSVGIDs(), editable, enabled), expanded_(expanded) {
    // Every constructor enters the record, matching the single leave in the destructor.
    enterLiveTreeRecord(this);
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& id, const ColumnTexts& texts,
                                                 const ColumnSVGIDs& svgIDs, const ColumnEditable& editable,
                                                 bool enabled, bool expanded)
    : ColumnCells(id, texts, ColumnImageIDs(), svgIDs, editable, enabled), expanded_(expanded) {
    enterLiveTreeRecord(this);
}

// Children are not copied and parent_ starts null, so the copy stands alone.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(const BaseTreeColumnEntryData& other)
    : ColumnCells(other), expanded_(other.expanded_) {
    enterLiveTreeRecord(this);
}

BaseTreeColumnEntryData::~BaseTreeColumnEntryData() {
    // Each child's destructor deletes its own children in turn, so the whole subtree goes depth
    // first.
    for (BaseTreeColumnEntryData*& child : children) {
        delete child;
        child = nullptr;
    }
    children.clear();
    // The record leaves the list only after its subtree has gone.
    leaveLiveTreeRecord(this);
}

std::vector<std::string> BaseTreeColumnEntryData::idPath() const {
    std::vector<std::string> path;
    for (const BaseTreeColumnEntryData* record = this; record != nullptr; record = record->parent()) {
        // Prepending puts the root first: for root "a", child "b" and this record "c", the path is
        // {"a", "b", "c"}.
        path.insert(path.begin(), record->id());
    }
    return path;
}

TreeColumnEntryData::~TreeColumnEntryData() = default;

}  // namespace zel::pui

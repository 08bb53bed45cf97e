/*
 * Builds tree records. Every public constructor, and the copy, delegates to one private
 * constructor that stores all fields and enters the record in the live tree record list. The
 * destructor deletes the child subtree and then leaves the list. idPath climbs the parent
 * pointers.
 */
#include "zel_pui/Sources/widgets/TreeEntryData.h"

#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace zel::pui {

BaseTreeEntryData::BaseTreeEntryData(const std::string& id, const std::string& text, bool editable,
                                     const EntryImageIDs& imageIDs, const EntrySVGIDs& svgIDs, bool enabled,
                                     bool expanded)
    : id_(id),
      text_(text),
      editable_(editable),
      imageIDs_(imageIDs),
      svgIDs_(svgIDs),
      enabled_(enabled),
      expanded_(expanded) {
    // This is the only place a record is entered, since every other constructor delegates here;
    // the destructor's leave pairs with it.
    enterLiveTreeRecord(this);
}

BaseTreeEntryData::BaseTreeEntryData(const std::string& id, const std::string& text, bool editable, bool enabled,
                                     bool expanded)
    : BaseTreeEntryData(id, text, editable, EntryImageIDs{}, EntrySVGIDs{}, enabled, expanded) {}

BaseTreeEntryData::BaseTreeEntryData(const std::string& id, const EntryImageIDs& imageIDs, bool enabled, bool expanded)
    : BaseTreeEntryData(id, std::string(), false, imageIDs, EntrySVGIDs{}, enabled, expanded) {}

BaseTreeEntryData::BaseTreeEntryData(const std::string& id, const EntrySVGIDs& svgIDs, bool enabled, bool expanded)
    : BaseTreeEntryData(id, std::string(), false, EntryImageIDs{}, svgIDs, enabled, expanded) {}

// Only the node's own fields are passed on, so the copy is registered but has no children and a
// null parent.
BaseTreeEntryData::BaseTreeEntryData(const BaseTreeEntryData& other)
    : BaseTreeEntryData(other.id_, other.text_, other.editable_, other.imageIDs_, other.svgIDs_, other.enabled_,
                        other.expanded_) {}

BaseTreeEntryData::~BaseTreeEntryData() {
    // Recursive: each child's destructor deletes its own children before leaving the list.
    for (BaseTreeEntryData*& child : children) {
        delete child;
        child = nullptr;
    }
    children.clear();
    leaveLiveTreeRecord(this);
}

std::vector<std::string> BaseTreeEntryData::idPath() const {
    std::vector<std::string> path;
    for (const BaseTreeEntryData* record = this; record != nullptr; record = record->parent()) {
        // Inserting at the front gives the topmost ancestor first: for a top-level "a", its child
        // "b" and this "c", the path is {"a", "b", "c"}.
        path.insert(path.begin(), record->id());
    }
    return path;
}

TreeEntryData<void*>::~TreeEntryData() = default;

}  // namespace zel::pui

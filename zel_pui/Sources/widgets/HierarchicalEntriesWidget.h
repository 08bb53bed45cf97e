// The tree model of the tree views: the top-level records in display order (each record
// holds its children), the selected node as an index path, and the operations that find,
// select, insert, remove and move a node by a path. It knows no native control: the tree
// view derives from it and rebuilds its items in invalidate.
//
// Paths name a node level by level, top level first: by positions (index path), by ids
// (id path) or by texts (value path). A path resolves through the first record at each
// level that matches; a later top-level record with the same id is never tried. An after
// path names the place of an insertion: the parent's ids, then the sibling the new node
// follows, or "" to place it first; an empty path, or the single id "", places it first
// among the top-level records.
//
// Who owns a record:
// - a record handed to insertEntry is the widget's when the call succeeds, and deleted
//   when a sibling has its id; on any other refusal it stays the caller's (callers whose
//   records belong to public entries test hasEntry first);
// - removeEntry hands the record back, detached, and never deletes it;
// - replaceEntries, setEntries and clearEntries delete the old records only when asked;
// - the destructor deletes the tree while the UI globals' hierarchical-entries ownership
//   flag is set (EntryOwnership.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "zel_pui/Sources/widgets/TreeEntryData.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

using TreeIndexPath = std::vector<std::int32_t>;
using TreeIDPath = std::vector<std::string>;

class HierarchicalEntriesWidget : public virtual Widget {
public:
    // The most-derived class constructs the widget base; the frame is not used.
    explicit HierarchicalEntriesWidget(const zel::aip::Rect& frame);
    ~HierarchicalEntriesWidget() override;

    // Empty here; the tree view answers its stored path.
    virtual TreeIndexPath selectedIndexPath();
    // Stores the path when it leads to a record; false, and no change, otherwise.
    virtual bool setSelectedIndexPath(const TreeIndexPath& path);
    // The ids (texts) of the records along selectedIndexPath; empty, never partial, when
    // a step of it no longer leads to a record.
    virtual TreeIDPath selectedIDPath();
    virtual bool setSelectedIDPath(const TreeIDPath& ids);
    virtual TreeIDPath selectedValuePath();
    virtual bool setSelectedValuePath(const TreeIDPath& texts);

    // The widget's own vector, in display order.
    virtual TreeEntryRecords* entries() { return roots_; }
    virtual bool hasEntry(const TreeIDPath& ids) { return findEntry(ids) != nullptr; }
    // The record at the id path, still owned as before; null when none.
    virtual BaseTreeEntryData* entryAt(const TreeIDPath& ids) { return findEntry(ids); }
    // replaceEntries, then invalidate.
    virtual void setEntries(const TreeEntryRecords& records, bool deleteOld);
    virtual bool insertEntry(BaseTreeEntryData* record, const TreeIDPath& afterPath);
    // Takes the record at the path out of the list that holds it, with its subtree and
    // without a parent, and hands it back; null when none. The items are rebuilt, so no
    // native item outlives the record.
    virtual BaseTreeEntryData* removeEntry(const TreeIDPath& ids);
    // Moves the node to the after path; true with no change when both paths are equal.
    // A place that cannot take the node (inside the node's own subtree, an unknown
    // parent or sibling, a sibling with the node's id) is refused before the tree changes.
    virtual bool reorderEntry(const TreeIDPath& ids, const TreeIDPath& afterPath);
    virtual void clearEntries(bool deleteOld);
    // Sets every record's parent pointer from the tree.
    virtual void updateParents();
    // The record's parent pointer, then its subtree's; nothing for a null record.
    virtual void setParent(BaseTreeEntryData* parent, BaseTreeEntryData* record);
    // Deletes the current records when asked, then lists the given pointers in order (no
    // id test, nulls kept). No invalidate; parents are not updated.
    virtual void replaceEntries(const TreeEntryRecords& records, bool deleteOld);

    // Every edit ends here: parents are set again (the tree view also rebuilds its items).
    void invalidate() override { updateParents(); }

    // The record the id path (text path) resolves to; null when none.
    BaseTreeEntryData* findEntry(const TreeIDPath& ids) const;
    bool hasValuePath(const TreeIDPath& texts) const;

protected:
    // The path the client last selected, for the tree view's selectedIndexPath.
    const TreeIndexPath& storedIndexPath() const { return *selectedIndexPath_; }
    // For the tree view, whose control reports the user's selections.
    void storeIndexPath(const TreeIndexPath& path) { *selectedIndexPath_ = path; }

private:
    using Key = std::string (BaseTreeEntryData::*)() const;

    // Resolves a path by the record field `key`; the positions taken go to `positions`.
    BaseTreeEntryData* resolve(const TreeIDPath& path, Key key, TreeIndexPath* positions) const;
    // The record the index path leads to, or null; its keys along the way go to `keys`.
    BaseTreeEntryData* recordAtIndexPath(const TreeIndexPath& path, Key key, TreeIDPath* keys) const;
    bool selectByKey(const TreeIDPath& path, Key key);
    TreeIDPath keysAlongSelection(Key key);
    // The list that holds the record the path names: the roots or its parent's children.
    TreeEntryRecords* siblingsOf(const TreeIDPath& ids) const;
    // Whether the after path is a place the record can move to without being lost.
    bool canMoveTo(const BaseTreeEntryData* record, const TreeIDPath& afterPath) const;
    bool holds(const BaseTreeEntryData* record) const;

    TreeEntryRecords* roots_;
    TreeIndexPath* selectedIndexPath_;
};

}  // namespace zel::pui

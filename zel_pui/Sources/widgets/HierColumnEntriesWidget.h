// The tree model of the hierarchical column views: the column titles (their count is the
// column count, fixed at construction), whether the header shows them, the top-level
// records in display order (each record holds its children) and the selected node as an
// index path. It knows no native control: the view derives from it and rebuilds its items
// in invalidate. Paths follow TreeRecordPaths.h.
//
// Who owns a record:
// - a record handed to insertEntry is the widget's when the call succeeds, and deleted
//   when a sibling has its id; on any other refusal it stays the caller's (the public
//   handle tests hasEntry first, because its records belong to public entries);
// - removeEntry and moveEntry never delete: a move that cannot place the record is refused
//   before either list changes;
// - setEntries, setEntriesAndUpdate and clearEntries delete the old records only when asked;
// - the destructor deletes the tree while the UI globals' hierarchical-column-entries
//   ownership flag is set (EntryOwnership.h), so the clones of a copy go with it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/Vector.h"
#include "zel_pui/Sources/widgets/TreeColumnEntryData.h"
#include "zel_pui/Sources/widgets/TreeRecordPaths.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

using TreeColumnRecords = utils::Vector<BaseTreeColumnEntryData*>;
using ColumnTitles = utils::Vector<std::string>;

class HierColumnEntriesWidget : public virtual Widget {
public:
    using IndexPath = treepaths::IndexPath;
    using IDPath = treepaths::IDPath;

    // `columnCount` empty titles; no records, nothing selected.
    HierColumnEntriesWidget(std::size_t columnCount, bool headerVisible);
    ~HierColumnEntriesWidget() override;

    // Empty here; the view answers its stored path.
    virtual IndexPath selectedIndexPath();
    // Stores the path when it leads to a record; false, and no change, otherwise.
    virtual bool setSelectedIndexPath(const IndexPath& path);
    // The ids of the records along selectedIndexPath; empty when a step leads nowhere.
    virtual IDPath selectedIDPath();
    // Converts the ids to positions and selects through setSelectedIndexPath.
    virtual bool setSelectedIDPath(const IDPath& ids);

    virtual bool hasHeader() const { return headerVisible_; }
    virtual std::size_t columnCount() const { return titles_->size(); }
    // The widget's own titles (changed in place), or null when the header is not shown.
    virtual ColumnTitles* columnTitles() { return headerVisible_ ? titles_ : nullptr; }
    // The widget's own vector of top-level records, in display order.
    virtual TreeColumnRecords* entries() { return roots_; }
    virtual bool hasEntry(const IDPath& ids) { return entryAt(ids) != nullptr; }
    virtual BaseTreeColumnEntryData* entryAt(const IDPath& ids) { return treepaths::find(*roots_, ids); }
    // Lists the given pointers in order, deleting the current records first when asked; no
    // rebuild, parents not set.
    virtual void setEntries(const TreeColumnRecords& records, bool deleteOld);
    // setEntries, then invalidate.
    virtual void setEntriesAndUpdate(const TreeColumnRecords& records, bool deleteOld);
    virtual void clearEntries(bool deleteOld) { setEntriesAndUpdate(TreeColumnRecords(), deleteOld); }
    virtual bool insertEntry(BaseTreeColumnEntryData* record, const IDPath& afterPath);
    // Takes the record out of the list that holds it, with its subtree and without a
    // parent, and hands it back; null when none. The items are rebuilt, so no native item
    // keeps naming it.
    virtual BaseTreeColumnEntryData* removeEntry(const IDPath& ids);
    // True with no change when both paths are equal. A place that cannot take the record
    // (inside its own subtree, an unknown parent or sibling, a sibling with its id) is
    // refused before the tree changes.
    virtual bool moveEntry(const IDPath& ids, const IDPath& afterPath);
    // Sets every record's parent pointer from the tree.
    virtual void resetParents();
    virtual void setParentRecursively(BaseTreeColumnEntryData* parent, BaseTreeColumnEntryData* record);

    void invalidate() override { resetParents(); }

protected:
    const IndexPath& storedIndexPath() const { return *selectedIndexPath_; }
    void storeIndexPath(const IndexPath& path) { *selectedIndexPath_ = path; }

private:
    bool headerVisible_;
    ColumnTitles* titles_;
    TreeColumnRecords* roots_;
    IndexPath* selectedIndexPath_;
};

}  // namespace zel::pui

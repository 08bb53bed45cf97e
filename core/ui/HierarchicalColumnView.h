// The public handle of a hierarchical column view: a tree of TreeColumnEntry nodes shown
// as expandable rows of cells under an optional header of column titles, with single
// selection, in-place editing of text cells, cell click, double-click, expand and edit
// callbacks and drag reordering. Like the tree view handle it keeps its own tree of entry
// handles beside the view's tree of platform records and joins them: the view points at
// the very records the entries own.
//
// Paths: a node path lists the ids from a root down to the node; an insertion path lists
// the ids down to the new node's parent, then the sibling it follows, or "" for first.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ui/TreeColumnEntry.h"
#include "core/ui/TreeViewWidget.h"

namespace zel::pui {
class BaseTreeColumnEntryData;
}

namespace zel::core {

class HierarchicalColumnView : public TreeWidgetForwarding<zel::pui::HierColumnView> {
public:
    using Entries = std::vector<std::shared_ptr<TreeColumnEntry>>;
    using IndexPath = std::vector<std::int32_t>;

    // An empty handle (the widget factory fills it).
    HierarchicalColumnView();
    // A view in the frame (points) with one column per title and no entries; the header
    // shows the titles when `headerVisible`.
    HierarchicalColumnView(const Rect& frame, std::vector<std::string> titles, bool headerVisible);
    HierarchicalColumnView(const HierarchicalColumnView& other);
    // The last handle lets go of the entries; the view keeps none of their records.
    ~HierarchicalColumnView() override;
    virtual HierarchicalColumnView& operator=(const HierarchicalColumnView& other);

    Widget* clone() const override;
    // A second view with copies of the entries (same ids, values and flags, no user data).
    Widget* duplicate() const override;
    std::string text() const override { return std::string(); }
    void setText(const std::string&) override {}
    // Joins children added to the entries since and selects the same id path again; only
    // once the view's control exists.
    void update() override;

    virtual IndexPath selectedIndexPath() const;
    virtual bool setSelectedIndexPath(const IndexPath& path);
    virtual IDPath selectedIDPath() const;
    virtual bool setSelectedIDPath(const IDPath& path);
    // The entry at the selected id path, as a new handle; null when nothing is selected.
    virtual std::unique_ptr<TreeColumnEntry> selectedEntry() const;

    // The roots; still the handle's. Null without a platform view.
    virtual Entries* entries() const;
    virtual bool hasEntry(const IDPath& path) const;
    virtual std::shared_ptr<TreeColumnEntry> entryAt(const IDPath& path) const;
    virtual void setEntries(const std::vector<TreeColumnEntry>& entries);
    // False, with both trees unchanged, for an empty entry, a path that names no place, a
    // sibling there with the entry's id, and a place inside the entry.
    virtual bool insertEntry(const TreeColumnEntry& entry, const IDPath& path);
    virtual std::shared_ptr<TreeColumnEntry> removeEntry(const IDPath& path);
    // Moves the node at `source` to the insertion path `target`; true at once for equal
    // paths. A target the node cannot go to is refused before either tree changes.
    virtual bool reorderEntry(const IDPath& source, const IDPath& target);
    virtual void clearEntries();

    virtual bool hasHeader() const;
    virtual std::uint16_t columnCount() const;
    // A copy of the titles when the header shows them, else empty.
    virtual std::vector<std::string> columnTitles() const;
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(const std::vector<double>& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    // No effect; kept for the interface's shape.
    virtual bool reservedQueryA() const { return false; }
    virtual void reservedSetA(bool) {}
    virtual bool reservedQueryB() const { return false; }
    virtual void reservedSetB(bool) {}

    virtual Callback* clickCallback() const;
    virtual void setClickCallback(const Callback& callback);
    // While the click or double-click callback runs, a new handle of the node and its column.
    virtual std::unique_ptr<TreeColumnEntry> clickedEntry() const;
    virtual std::int32_t clickedColumn() const;
    virtual Callback* expandCallback() const;
    virtual void setExpandCallback(const Callback& callback);
    virtual std::unique_ptr<TreeColumnEntry> expandedEntry() const;
    virtual std::unique_ptr<TreeColumnEntry> editedEntry() const;
    virtual std::int32_t editedColumn() const;

private:
    Entries* roots() const;
    void attachEmptyRoots();
    void releaseEntriesIfLast();
    // The entry a platform record stands for, found by the record's ids; null when none.
    std::unique_ptr<TreeColumnEntry> entryForRecord(const zel::pui::BaseTreeColumnEntryData* record) const;
    void showEntries(const Entries& list);
};

}  // namespace zel::core

// The public handle of a tree view: a widget showing a tree of TreeEntry nodes, which the
// user selects, expands, collapses, edits in place and drags into another order. The
// handle keeps its own tree of entry handles beside the view's tree of platform records
// and joins them: the view points at the very records the entries own.
//
// Paths: a node path lists the ids from a root down to the node; an insertion path lists
// the ids down to the new node's parent, then the sibling it follows, or "" for first.
// Both trees change together through setEntries, insertEntry, removeEntry, reorderEntry
// and clearEntries; children pushed onto entries directly are joined by update, which
// adds a child record to a parent record without one of its id (and does not descend
// into a child record that was already there).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ui/TreeEntry.h"
#include "core/ui/TreeViewWidget.h"

namespace zel::pui {
class BaseTreeEntryData;
}

namespace zel::core {

class HierarchicalView : public TreeViewWidget {
public:
    using Entries = std::vector<std::shared_ptr<TreeEntry>>;
    using IndexPath = std::vector<std::int32_t>;

    // An empty handle (the widget factory fills it).
    HierarchicalView();
    // A tree view in the frame (points), with no entries.
    explicit HierarchicalView(const Rect& frame);
    HierarchicalView(const HierarchicalView& other);
    // The last handle lets go of the entries; the view keeps none of their records.
    ~HierarchicalView() override;
    virtual HierarchicalView& operator=(const HierarchicalView& other);

    Widget* clone() const override;
    // A second view with copies of the entries (same ids, values and flags, no user data).
    Widget* duplicate() const override;
    // The text of the selected node, or the decimal id of its picture; set by selecting.
    void setText(const std::string& text) override;
    // Joins children added to the entries since, copies the expanded flags back and
    // selects the same id path again; only once the view is in a window.
    void update() override;

    virtual IndexPath selectedIndexPath() const;
    virtual bool setSelectedIndexPath(const IndexPath& path);
    virtual IDPath selectedIDPath() const;
    virtual bool setSelectedIDPath(const IDPath& path);
    virtual IDPath selectedValuePath() const;
    virtual bool setSelectedValuePath(const IDPath& path);
    // New handles owned by the caller; null when nothing (or no entry) is there.
    virtual TreeEntry* selectedEntry() const;
    virtual bool selectedUserData(void*& userData) const;

    // The roots, with the expanded flags the user left on them; still the handle's.
    virtual Entries* entries() const;
    virtual bool hasEntry(const IDPath& path) const;
    virtual std::shared_ptr<TreeEntry> entryAt(const IDPath& path) const;
    virtual void setEntries(const std::vector<TreeEntry>& entries);
    // False, with both trees unchanged, for an empty entry, a path that names no place in
    // both trees, a sibling there with the entry's id, and a place inside the entry.
    virtual bool insertEntry(const TreeEntry& entry, const IDPath& path);
    virtual std::shared_ptr<TreeEntry> removeEntry(const IDPath& path);
    // Moves the node at `source` to the insertion path `target`; true at once for equal
    // paths. A target the node cannot go to is refused before either tree changes.
    virtual bool reorderEntry(const IDPath& source, const IDPath& target);
    virtual void clearEntries();

    // Runs when the user expands or collapses a node.
    virtual Callback* expandCallback() const;
    virtual void setExpandCallback(const Callback& callback);
    // While the expand (edit) callback runs, a new handle of the node concerned.
    virtual TreeEntry* expandedEntry() const;
    virtual TreeEntry* editedEntry() const;

private:
    Entries* roots() const;
    // The roots of an empty, new entry list on this handle's widget.
    void attachEmptyRoots();
    void releaseEntriesIfLast();
    // The entry a platform record stands for, found by the record's ids; null when none.
    TreeEntry* entryForRecord(const zel::pui::BaseTreeEntryData* record) const;
    // The records of the roots with their children joined, for the view.
    void showEntries();
};

}  // namespace zel::core

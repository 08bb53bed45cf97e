// The public handle of a list view: one column of rows the user selects, edits in place,
// double-clicks and drags into another order, each row described by a ListEntry. It shows
// the Windows tree view with top-level rows only. The rows are the view's own copies of
// the entries' fields, rebuilt whenever the list of entries changes here, so a change
// made through an entry handle shows after update.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ListEntry.h"
#include "core/ui/TreeViewWidget.h"

namespace zel::core {

class ListView : public TreeViewWidget {
public:
    using Entries = std::vector<std::shared_ptr<ListEntry>>;

    // An empty handle (the widget factory fills it).
    ListView();
    // A list view in the frame (points), with no rows.
    explicit ListView(const Rect& frame);
    ListView(const ListView& other);
    // The last handle lets go of the entries and deletes the rows.
    ~ListView() override;
    virtual ListView& operator=(const ListView& other);

    Widget* clone() const override;
    // A second view with new entries of the same ids, values and flags, no user data.
    Widget* duplicate() const override;
    // Always the list view's code, though its widget is a tree view.
    std::int32_t type() const override;
    // Rebuilds the rows from the entries' current fields, keeping the selected id.
    void update() override;

    // -1 (or "") when no row is selected.
    virtual std::int32_t selectedIndex() const;
    virtual bool setSelectedIndex(std::int32_t index);
    virtual std::string selectedID() const;
    virtual bool setSelectedID(const std::string& id);
    // The selected row's text, or the decimal id of its picture.
    virtual std::string selectedValue() const;
    virtual bool setSelectedValue(const std::string& value);
    // A new handle owned by the caller; null when no row is selected.
    virtual ListEntry* selectedEntry() const;
    // Leaves `userData` alone and answers false when no row is selected.
    virtual bool selectedEntryData(void*& userData) const;

    // Still the handle's.
    virtual Entries* entries() const;
    // Ids compare byte for byte; the first match wins.
    virtual bool hasEntry(const std::string& id) const;
    virtual std::shared_ptr<ListEntry> entryWithID(const std::string& id) const;
    // The selected index stays, and may now name another row.
    virtual void setEntries(const std::vector<ListEntry>& entries);
    // False for an id already listed.
    virtual bool pushEntry(const ListEntry& entry);
    virtual bool popEntry(ListEntry& entry);
    // After the first row with `afterID`, which must exist ("" does not).
    virtual bool insertEntry(const std::string& afterID, const ListEntry& entry);
    virtual bool removeEntry(const std::string& id, ListEntry& entry);
    // Moves the row after the row with `afterID`, or first for ""; the entries follow.
    virtual bool reorderEntry(const std::string& id, const std::string& afterID);
    virtual void clearEntries();

    // While the edit callback runs, a new handle of the edited row's entry; null outside.
    virtual ListEntry* lastEditedEntry() const;

private:
    Entries* list() const;
    void attachEmptyList();
    void releaseEntriesIfLast();
    // The view's rows made again from the listed entries.
    void showEntries(const Entries& entries);
};

}  // namespace zel::core

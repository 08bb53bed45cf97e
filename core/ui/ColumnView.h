// The public handle of a column view: rows of ColumnEntry shown in columns under an optional
// header, single selection, in-place editing of editable text cells, cell click, double-click
// and edit callbacks, a value-changed callback on selection and reorder drags. The view shows
// the entries' own row records, so a change made through an entry shows at the next paint;
// the handle keeps a copy of every entry it lists, which keeps those records alive.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ColumnEntry.h"
#include "core/ui/Widget.h"

namespace zel::pui {
class BaseColumnEntryData;
class ColumnView;
}

namespace zel::core {

class ColumnView : public Widget {
public:
    using Entries = std::vector<std::shared_ptr<ColumnEntry>>;
    using IDs = std::vector<std::string>;

    // An empty handle (the widget factory fills it).
    ColumnView();
    // A view in the frame (points) with one column per title, no rows and no callbacks.
    ColumnView(const Rect& frame, std::vector<std::string> titles, bool headerVisible);
    ColumnView(const ColumnView& other);
    // The last handle lets go of the entries before the view goes.
    ~ColumnView() override;
    virtual ColumnView& operator=(const ColumnView& other);

    Widget* clone() const override;
    // A second view with new entries of the same ids, values and flags, no user data.
    Widget* duplicate() const override;
    std::string text() const override { return std::string(); }
    void setText(const std::string&) override {}
    // Shows the listed entries again in their order, keeping the selected id.
    void update() override;

    virtual void clearSelection();
    // -1 (or "") when no row is selected.
    virtual std::int32_t selectedIndex() const;
    virtual bool setSelectedIndex(std::int32_t index);
    virtual std::string selectedID() const;
    virtual bool setSelectedID(const std::string& id);
    // The listed entry whose id is the selected row's; null when none. Owned by the caller.
    virtual std::unique_ptr<ColumnEntry> selectedEntry() const;

    // Still the handle's.
    virtual Entries* entries() const;
    virtual bool hasEntry(const std::string& id) const;
    virtual std::shared_ptr<ColumnEntry> entryWithID(const std::string& id) const;
    virtual void setEntries(const std::vector<ColumnEntry>& entries);
    // False for an id already shown.
    virtual bool pushEntry(const ColumnEntry& entry);
    virtual bool popEntry(ColumnEntry& entry);
    // After the first row with `afterID`, which must be shown ("" is not a row).
    virtual bool insertEntry(const std::string& afterID, const ColumnEntry& entry);
    virtual bool removeEntry(const std::string& id, ColumnEntry& entry);
    // Moves the row after the row with `afterID`, or first for ""; the listed entries follow.
    virtual bool reorderEntry(const std::string& id, const std::string& afterID);
    virtual void clearEntries();

    virtual bool hasHeader() const;
    virtual std::uint16_t columnCount() const;
    // Empty while the header is hidden.
    virtual std::vector<std::string> columnTitles() const;
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(const std::vector<double>& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);

    // Runs the value-changed callback as a user's selection does.
    virtual void valueChanged();
    // The callback getters answer the view's own copies, still owned by it; the setters
    // give the view a copy and the caller keeps its own.
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(const Callback& callback);
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(const Callback& callback);
    // While the click or double-click callback runs: a new handle of the row's entry and
    // the column; null and -1 outside.
    virtual std::unique_ptr<ColumnEntry> clickedEntry() const;
    virtual std::int32_t clickedColumn() const;
    virtual Callback* editCallback() const;
    virtual void setEditCallback(const Callback& callback);
    virtual std::unique_ptr<ColumnEntry> editedEntry() const;
    virtual std::int32_t editedColumn() const;

    // Whether the user may drag rows; the drop only reports, the client moves the rows.
    virtual bool reorderable() const;
    virtual void setReorderable(bool reorderable);
    virtual Callback* potentialReorderCallback() const;
    virtual void setPotentialReorderCallback(const Callback& callback);
    virtual IDs potentialReorderSource() const;
    virtual IDs potentialReorderTarget() const;
    virtual bool potentialReorderGood() const;
    virtual void setPotentialReorderGood(bool good);
    virtual Callback* reorderCallback() const;
    virtual void setReorderCallback(const Callback& callback);
    virtual IDs reorderSource() const;
    virtual IDs reorderTarget() const;

private:
    zel::pui::ColumnView* view() const;
    Entries* list() const;
    void attachEmptyList();
    void releaseEntriesIfLast();
    // The view shows the records of the listed entries, in order (empty entries skipped).
    void showEntries(const Entries& entries);
    // The listed entry with the id of a view row, as a new handle; null when none.
    std::unique_ptr<ColumnEntry> listedEntryOf(const zel::pui::BaseColumnEntryData* row) const;
};

}  // namespace zel::core

// The row model of the column view: the column titles (their count is the view's column
// count), whether a header shows them, the rows in display order and the selected index.
// It knows no native control: the column view derives from it and rebuilds its list in
// invalidate, which every change of the rows here ends with.
//
// Who owns a row record:
// - a record handed to addEntry or insertEntry is the widget's when the call succeeds, and
//   deleted when it is refused (callers whose records belong to public entries test
//   hasEntry first);
// - removeEntry and removeLastEntry hand the record back and never delete it;
// - moveEntry never deletes: the row it takes out goes back, at its new place or, when
//   that place cannot take it, at its old one;
// - setEntries and clearEntries delete the old records only when asked;
// - the destructor deletes the rows while the UI globals' column-entries ownership flag
//   is set (EntryOwnership.h).
#pragma once
#include <cstdint>
#include <string>

#include "core/utils/Vector.h"
#include "zel_pui/Sources/widgets/ColumnEntryData.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

using ColumnRows = utils::Vector<BaseColumnEntryData*>;
using ColumnTitles = utils::Vector<std::string>;

class ColumnEntriesWidget : public virtual Widget {
public:
    // The most-derived class constructs the widget base; one empty title per column.
    ColumnEntriesWidget(std::size_t columnCount, bool headerVisible);
    ~ColumnEntriesWidget() override;

    // -1 here; the view reads its control.
    virtual std::int32_t selectedIndex();
    // Stores a valid index; false for any other.
    virtual bool setSelectedIndex(std::int32_t index);
    // The id of the row at selectedIndex; "" when none or the row is null.
    virtual std::string selectedID();
    // Selects the first row with the id; false when there is none.
    virtual bool setSelectedID(const std::string& id);

    virtual bool hasHeader() const { return headerVisible_; }
    virtual std::size_t columnCount() const { return titles_.size(); }
    // Null when the header is hidden.
    virtual ColumnTitles* columnTitles() { return headerVisible_ ? &titles_ : nullptr; }
    virtual void setColumnTitles(const ColumnTitles& titles) { titles_ = titles; }

    // The widget's own vector, in display order; null slots are skipped everywhere.
    virtual ColumnRows* entries() { return &rows_; }
    virtual bool hasEntry(const std::string& id) { return entryByID(id) != nullptr; }
    // The first row with the id, still owned as before; null when none.
    virtual BaseColumnEntryData* entryByID(const std::string& id);
    // Replaces the rows without a rebuild (the old records deleted when asked).
    virtual void setEntries(const ColumnRows& rows, bool deleteOld);
    // setEntries, then invalidate.
    virtual void setEntriesAndUpdate(const ColumnRows& rows, bool deleteOld);
    virtual void addEntry(BaseColumnEntryData* row);
    virtual BaseColumnEntryData* removeLastEntry();
    // After the first row with `afterID`, or first for "".
    virtual bool insertEntry(BaseColumnEntryData* row, const std::string& afterID);
    virtual BaseColumnEntryData* removeEntry(const std::string& id);
    // Moves the first row with the id after the row with `afterID` (first for ""); true
    // with no change when both ids are equal; false, with no change, when either is missing.
    virtual bool moveEntry(const std::string& id, const std::string& afterID);
    virtual void clearEntries(bool deleteOld);
    // Runs at the start of every rebuild and after a copy filled its rows; nothing here.
    virtual void entriesHook() {}

protected:
    // The position of the first row with the id; -1 when none.
    std::int32_t indexOf(const std::string& id);
    // The position after the row with `afterID` (0 for ""); -1 when there is no such row.
    std::int32_t positionAfter(const std::string& afterID);
    void placeAt(BaseColumnEntryData* row, std::int32_t position);
    BaseColumnEntryData* takeAt(std::int32_t index);
    // Also while the header is hidden.
    const ColumnTitles& allTitles() const { return titles_; }
    std::int32_t storedIndex() const { return selectedIndex_; }
    void storeIndex(std::int32_t index) { selectedIndex_ = index; }

private:
    bool headerVisible_;
    ColumnTitles titles_;
    ColumnRows rows_;
    std::int32_t selectedIndex_ = -1;
};

}  // namespace zel::pui

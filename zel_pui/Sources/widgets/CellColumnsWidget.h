// What the column views, flat and hierarchical, keep beside their records: whether the
// header's widths are locked, and the cell callbacks (click, double click, edit) with the
// record and column of the running one, null and -1 outside it.
#pragma once
#include <cstdint>

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"

namespace zel::pui {

template <class Record>
class CellColumnsWidget {
public:
    virtual ~CellColumnsWidget() = default;

    // The click and double-click callbacks, and the cell of the running one.
    virtual zel::core::Callback* clickCallback() const { return click_.get(); }
    virtual void setClickCallback(zel::core::Callback* callback) { click_.set(callback); }
    virtual zel::core::Callback* doubleClickCallback() const { return doubleClick_.get(); }
    virtual void setDoubleClickCallback(zel::core::Callback* callback) { doubleClick_.set(callback); }
    virtual Record* clickedEntry() const { return clickedEntry_; }
    virtual std::int32_t clickedColumn() const { return clickedColumn_; }
    // The edit callback, and the cell of the running one.
    virtual zel::core::Callback* editCallback() const { return edit_.get(); }
    virtual void setEditCallback(zel::core::Callback* callback) { edit_.set(callback); }
    virtual Record* editedEntry() const { return editedEntry_; }
    virtual std::int32_t editedColumn() const { return editedColumn_; }

    virtual bool columnWidthsLocked() const { return widthsLocked_; }
    virtual void setColumnWidthsLocked(bool locked) { widthsLocked_ = locked; }

    // For the control, and for a pop-up forwarding a clone's cell event: the cell the
    // callbacks read.
    void setClickedCell(Record* record, std::int32_t column) {
        clickedEntry_ = record;
        clickedColumn_ = column;
    }
    void setEditedCell(Record* record, std::int32_t column) {
        editedEntry_ = record;
        editedColumn_ = column;
    }

protected:
    CallbackSlot doubleClick_;
    CallbackSlot click_;
    CallbackSlot edit_;
    Record* clickedEntry_ = nullptr;  // not owned
    Record* editedEntry_ = nullptr;   // not owned
    std::int32_t clickedColumn_ = -1;
    std::int32_t editedColumn_ = -1;

private:
    bool widthsLocked_ = false;
};

}  // namespace zel::pui

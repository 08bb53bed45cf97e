// The Windows column view: a single-selection list of rows shown in columns, with an
// optional header, pictures in cells, in-place editing of text cells, cell click, double
// click and edit callbacks that name the row and column, and reorder drags. It keeps the
// rows, titles, widths and selection itself and mirrors them into a custom-drawn list
// control (WinMfcColumnView), which it creates when placed in a window and rebuilds
// whenever its rows change. The control's messages, row painting and drags are
// WinMfcColumnView's.
#pragma once
#include <windows.h>

#include <vector>

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/ColumnEntriesWidget.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"

namespace zel::pui {

class TextMeasurer;
class Window;
class WinMfcColumnView;

class ColumnView : public ColumnEntriesWidget,
                   public FocusableWidget,
                   public BlurrableWidget,
                   public ReorderableWidget,
                   public ValueChangedWidget,
                   public CustomEventsWidget {
public:
    // A view in the frame (points) with one column per title, no rows and no callbacks.
    ColumnView(const zel::aip::Rect& frame, const std::vector<std::string>& titles, bool headerVisible);
    // Clones of every row (owned by the copy), titles, header flag, stored widths and the
    // selection; none of the callbacks, and the widths unlocked.
    static ColumnView* ColumnViewCopy(const ColumnView& other);
    ~ColumnView() override;

    Widget* clone() const override { return cloneView(); }
    virtual ColumnView* cloneView() const { return ColumnViewCopy(*this); }

    // The control's first selected item (on the thread that made it); else the stored index.
    std::int32_t selectedIndex() override;
    // Clears the selection, then selects the row without a value-changed event.
    bool setSelectedIndex(std::int32_t index) override;
    bool setSelectedID(const std::string& id) override;
    // No row selected, without a value-changed event.
    virtual void clearSelection();

    // Points: the control's widths while it and its header exist, else the stored ones.
    virtual std::vector<double> columnWidths();
    // Stored; applied to the columns the control has (a negative width by its size).
    virtual void setColumnWidths(const std::vector<double>& widths);
    virtual bool columnWidthsLocked() const { return widthsLocked_; }
    virtual void setColumnWidthsLocked(bool locked) { widthsLocked_ = locked; }

    virtual zel::core::Callback* clickCallback() const { return click_.get(); }
    virtual void setClickCallback(zel::core::Callback* callback) { click_.set(callback); }
    virtual zel::core::Callback* doubleClickCallback() const { return doubleClick_.get(); }
    virtual void setDoubleClickCallback(zel::core::Callback* callback) { doubleClick_.set(callback); }
    virtual zel::core::Callback* editCallback() const { return edit_.get(); }
    virtual void setEditCallback(zel::core::Callback* callback) { edit_.set(callback); }
    // The row and column of the running click or double-click callback; null and -1 outside.
    virtual BaseColumnEntryData* clickedEntry() const { return eventRow_; }
    virtual std::int32_t clickedColumn() const { return eventColumn_; }
    // The row and column of the running edit callback; null and -1 outside.
    virtual BaseColumnEntryData* editedEntry() const { return editedRow_; }
    virtual std::int32_t editedColumn() const { return editedColumn_; }

    // Always "": a view has no text of its own.
    std::string text() override { return std::string(); }
    // Deletes every item and the columns after the first and makes them again.
    void invalidate() override;
    // Follows the host theme: the background colour again.
    void refresh() override;
    void attachToWindow(Window* window) override;

    // For the control: runs a cell callback with the row and column set, recorded as the
    // running cell event (the edit callback as the running edit) inside a host context.
    void runClick(BaseColumnEntryData* row, std::int32_t column);
    void runDoubleClick(BaseColumnEntryData* row, std::int32_t column);
    void runEdit(BaseColumnEntryData* row, std::int32_t column);
    // For a pop-up forwarding a clone's cell event: the records its callbacks read.
    void setClickedCell(BaseColumnEntryData* row, std::int32_t column) {
        eventRow_ = row;
        eventColumn_ = column;
    }
    void setEditedCell(BaseColumnEntryData* row, std::int32_t column) {
        editedRow_ = row;
        editedColumn_ = column;
    }
    // The background of unselected rows for the window's context.
    COLORREF backgroundColor() const;

private:
    struct CopyTag {};
    ColumnView(const ColumnView& other, CopyTag);

    WinMfcColumnView* control() const;
    // The width of a column without a stored one: 1.25 times its widest text, title included.
    double measuredWidth(std::size_t column, TextMeasurer& measurer);
    void insertColumn(std::size_t column, double points);
    void insertRows();
    void runCellCallback(zel::core::Callback* callback, BaseColumnEntryData*& row, std::int32_t& column,
                         BaseColumnEntryData* value, std::int32_t columnValue, bool edit);

    bool widthsLocked_ = false;
    CallbackSlot doubleClick_;
    CallbackSlot click_;
    CallbackSlot edit_;
    BaseColumnEntryData* eventRow_ = nullptr;   // not owned
    BaseColumnEntryData* editedRow_ = nullptr;  // not owned
    std::int32_t eventColumn_ = -1;
    std::int32_t editedColumn_ = -1;
    std::vector<double> widths_;
};

}  // namespace zel::pui

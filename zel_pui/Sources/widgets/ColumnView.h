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
#include "zel_pui/Sources/widgets/CellColumnsWidget.h"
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
                   public CustomEventsWidget,
                   public CellColumnsWidget<BaseColumnEntryData> {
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

    std::vector<double> widths_;
};

}  // namespace zel::pui

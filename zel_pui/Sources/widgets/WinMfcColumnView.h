// The native control of the column view: a report-view list control whose rows are painted
// entirely by the view (cell texts and pictures, selection colours, the insertion line of a
// reorder drag) in the custom-draw notifications, and whose mouse handling implements the
// view's cell click, double click, in-place edit and reorder drag.
//
// A press is not passed on: the list neither selects nor focuses on it; a release on a row
// selects it. The control arms its own drag detection on a press on a row and begins the
// reorder drag once the pointer moves past the system's drag distance with the button held.
// The edited cell is fixed when the edit starts and kept with the editor: presses during the
// edit (they are consumed, so the edit stays open) do not move the edit to another cell.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/ListRowPainting.h"

namespace zel::pui {

class BaseColumnEntryData;
class ColumnView;

// The list's header, subclassed so that a view with locked widths refuses the resizing.
class __WinMfcCVHeader : public ContainedWindowProc<CHeaderCtrl> {
public:
    explicit __WinMfcCVHeader(ColumnView* view) : view_(view) {}
    void forgetView() { view_ = nullptr; }

protected:
    void onBeginTrack(NMHDR* header, LRESULT* result);
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool locked() const;

    ColumnView* view_;  // not owned
};

// The list's label editor, subclassed to stay over the edited cell: whenever the list places
// it, its left edge becomes the cell's. It remembers which cell it edits.
class __WinMfcCVEdit : public ContainedWindowProc<CEdit> {
public:
    __WinMfcCVEdit(int x, std::int32_t row, std::int32_t column) : x_(x), row_(row), column_(column) {}
    int x() const { return x_; }
    std::int32_t row() const { return row_; }
    std::int32_t column() const { return column_; }

protected:
    LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int x_;  // pixels in the list's client area
    std::int32_t row_;
    std::int32_t column_;
};

class WinMfcColumnView : public ContainedWindowProc<CListCtrl> {
public:
    explicit WinMfcColumnView(ColumnView* view) : view_(view) {}
    ~WinMfcColumnView() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    // The subclassed header, or the list's own header control when none was made.
    virtual CHeaderCtrl* headerControl() const;

    // The view is going: from now on every handler only does the default processing.
    void forgetView();

    // The column of the cell under a client point of the row, -1 in the gaps and outside.
    std::int32_t cellColumnAt(std::int32_t row, CPoint point) const;
    // The row the dragged row would follow (-1: first), -2 where it cannot go.
    std::int32_t dropPositionAt(CPoint point) const;
    bool dragging() const { return dragging_; }
    std::int32_t dropPosition() const { return dropPosition_; }
    // The edit running now, or null.
    const __WinMfcCVEdit* editor() const { return editor_; }

protected:
    void onCustomDraw(NMHDR* header, LRESULT* result);
    void onItemChanged(NMHDR* header, LRESULT* result);
    void onBeginLabelEdit(NMHDR* header, LRESULT* result);
    void onEndLabelEdit(NMHDR* header, LRESULT* result);
    void onBeginDrag(NMHDR* header, LRESULT* result);
    void onSetFocus(NMHDR* header, LRESULT* result);
    void onKillFocus(NMHDR* header, LRESULT* result);
    void MeasureItem(LPMEASUREITEMSTRUCT measure);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // The row under the point when it is a valid, non-null row; -1 otherwise.
    std::int32_t rowAt(CPoint point) const;
    BaseColumnEntryData* rowRecord(std::int32_t row) const;
    // Paints one row; false when it leaves the row as drawn.
    bool paintRow(NMLVCUSTOMDRAW& draw);
    void paintDropLine(HDC dc, std::int32_t row, const RECT& item, double scale);
    // The selected row and the column widths, read once as a paint pass starts: neither can
    // change while the rows paint, asking the list for the selection at each row scans all
    // its items every time, and the widths take a message per column.
    std::int32_t paintedSelection_ = -1;
    std::vector<double> paintedWidths_;
    PassPictures pictures_;
    // Whether the cell is the one the running edit covers.
    bool editedCell(std::int32_t row, std::int32_t column) const;
    void beginDrag(std::int32_t row, CPoint point);
    bool makeDragImage(std::int32_t row, CPoint point);
    void followDrag(CPoint point);
    void endDrag(CPoint point);
    void dropDraggedRow(CPoint point);

    ColumnView* view_;                         // not owned
    __WinMfcCVHeader* header_ = nullptr;        // owned
    __WinMfcCVEdit* editor_ = nullptr;          // owned; only while an edit runs
    bool editingAllowed_ = false;
    std::int32_t pressRow_ = -1;
    std::int32_t pressColumn_ = -1;
    CImageList* dragImages_ = nullptr;  // owned; one per drag
    bool dragging_ = false;
    std::int32_t dragSource_ = -1;
    std::int32_t dropPosition_ = -2;
    // The press that may become a drag: its row (-1 when none) and client point.
    std::int32_t armedRow_ = -1;
    CPoint armedPoint_;
};

}  // namespace zel::pui

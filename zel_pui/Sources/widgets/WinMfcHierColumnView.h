// The native control of the hierarchical column view: a tree control whose rows are
// painted by the view as cells under a header of its own (a sibling window above the
// tree), with in-place editing of text cells, cell clicks and double clicks, expansion
// tracking and reorder drags.
//
// A press is not passed to the tree: it reports the cell click and arms the reorder drag;
// the release, the moves and the drag are WinMfcTreeControl's (a release left of the
// expand column, 14 points, also opens or closes the row). The cell being edited is fixed
// when the edit starts; presses during the edit do not change it.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zel_pui/Sources/widgets/ListRowPainting.h"
#include "zel_pui/Sources/widgets/WinMfcTreeControl.h"

namespace zel::pui {

class BaseTreeColumnEntryData;
class HierColumnView;
class WinMfcHierColumnView;

// The header above the tree: it refuses width changes while the view's widths are locked
// and repaints the tree when a width changed.
class __WinMfcHCVHeader : public ContainedWindowProc<CHeaderCtrl> {
public:
    explicit __WinMfcHCVHeader(WinMfcHierColumnView* tree) : tree_(tree) {}

protected:
    BOOL OnBeginTrack(NMHDR* header, LRESULT* result);
    BOOL OnItemChanged(NMHDR* header, LRESULT* result);
    void OnLButtonDblClk(UINT flags, CPoint point);
    LRESULT OnSetCursor(WPARAM wp, LPARAM lp);

    DECLARE_MESSAGE_MAP()

private:
    bool locked() const;

    WinMfcHierColumnView* tree_;  // not owned
};

// The tree's label editor while a cell is edited: it keeps the editor at the cell's left
// edge whatever the tree does, and holds the cell it edits.
class __WinMfcHCVEdit : public ContainedWindowProc<CEdit> {
public:
    __WinMfcHCVEdit(int x, BaseTreeColumnEntryData* record, std::int32_t column)
        : x_(x), record_(record), column_(column) {}

    BaseTreeColumnEntryData* record() const { return record_; }
    std::int32_t column() const { return column_; }

protected:
    LRESULT OnWindowPosChanging(WPARAM wp, LPARAM lp);

    DECLARE_MESSAGE_MAP()

private:
    int x_;
    BaseTreeColumnEntryData* record_;  // not owned
    std::int32_t column_;
};

class WinMfcHierColumnView
    : public WinMfcTreeControl<WinMfcHierColumnView, BaseTreeColumnEntryData, HierColumnView> {
public:
    WinMfcHierColumnView(HierColumnView* view, int headerHeight)
        : WinMfcTreeControl(view, kToggleZone), headerHeight_(headerHeight) {}
    ~WinMfcHierColumnView() override;

    // The tree first, then its header above it in the same parent (id + 1).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual CHeaderCtrl* header() const { return header_; }

    // The column of the item's cell under a client point, or -1.
    int cellColumnAt(HTREEITEM item, CPoint point) const;
    // The editor of the open cell edit, or null.
    __WinMfcHCVEdit* editor() const { return editor_; }

    // The after path of the place under a client point: after the row under it, or, in
    // the top 7 pixels of a row, after the row above (the first child of the row above
    // when that row is the parent); empty when there is no place.
    IdPath dropTargetPath(int x, int y) const;
    // Only an item whose record is still alive is selected from the stored path.
    bool selectableItem(HTREEITEM item) const { return recordOf(item) != nullptr; }

protected:
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // Points from a row's left edge within which a release also opens or closes it.
    static constexpr double kToggleZone = 14;

    bool paintRow(NMTVCUSTOMDRAW& draw);
    // Lets go of the editor object without destroying its window.
    void dropEditor();
    // Whether the editor is open on this cell.
    bool editing(const BaseTreeColumnEntryData* record, std::int32_t column) const;
    // The editor's x in the tree's client pixels for a cell.
    int editorX(const BaseTreeColumnEntryData& record, std::int32_t column) const;

    // The selected record and the column widths, read once as a paint pass starts: neither
    // can change while the rows paint, finding the record walks the selected path's
    // siblings, and the widths take a header message per column.
    const BaseTreeColumnEntryData* paintedSelection_ = nullptr;
    std::vector<double> paintedWidths_;
    PassPictures pictures_;
    __WinMfcHCVHeader* header_ = nullptr;  // owned
    int headerHeight_;
    __WinMfcHCVEdit* editor_ = nullptr;  // owned; only while a cell is edited
    bool doubleClickRunning_ = false;
    // The cell a double click asked to edit; the editor keeps it once the edit starts.
    BaseTreeColumnEntryData* editEntry_ = nullptr;  // not owned
    std::int32_t editColumn_ = -1;
};

}  // namespace zel::pui

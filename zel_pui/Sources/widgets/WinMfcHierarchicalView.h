// The native control of the tree view: a tree control whose messages and reflected
// notifications become the view's events, and whose rows are painted over the control's
// own drawing (selection in the highlight colour or grey, pictures, the drop line).
//
// A press neither selects nor focuses, and is not passed on: a press on a row's label arms
// the reorder drag; the release, the moves and the drag are WinMfcTreeControl's (a release
// within 12 points of the left edge also opens or closes the row).
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zel_pui/Sources/widgets/ListRowPainting.h"
#include "zel_pui/Sources/widgets/WinMfcTreeControl.h"

namespace zel::pui {

class BaseTreeEntryData;
class HierarchicalView;

class WinMfcHierarchicalView
    : public WinMfcTreeControl<WinMfcHierarchicalView, BaseTreeEntryData, HierarchicalView> {
public:
    explicit WinMfcHierarchicalView(HierarchicalView* view) : WinMfcTreeControl(view, kToggleZone) {}
    ~WinMfcHierarchicalView() override;

    // The after path of the place under a client point: after the row under it, or,
    // in the top 7 pixels of a row, after the row above (the first child of the row
    // above when that row is the parent); empty when there is no place.
    IdPath dropTargetPath(int x, int y) const;
    // Any item with a record pointer, even one whose record has gone, is selected from the
    // stored path.
    bool selectableItem(HTREEITEM item) const;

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
    static constexpr double kToggleZone = 12;

    // Paints one row over the control's drawing; false when it leaves the row as drawn.
    bool paintRow(NMTVCUSTOMDRAW& draw);
    // The record's index path from its parent pointers, as the selection notification stores it.
    std::vector<std::int32_t> indexPathOf(BaseTreeEntryData* record) const;

    bool labelEditAllowed_ = false;
    PassPictures pictures_;
};

}  // namespace zel::pui

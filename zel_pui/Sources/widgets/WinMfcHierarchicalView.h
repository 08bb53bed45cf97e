// The native control of the tree view: a tree control whose messages and reflected
// notifications become the view's events, and whose rows are painted over the control's
// own drawing (selection in the highlight colour or grey, pictures, the drop line).
//
// A press neither selects nor focuses: a release on a row selects it (a release near the
// left edge also opens or closes it). Because the press is not passed on, the control's
// own drag detection never runs; the control arms its own on a press on a row and starts
// the reorder drag once the pointer moves past the system's drag distance with the button
// held.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zel_pui/Sources/widgets/TreeRowDrag.h"

namespace zel::core { class Callback; }

namespace zel::pui {

class BaseTreeEntryData;
class HierarchicalView;

class WinMfcHierarchicalView : public CTreeCtrl {
public:
    using IdPath = std::vector<std::string>;

    explicit WinMfcHierarchicalView(HierarchicalView* view) : view_(view) {}
    ~WinMfcHierarchicalView() override;

    // The view is going: from now on every handler only does the default processing.
    void forgetView() { view_ = nullptr; }
    HierarchicalView* view() const { return view_; }

    // The record the item's data names, when it is still alive; null otherwise.
    BaseTreeEntryData* recordOf(HTREEITEM item) const;

    // The after path of the place under a client point: after the row under it, or,
    // in the top 7 pixels of a row, after the row above (the first child of the row
    // above when that row is the parent); empty when there is no place.
    IdPath dropTargetPath(int x, int y) const;
    // Reports the reorder of the dragged row to the place under the point, when the view
    // still takes it.
    void dropAt(CPoint point);
    bool dragging() const { return drag_.dragging(); }
    const IdPath& dropTarget() const { return drag_.target(); }

protected:
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    void OnSetFocusReflect(NMHDR* header, LRESULT* result);
    void OnKillFocus(NMHDR* header, LRESULT* result);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnMouseMove(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // Paints one row over the control's drawing; false when it leaves the row as drawn.
    bool paintRow(NMTVCUSTOMDRAW& draw);
    void paintPicture(HDC dc, std::uint16_t id, int left, int top);
    void paintDropLine(HDC dc, const BaseTreeEntryData& record, const RECT& label);
    // Whether the drop line belongs on top of this row's record.
    bool dropLineAbove(const BaseTreeEntryData& record) const;
    // The record's index path from its parent pointers, as the selection notification stores it.
    std::vector<std::int32_t> indexPathOf(BaseTreeEntryData* record) const;
    void runCallback(zel::core::Callback* callback);

    HierarchicalView* view_;  // not owned
    bool labelEditAllowed_ = false;
    rowdrag::RowReorder<WinMfcHierarchicalView> drag_;
    // The press that may become a drag: its item and client point.
    HTREEITEM pressItem_ = nullptr;
    CPoint pressPoint_;
};

}  // namespace zel::pui

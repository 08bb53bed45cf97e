// Reordering rows by dragging (WinMfcTreeControl.h and TreeRowDrag.h run the drag): the
// place under the pointer and the drop line. Nothing here moves a record; the client's
// reorder callback does.
#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace zel::pui {

WinMfcHierarchicalView::IdPath WinMfcHierarchicalView::dropTargetPath(int x, int y) const {
    return rowdrag::dropTargetPath(*this, x, y);
}

bool WinMfcHierarchicalView::dropLineAbove(const BaseTreeEntryData& record) const {
    return rowdrag::dropLineAbove(*view_->entries(), record, drag_.target());
}

void WinMfcHierarchicalView::paintDropLine(HDC dc, const BaseTreeEntryData& record, const RECT& label) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const double scale = view_->uiScale(view_->window());
    const double width = view_->frameInWindow(nullptr).size.width;
    const zel::aip::Color colour = app != nullptr ? app->uiThemeColor(10, 70) : zel::aip::Color();
    HPEN pen = CreatePen(PS_SOLID, static_cast<int>(geo::roundHalfAwayFromZero(scale)), colour.asCOLORREF());
    HGDIOBJ previous = SelectObject(dc, pen);
    if (dropLineAbove(record)) {
        MoveToEx(dc, 0, label.top, nullptr);
        LineTo(dc, static_cast<int>(geo::roundHalfAwayFromZero(scale * width)), label.top);
    }
    SelectObject(dc, previous);
    DeleteObject(pen);
}

}  // namespace zel::pui

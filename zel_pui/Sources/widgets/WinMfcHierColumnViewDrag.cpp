// Reordering entries by dragging (WinMfcTreeControl.h and TreeRowDrag.h run the drag): the
// place under the pointer and the drop line.
#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

namespace zel::pui {

WinMfcHierColumnView::IdPath WinMfcHierColumnView::dropTargetPath(int x, int y) const {
    if (view_ == nullptr || view_->window() == nullptr) return {};
    return rowdrag::dropTargetPath(*this, x, y);
}

bool WinMfcHierColumnView::dropLineAbove(const BaseTreeColumnEntryData& record) const {
    return rowdrag::dropLineAbove(*view_->entries(), record, drag_.target());
}

void WinMfcHierColumnView::paintDropLine(HDC dc, const BaseTreeColumnEntryData& record, const RECT& label) {
    if (!dropLineAbove(record)) return;
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const double scale = view_->uiScale(view_->window());
    const double width = view_->frameInWindow(nullptr).size.width;
    const zel::aip::Color colour = app != nullptr ? app->uiThemeColor(10, 70) : zel::aip::Color();
    HPEN pen = CreatePen(PS_SOLID, static_cast<int>(geo::roundHalfAwayFromZero(scale)), colour.asCOLORREF());
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, 0, label.top, nullptr);
    LineTo(dc, static_cast<int>(geo::roundHalfAwayFromZero(scale * width)), label.top);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

}  // namespace zel::pui

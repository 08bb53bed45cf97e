// Reordering rows by dragging: the drag picture, the place under the pointer, the drop
// line and the report on release. Nothing here moves a record; the client's reorder
// callback does.
#include <cstdlib>

#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/RowDragImage.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace zel::pui {

void WinMfcHierarchicalView::OnBeginDrag(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* start = reinterpret_cast<NMTREEVIEWW*>(header);
    beginDrag(start->itemNew.hItem, CPoint(start->ptDrag.x, start->ptDrag.y));
}

void WinMfcHierarchicalView::beginDrag(HTREEITEM item, CPoint point) {
    dragging_ = false;
    if (view_ == nullptr || !view_->reorderable() || view_->entries() == nullptr) return;
    BaseTreeEntryData* record = recordOf(item);
    if (record == nullptr) return;
    dragSource_ = record->idPath();
    if (!makeDragImage(item, point)) return;
    dragging_ = true;
    dropTarget_ = dragSource_;
    ::SetCapture(m_hWnd);
}

bool WinMfcHierarchicalView::makeDragImage(HTREEITEM item, CPoint point) {
    RECT label{};
    GetItemRect(item, &label, TRUE);
    // The view's width in points taken as pixels, as the picture has always been.
    const int width = static_cast<int>(geo::roundHalfAwayFromZero(view_->frame().size.width));
    CImageList* images = beginRowDrag(m_hWnd, label, width, point);
    if (images == nullptr) return false;
    delete dragImages_;
    dragImages_ = images;
    return true;
}

void WinMfcHierarchicalView::followDrag(CPoint point) {
    if (dragImages_ == nullptr) return;
    POINT screenPoint{point.x, point.y};
    ::ClientToScreen(m_hWnd, &screenPoint);
    ImageList_DragMove(screenPoint.x, screenPoint.y);
    if (dragSource_.empty() || view_->entryAt(dragSource_) == nullptr) return;
    dropTarget_.clear();
    const IdPath target = dropTargetPath(point.x, point.y);
    if (target.empty()) {
        ::InvalidateRgn(m_hWnd, nullptr, FALSE);
        return;
    }
    dropTarget_ = target;
    if (view_->potentialReorder(dragSource_, target)) ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

void WinMfcHierarchicalView::endDrag(CPoint point) {
    ReleaseCapture();
    dragging_ = false;
    ImageList_DragLeave(GetDesktopWindow());
    ImageList_EndDrag();
    // Each drag makes its own picture list.
    delete dragImages_;
    dragImages_ = nullptr;
    POINT screenPoint{point.x, point.y};
    ::ClientToScreen(m_hWnd, &screenPoint);
    if (WindowFromPoint(screenPoint) == m_hWnd) dropAt(point);
    ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

WinMfcHierarchicalView::IdPath WinMfcHierarchicalView::dropTargetPath(int x, int y) const {
    return rowdrag::dropTargetPath(*this, x, y);
}

void WinMfcHierarchicalView::dropAt(CPoint point) {
    if (view_ == nullptr || !view_->reorderable() || !view_->potentialReorderGood() || view_->entries() == nullptr ||
        dragSource_.empty()) {
        return;
    }
    BaseTreeEntryData* record = view_->entryAt(dragSource_);
    if (record == nullptr) return;
    const IdPath source = record->idPath();
    const IdPath target = dropTargetPath(point.x, point.y);
    if (!target.empty()) view_->reorder(source, target);
}

bool WinMfcHierarchicalView::dropLineAbove(const BaseTreeEntryData& record) const {
    return rowdrag::dropLineAbove(*view_->entries(), record, dropTarget_);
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

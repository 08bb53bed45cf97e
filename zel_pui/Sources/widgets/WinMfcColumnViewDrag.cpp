// Reordering rows by dragging: the drag picture, the drop position under the pointer, the
// insertion line and the report on release. Nothing here moves a row; the client's reorder
// callback does (with moveEntry, for example).
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/RowDragImage.h"
#include "zel_pui/Sources/widgets/WinMfcColumnView.h"

namespace zel::pui {

namespace {

// Hit tests this far above and below the pointer tell the top of a row from the rest.
constexpr int kRowEdge = 7;

}  // namespace

void WinMfcColumnView::onBeginDrag(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* start = reinterpret_cast<NMLISTVIEW*>(header);
    beginDrag(start->iItem, CPoint(start->ptAction.x, start->ptAction.y));
}

void WinMfcColumnView::beginDrag(std::int32_t row, CPoint point) {
    dragging_ = false;
    if (view_ == nullptr || !view_->reorderable() || view_->entries()->isEmpty() || row < 0 ||
        static_cast<std::uint64_t>(row) >= view_->entries()->size())
        return;
    dragSource_ = row;
    if (rowRecord(row) == nullptr || !makeDragImage(row, point)) return;
    dragging_ = true;
    dropPosition_ = dragSource_;
    ::SetCapture(m_hWnd);
}

bool WinMfcColumnView::makeDragImage(std::int32_t row, CPoint point) {
    RECT item{};
    GetItemRect(row, &item, LVIR_ICON);
    // The view's width in points taken as pixels, as the picture has always been.
    const int width = static_cast<int>(geo::roundHalfAwayFromZero(view_->frame().size.width));
    CImageList* images = beginRowDrag(m_hWnd, item, width, point);
    if (images == nullptr) return false;
    delete dragImages_;
    dragImages_ = images;
    return true;
}

std::int32_t WinMfcColumnView::dropPositionAt(CPoint point) const {
    const int up = HitTest(CPoint(point.x, point.y - kRowEdge));
    const int mid = HitTest(point);
    const int down = HitTest(CPoint(point.x, point.y + kRowEdge));
    if ((up != mid && mid != down) || (up == -1 && mid == -1 && down == -1)) return -2;
    return up;
}

void WinMfcColumnView::followDrag(CPoint point) {
    if (dragImages_ == nullptr) return;
    moveRowDrag(m_hWnd, point);
    BaseColumnEntryData* source = rowRecord(dragSource_);
    if (source == nullptr) return;
    dropPosition_ = -2;
    const std::int32_t d = dropPositionAt(point);
    BaseColumnEntryData* after = rowRecord(d);
    if (d < -1 || (d >= 0 && after == nullptr)) {
        ::InvalidateRgn(m_hWnd, nullptr, FALSE);
        return;
    }
    dropPosition_ = d;
    const ReorderableWidget::Ids target{d == -1 ? std::string() : after->id()};
    if (view_->potentialReorder({source->id()}, target)) ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

void WinMfcColumnView::endDrag(CPoint point) {
    dragging_ = false;
    if (endRowDrag(m_hWnd, dragImages_, point)) dropDraggedRow(point);
    ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

void WinMfcColumnView::dropDraggedRow(CPoint point) {
    if (view_ == nullptr || !view_->reorderable() || !view_->potentialReorderGood() || view_->entries()->isEmpty())
        return;
    BaseColumnEntryData* source = rowRecord(dragSource_);
    if (source == nullptr) return;
    const std::int32_t d = dropPositionAt(point);
    if (d < -1) return;
    BaseColumnEntryData* after = rowRecord(d);
    if (d >= 0 && after == nullptr) return;
    view_->reorder({source->id()}, {d == -1 ? std::string() : after->id()});
}

}  // namespace zel::pui

// Reordering rows by dragging: the drag picture, the place under the pointer, the drop
// line and the report on release. Nothing here moves a record; the client's reorder
// callback does.
#include <cstdlib>

#include "aip/Illustrator.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/RowDragImage.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace zel::pui {

namespace {

// Hit tests this far above and below the pointer tell the top of a row from the rest.
constexpr int kRowEdge = 7;

// Whether a sibling with `previousId` is directly followed by one with `id`.
bool followsSibling(const TreeEntryRecords& siblings, const std::string& previousId, const std::string& id) {
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
        if (siblings[i] == nullptr || siblings[i + 1] == nullptr) continue;
        if (siblings[i + 1]->id() == id && siblings[i]->id() == previousId) return true;
    }
    return false;
}

}  // namespace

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
    moveRowDrag(m_hWnd, point);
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
    dragging_ = false;
    if (endRowDrag(m_hWnd, dragImages_, point)) dropAt(point);
    ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

WinMfcHierarchicalView::IdPath WinMfcHierarchicalView::dropTargetPath(int x, int y) const {
    const HTREEITEM above = HitTest(CPoint(x, y - kRowEdge));
    const HTREEITEM at = HitTest(CPoint(x, y));
    const HTREEITEM below = HitTest(CPoint(x, y + kRowEdge));
    if (above == nullptr && at == nullptr && below == nullptr) return {};
    const BaseTreeEntryData* aboveRecord = recordOf(above);
    const BaseTreeEntryData* atRecord = recordOf(at);
    IdPath abovePath = aboveRecord != nullptr ? aboveRecord->idPath() : IdPath();
    const IdPath atPath = atRecord != nullptr ? atRecord->idPath() : IdPath();
    // Lower part of a row: after that row.
    if (above == at) return abovePath;
    // Top of a row, or just below the last one: after the row above, or first under it
    // when the row above is the parent of the row under the point.
    if (at == below) {
        if (abovePath.size() + 1 == atPath.size()) abovePath.emplace_back();
        return abovePath;
    }
    return {};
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
    const IdPath& place = dropTarget_;
    const std::size_t n = place.size();
    const IdPath parentPath(place.begin(), place.end() - 1);
    const BaseTreeEntryData* parent = record.parent();
    if (place.back().empty()) {
        if (n == 1) {
            const TreeEntryRecords& roots = *view_->entries();
            return !roots.isEmpty() && roots[0] != nullptr && roots[0]->id() == record.id();
        }
        return parent != nullptr && parent->idPath() == parentPath && !parent->children.isEmpty() &&
               parent->children[0] != nullptr && parent->children[0]->id() == record.id();
    }
    if (record.idPath().size() != n) return false;
    if (n == 1) return followsSibling(*view_->entries(), place[0], record.id());
    return parent != nullptr && parent->idPath() == parentPath &&
           followsSibling(parent->children, place.back(), record.id());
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

// What the reorder drags of both tree controls (the tree view's and the hierarchical
// column view's) share: the drag itself (picture, dragged path, the place under the
// pointer, the report on release), the place under a point and the row that carries the
// drop line. The controls pass themselves; each has `view()` (its view, or null once the
// view has gone), `recordOf` (the live record of an item, or null) and the tree control's
// `HitTest` and `GetItemRect`. Nothing here moves a record; the client's reorder callback does.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/geo/math/Numeric.h"
#include "core/utils/Vector.h"
#include "zel_pui/Sources/widgets/RowDragImage.h"

namespace zel::pui::rowdrag {

using IdPath = std::vector<std::string>;

// Hit tests this far above and below the pointer tell the top of a row from the rest.
constexpr int kRowEdge = 7;

// The after path of the place under a client point: after the row under it, or, in the
// top 7 pixels of a row, after the row above (the first child of the row above when that
// row is the parent); empty when there is no place.
template <class Control>
IdPath dropTargetPath(const Control& tree, int x, int y) {
    const HTREEITEM above = tree.HitTest(CPoint(x, y - kRowEdge));
    const HTREEITEM at = tree.HitTest(CPoint(x, y));
    const HTREEITEM below = tree.HitTest(CPoint(x, y + kRowEdge));
    if (above == nullptr && at == nullptr && below == nullptr) return {};
    const auto* aboveRecord = tree.recordOf(above);
    const auto* atRecord = tree.recordOf(at);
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

// Whether a sibling with `previousId` is directly followed by one with `id`.
template <class Record>
bool followsSibling(const utils::Vector<Record*>& siblings, const std::string& previousId, const std::string& id) {
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
        if (siblings[i] == nullptr || siblings[i + 1] == nullptr) continue;
        if (siblings[i + 1]->id() == id && siblings[i]->id() == previousId) return true;
    }
    return false;
}

// Whether the drop line of the place belongs on top of this record's row.
template <class Record>
bool dropLineAbove(const utils::Vector<Record*>& roots, const Record& record, const IdPath& place) {
    const std::size_t n = place.size();
    const IdPath parentPath(place.begin(), place.end() - 1);
    const Record* parent = record.parent();
    if (place.back().empty()) {
        if (n == 1) return !roots.isEmpty() && roots[0] != nullptr && roots[0]->id() == record.id();
        return parent != nullptr && parent->idPath() == parentPath && !parent->children.isEmpty() &&
               parent->children[0] != nullptr && parent->children[0]->id() == record.id();
    }
    if (record.idPath().size() != n) return false;
    if (n == 1) return followsSibling(roots, place[0], record.id());
    return parent != nullptr && parent->idPath() == parentPath &&
           followsSibling(parent->children, place.back(), record.id());
}

// One control's reorder drag: started from an armed press, followed on each move, ended
// by the release.
template <class Control>
class RowReorder {
public:
    RowReorder() = default;
    ~RowReorder() { delete images_; }
    RowReorder(const RowReorder&) = delete;
    RowReorder& operator=(const RowReorder&) = delete;

    bool dragging() const { return dragging_; }
    // The place under the pointer; shown only while dragging.
    const IdPath& target() const { return target_; }

    // A press on the item (null: on no row that may be dragged) at a client point. The
    // controls do not pass presses on, so the tree's own drag detection never runs.
    void arm(HTREEITEM item, CPoint point) {
        pressItem_ = item;
        pressPoint_ = point;
    }
    void disarm() { pressItem_ = nullptr; }

    // A move: once the pointer is past the system's drag distance from the armed press
    // with the left button held, the drag begins from the press; while dragging, the
    // picture follows.
    void move(Control& tree, UINT flags, CPoint point) {
        if (pressItem_ != nullptr && (flags & MK_LBUTTON) != 0 && !dragging_ &&
            (std::abs(point.x - pressPoint_.x) > GetSystemMetrics(SM_CXDRAG) ||
             std::abs(point.y - pressPoint_.y) > GetSystemMetrics(SM_CYDRAG))) {
            const HTREEITEM item = pressItem_;
            pressItem_ = nullptr;
            begin(tree, item, pressPoint_);
        }
        if (dragging_) follow(tree, point);
    }

    // Only for a reorderable view and an item with a record: the row's picture follows the
    // pointer from now on and the control takes the capture.
    void begin(Control& tree, HTREEITEM item, CPoint point) {
        dragging_ = false;
        auto* view = tree.view();
        if (view == nullptr || !view->reorderable() || view->entries() == nullptr) return;
        const auto* record = tree.recordOf(item);
        if (record == nullptr) return;
        source_ = record->idPath();
        RECT row{};
        tree.GetItemRect(item, &row, TRUE);
        // The view's width in points taken as pixels, as the picture has always been.
        const int width = static_cast<int>(geo::roundHalfAwayFromZero(view->frame().size.width));
        CImageList* images = beginRowDrag(tree.GetSafeHwnd(), row, width, point);
        if (images == nullptr) return;
        delete images_;
        images_ = images;
        dragging_ = true;
        target_ = source_;
        ::SetCapture(tree.GetSafeHwnd());
    }

    // Moves the picture and reports a new place under the pointer to the view.
    void follow(Control& tree, CPoint point) {
        auto* view = tree.view();
        if (images_ == nullptr || view == nullptr) return;
        const HWND hwnd = tree.GetSafeHwnd();
        POINT screenPoint{point.x, point.y};
        ::ClientToScreen(hwnd, &screenPoint);
        ImageList_DragMove(screenPoint.x, screenPoint.y);
        if (source_.empty() || view->entryAt(source_) == nullptr) return;
        target_.clear();
        const IdPath target = tree.dropTargetPath(point.x, point.y);
        if (target.empty()) {
            ::InvalidateRgn(hwnd, nullptr, FALSE);
            return;
        }
        target_ = target;
        if (view->potentialReorder(source_, target)) ::InvalidateRgn(hwnd, nullptr, FALSE);
    }

    // The release: the drag ends, and a release over the control reports the reorder.
    void end(Control& tree, CPoint point) {
        const HWND hwnd = tree.GetSafeHwnd();
        ReleaseCapture();
        dragging_ = false;
        ImageList_DragLeave(GetDesktopWindow());
        ImageList_EndDrag();
        // Each drag makes its own picture list.
        delete images_;
        images_ = nullptr;
        POINT screenPoint{point.x, point.y};
        ::ClientToScreen(hwnd, &screenPoint);
        if (WindowFromPoint(screenPoint) == hwnd) dropAt(tree, point);
        ::InvalidateRgn(hwnd, nullptr, FALSE);
    }

    // Reports the reorder of the dragged row to the place under the point, when the view
    // still takes it.
    void dropAt(Control& tree, CPoint point) {
        auto* view = tree.view();
        if (view == nullptr || !view->reorderable() || !view->potentialReorderGood() || view->entries() == nullptr ||
            source_.empty())
            return;
        const auto* record = view->entryAt(source_);
        if (record == nullptr) return;
        const IdPath target = tree.dropTargetPath(point.x, point.y);
        if (!target.empty()) view->reorder(record->idPath(), target);
    }

private:
    CImageList* images_ = nullptr;  // owned; one per drag
    bool dragging_ = false;
    // The armed press: its item and client point.
    HTREEITEM pressItem_ = nullptr;
    CPoint pressPoint_;
    IdPath source_;
    IdPath target_;
};

}  // namespace zel::pui::rowdrag

// What the tree view's control and the hierarchical column view's do alike: the live
// record of an item, the item at an index path, focus and expansion reports, the start and
// the drop of the reorder drag, and the mouse apart from the left press and double click.
//
// A release on a row selects it and focuses the view; one within the toggle zone at the
// row's left also opens or closes it. Right presses and releases reach the view's mouse
// mix-in. A move is tracked for the view's tooltip and mouse callbacks, and runs the
// reorder drag that the concrete control's left press armed.
//
// `Control` is the concrete control: it has `view()` (its view, or null once the view has
// gone) and what TreeRowDrag.h asks of it. `Record` is the class of its view's records.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

// The UI globals while the plug-in's globals stand; null otherwise.
inline PluginGlobals* treeControlGlobals() {
    return zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr;
}

template <class Control, class Record>
class WinMfcTreeControl : public CTreeCtrl {
public:
    using IdPath = rowdrag::IdPath;

    // The record the item's data names, when it is still alive; null otherwise.
    Record* recordOf(HTREEITEM item) const {
        if (item == nullptr) return nullptr;
        TVITEMW data{};
        data.mask = TVIF_PARAM | TVIF_HANDLE;
        data.hItem = item;
        if (!GetItem(&data)) return nullptr;
        // A record freed by its last public entry, or taken out and freed by the caller,
        // may still be named by an item until the next rebuild.
        auto* record = reinterpret_cast<Record*>(data.lParam);
        return isLiveTreeRecord(record) ? record : nullptr;
    }

    // The item at an index path, the items being in the order of the records; null when
    // the path leads past the items.
    HTREEITEM itemAt(const std::vector<std::int32_t>& path) const {
        HTREEITEM item = nullptr;
        for (std::size_t level = 0; level < path.size(); ++level) {
            item = level == 0 ? GetRootItem() : GetChildItem(item);
            for (std::int32_t step = 0; item != nullptr && step < path[level]; ++step) item = GetNextSiblingItem(item);
            if (item == nullptr) return nullptr;
        }
        return item;
    }

    bool dragging() const { return drag_.dragging(); }
    const IdPath& dropTarget() const { return drag_.target(); }
    // Reports the reorder of the dragged row to the place under the point, when the view
    // still takes it.
    void dropAt(CPoint point) { drag_.dropAt(control(), point); }

protected:
    // `toggleZone`: the points from a row's left edge within which a release also opens
    // or closes it.
    explicit WinMfcTreeControl(double toggleZone) : toggleZone_(toggleZone) {}

    // Runs a view callback as an event of the view, in the host's application context.
    void runCallback(zel::core::Callback* callback) {
        Widget::EventScope scope(liveView());
        zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
        if (app != nullptr) app->pushAppContext();
        callback->execute();
        if (app != nullptr) app->popAppContext();
    }

    void OnItemExpanded(NMHDR* header, LRESULT* result) {
        *result = 0;
        PluginGlobals* globals = treeControlGlobals();
        auto* view = liveView();
        if (view == nullptr || globals == nullptr) return;
        const auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
        Record* record = recordOf(change->itemNew.hItem);
        if (record == nullptr) return;
        record->setExpanded(change->action == TVE_EXPAND);
        zel::core::Callback* callback = view->expandCallback();
        if (callback == nullptr || globals->suppressTreeExpand) return;
        globals->lastExpanded = view;
        Widget::EventScope scope(view);
        view->setExpandedEntry(record);
        runCallback(callback);
        view->setExpandedEntry(nullptr);
    }

    void OnBeginDrag(NMHDR* header, LRESULT* result) {
        *result = 0;
        const auto* start = reinterpret_cast<NMTREEVIEWW*>(header);
        drag_.begin(control(), start->itemNew.hItem, CPoint(start->ptDrag.x, start->ptDrag.y));
    }

    void OnSetFocusReflect(NMHDR*, LRESULT* result) {
        *result = 0;
        if (auto* view = liveView()) view->focused();
    }

    void OnKillFocus(NMHDR*, LRESULT* result) {
        *result = 0;
        if (auto* view = liveView()) view->blurred();
    }

    void OnLButtonUp(UINT flags, CPoint point) {
        auto* view = liveView();
        if (view == nullptr || view->window() == nullptr) {
            Default();
            return;
        }
        drag_.disarm();
        view->mouseUp(mouseModifiers(flags));
        Default();
        if (HTREEITEM item = HitTest(point)) {
            SelectItem(item);
            // The selection's callback may have taken the view away, or rebuilt every item
            // (a clone in a pop-up re-syncs after a forwarded selection): both are looked
            // up again.
            if ((view = liveView()) == nullptr) return;
            view->focus();
            if (point.x < toggleZone_ * view->uiScale(view->window())) {
                if (HTREEITEM current = HitTest(point)) Expand(current, TVE_TOGGLE);
            }
        }
        if (drag_.dragging()) drag_.end(control(), point);
    }

    void OnMouseMove(UINT flags, CPoint point) {
        auto* view = liveView();
        if (view == nullptr || view->window() == nullptr || !trackMouseMove(*view, *view, m_hWnd, flags, point)) {
            Default();
            return;
        }
        Default();
        drag_.move(control(), flags, point);
    }

    void OnMouseLeave() {
        if (auto* view = liveView()) trackMouseLeave(*view, *view);
        Default();
    }

    void OnRButtonDown(UINT flags, CPoint point) {
        if (auto* view = liveView()) view->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
        Default();
    }

    void OnRButtonUp(UINT flags, CPoint) {
        if (auto* view = liveView()) view->mouseUp(mouseModifiers(flags));
        Default();
    }

    Control& control() { return static_cast<Control&>(*this); }

    rowdrag::RowReorder<Control> drag_;

private:
    // The concrete control's view, or null once the view has gone.
    auto* liveView() const { return static_cast<const Control&>(*this).view(); }

    double toggleZone_;
};

}  // namespace zel::pui

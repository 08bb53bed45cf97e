// What the tree view's control and the hierarchical column view's do alike: the view they
// serve, the live record of an item, the item at an index path, quiet selection and
// rebuilds, focus and expansion reports, the start and the drop of the reorder drag and its
// drop line, the mouse apart from the left press and double click, and the message map.
//
// A release on a row selects it and focuses the view; one within the toggle zone at the
// row's left also opens or closes it. Right presses and releases reach the view's mouse
// mix-in. A move is tracked for the view's tooltip and mouse callbacks, and runs the
// reorder drag that the concrete control's left press armed.
//
// `Control` is the concrete control: it has what TreeRowDrag.h asks of it apart from
// `view()`, and `selectableItem` (whether an item may be selected from the stored path).
// `Record` is the class of its view's records, `View` the class of its view.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "aip/AppContextScope.h"
#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/TreeRowDrag.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

// The UI globals while the plug-in's globals stand; null otherwise.
inline PluginGlobals* treeControlGlobals() {
    return zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr;
}

// The message map of a concrete tree control: its own handlers (custom draw, selection,
// label edits, left press and double click) and the shared ones below.
#define ZEL_TREE_CONTROL_MESSAGE_MAP(Control)                               \
    BEGIN_MESSAGE_MAP(Control, CTreeCtrl)                                   \
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, Control::OnCustomDraw)                 \
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDA, Control::OnItemExpanded)           \
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDW, Control::OnItemExpanded)           \
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, Control::OnSelChanged)               \
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, Control::OnSelChanged)               \
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITW, Control::OnBeginLabelEdit)       \
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDITW, Control::OnEndLabelEdit)           \
    ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, Control::OnBeginDrag)                 \
    ON_NOTIFY_REFLECT(NM_SETFOCUS, Control::OnSetFocusReflect)              \
    ON_NOTIFY_REFLECT(NM_KILLFOCUS, Control::OnKillFocus)                   \
    ON_WM_LBUTTONDBLCLK()                                                   \
    ON_WM_LBUTTONDOWN()                                                     \
    ON_WM_LBUTTONUP()                                                       \
    ON_WM_MOUSELEAVE()                                                      \
    ON_WM_MOUSEMOVE()                                                       \
    ON_WM_RBUTTONDOWN()                                                     \
    ON_WM_RBUTTONUP()                                                       \
    END_MESSAGE_MAP()

template <class Control, class Record, class View>
class WinMfcTreeControl : public ContainedWindowProc<CTreeCtrl> {
public:
    using IdPath = rowdrag::IdPath;

    // The view is going: from now on every handler only does the default processing.
    void forgetView() { view_ = nullptr; }
    View* view() const { return view_; }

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

    // Selects the item, or no item for null, without a value-changed event; false, with
    // nothing done, once the plug-in's globals are gone.
    bool selectQuietly(HTREEITEM item) {
        PluginGlobals* globals = treeControlGlobals();
        if (globals == nullptr) return false;
        FlagRaise quiet(globals->suppressValueChange);
        SelectItem(item);
        return true;
    }

    // Selects the item at the index path without a value-changed event; false when the
    // path leads to no item the concrete control lets be selected.
    bool selectQuietlyAt(const std::vector<std::int32_t>& path) {
        const HTREEITEM item = itemAt(path);
        return item != nullptr && control().selectableItem(item) && selectQuietly(item);
    }

    // Runs `rebuild`, which deletes and inserts every item again, without value-changed
    // events and keeping the scroll position; nothing once the plug-in's globals are gone.
    template <class Rebuild>
    void rebuildQuietly(Rebuild rebuild) {
        PluginGlobals* globals = treeControlGlobals();
        if (globals == nullptr) return;
        const HWND hwnd = GetSafeHwnd();
        const int scrolled = ::GetScrollPos(hwnd, SB_VERT);
        {
            FlagRaise quiet(globals->suppressValueChange);
            rebuild();
        }
        ::SetScrollPos(hwnd, SB_VERT, scrolled, TRUE);
    }

    bool dragging() const { return drag_.dragging(); }
    const IdPath& dropTarget() const { return drag_.target(); }
    // Reports the reorder of the dragged row to the place under the point, when the view
    // still takes it.
    void dropAt(CPoint point) { drag_.dropAt(control(), point); }

protected:
    // `toggleZone`: the points from a row's left edge within which a release also opens
    // or closes it.
    WinMfcTreeControl(View* view, double toggleZone) : view_(view), toggleZone_(toggleZone) {}

    // During a drag: the drop line across the view on top of the record's row, when the
    // place under the pointer puts it there.
    void paintDropLine(HDC dc, const Record& record, const RECT& label) {
        if (!rowdrag::dropLineAbove(*view_->entries(), record, drag_.target())) return;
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

    // Runs a view callback as an event of the view, in the host's application context.
    void runCallback(zel::core::Callback* callback) {
        Widget::EventScope scope(view_);
        const zel::aip::AppContextScope context;
        callback->execute();
    }

    void OnItemExpanded(NMHDR* header, LRESULT* result) {
        *result = 0;
        PluginGlobals* globals = treeControlGlobals();
        auto* view = view_;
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
        if (view_ != nullptr) view_->focused();
    }

    void OnKillFocus(NMHDR*, LRESULT* result) {
        *result = 0;
        if (view_ != nullptr) view_->blurred();
    }

    void OnLButtonUp(UINT flags, CPoint point) {
        auto* view = view_;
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
            if ((view = view_) == nullptr) return;
            view->focus();
            if (point.x < toggleZone_ * view->uiScale(view->window())) {
                if (HTREEITEM current = HitTest(point)) Expand(current, TVE_TOGGLE);
            }
        }
        if (drag_.dragging()) drag_.end(control(), point);
    }

    void OnMouseMove(UINT flags, CPoint point) {
        auto* view = view_;
        if (view == nullptr || view->window() == nullptr || !trackMouseMove(*view, *view, m_hWnd, flags, point)) {
            Default();
            return;
        }
        Default();
        drag_.move(control(), flags, point);
    }

    void OnMouseLeave() {
        if (view_ != nullptr) trackMouseLeave(*view_, *view_);
        Default();
    }

    void OnRButtonDown(UINT flags, CPoint point) {
        if (view_ != nullptr) view_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
        Default();
    }

    void OnRButtonUp(UINT flags, CPoint) {
        if (view_ != nullptr) view_->mouseUp(mouseModifiers(flags));
        Default();
    }

    Control& control() { return static_cast<Control&>(*this); }

    View* view_;  // not owned
    rowdrag::RowReorder<Control> drag_;

private:
    double toggleZone_;
};

}  // namespace zel::pui

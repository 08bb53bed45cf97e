#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

#include <cstdlib>

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/text/HostText.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

namespace {

PluginGlobals* controlGlobals() {
    return zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(WinMfcHierarchicalView, CTreeCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, WinMfcHierarchicalView::OnCustomDraw)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDA, WinMfcHierarchicalView::OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDW, WinMfcHierarchicalView::OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, WinMfcHierarchicalView::OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, WinMfcHierarchicalView::OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITW, WinMfcHierarchicalView::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDITW, WinMfcHierarchicalView::OnEndLabelEdit)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, WinMfcHierarchicalView::OnBeginDrag)
    ON_NOTIFY_REFLECT(NM_SETFOCUS, WinMfcHierarchicalView::OnSetFocusReflect)
    ON_NOTIFY_REFLECT(NM_KILLFOCUS, WinMfcHierarchicalView::OnKillFocus)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

WinMfcHierarchicalView::~WinMfcHierarchicalView() = default;

BaseTreeEntryData* WinMfcHierarchicalView::recordOf(HTREEITEM item) const {
    if (item == nullptr) return nullptr;
    TVITEMW data{};
    data.mask = TVIF_PARAM | TVIF_HANDLE;
    data.hItem = item;
    if (!GetItem(&data)) return nullptr;
    // A record deleted by its last public entry may still be named by an item until the
    // next rebuild.
    auto* record = reinterpret_cast<BaseTreeEntryData*>(data.lParam);
    return isLiveTreeRecord(record) ? record : nullptr;
}

std::vector<std::int32_t> WinMfcHierarchicalView::indexPathOf(BaseTreeEntryData* record) const {
    std::vector<std::int32_t> path;
    auto addPosition = [&path](const TreeEntryRecords& list, const BaseTreeEntryData* wanted) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == wanted) {
                path.insert(path.begin(), static_cast<std::int32_t>(i));
                return;
            }
        }
    };
    BaseTreeEntryData* current = record;
    while (current->parent() != nullptr) {
        addPosition(current->parent()->children, current);
        current = current->parent();
    }
    addPosition(*view_->entries(), current);
    return path;
}

void WinMfcHierarchicalView::runCallback(zel::core::Callback* callback) {
    Widget::EventScope scope(view_);
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    if (app != nullptr) app->pushAppContext();
    callback->execute();
    if (app != nullptr) app->popAppContext();
}

void WinMfcHierarchicalView::OnSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = controlGlobals();
    if (view_ == nullptr || globals == nullptr) return;
    const auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
    // The rebuild that follows every model edit deletes the items under the selection; the
    // path the user chose stays stored and painted, to be found again in the new items.
    if (!view_->rebuilding()) {
        BaseTreeEntryData* record = recordOf(change->itemNew.hItem);
        view_->storeSelectedIndexPath(record != nullptr ? indexPathOf(record) : TreeIndexPath{});
    }
    if (!globals->suppressValueChange) view_->valueChanged();
}

void WinMfcHierarchicalView::OnItemExpanded(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = controlGlobals();
    if (view_ == nullptr || globals == nullptr) return;
    const auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
    BaseTreeEntryData* record = recordOf(change->itemNew.hItem);
    if (record == nullptr) return;
    record->setExpanded(change->action == TVE_EXPAND);
    zel::core::Callback* callback = view_->expandCallback();
    if (callback == nullptr || globals->suppressTreeExpand) return;
    globals->lastExpanded = view_;
    Widget::EventScope scope(view_);
    view_->setExpandedEntry(record);
    runCallback(callback);
    view_->setExpandedEntry(nullptr);
}

void WinMfcHierarchicalView::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!labelEditAllowed_) {
        *result = 1;
        return;
    }
    if (view_ == nullptr || controlGlobals() == nullptr || view_->entries() == nullptr) return;
    const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    BaseTreeEntryData* record = recordOf(info->item.hItem);
    if (record != nullptr && !record->editable()) *result = 1;
}

void WinMfcHierarchicalView::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = controlGlobals();
    const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    if (view_ == nullptr || globals == nullptr || view_->entries() == nullptr || info->item.pszText == nullptr) return;
    BaseTreeEntryData* record = recordOf(info->item.hItem);
    if (record == nullptr) return;
    const std::string edited = zel::aip::wideToUtf8(info->item.pszText);
    if (edited == record->text()) return;
    record->setText(edited);
    SetItemText(info->item.hItem, info->item.pszText);
    Widget::EventScope scope(view_);
    view_->setLastEditedEntry(record);
    if (zel::core::Callback* callback = view_->editCallback()) {
        globals->lastEdited = view_;
        runCallback(callback);
    }
    view_->setLastEditedEntry(nullptr);
}

void WinMfcHierarchicalView::OnSetFocusReflect(NMHDR*, LRESULT* result) {
    *result = 0;
    if (view_ != nullptr) view_->focused();
}

void WinMfcHierarchicalView::OnKillFocus(NMHDR*, LRESULT* result) {
    *result = 0;
    if (view_ != nullptr) view_->blurred();
}

void WinMfcHierarchicalView::OnLButtonDblClk(UINT, CPoint point) {
    if (view_ == nullptr) {
        Default();
        return;
    }
    // Not passed on: a double click never opens or closes a node.
    labelEditAllowed_ = true;
    HTREEITEM item = HitTest(point);
    if (BaseTreeEntryData* record = recordOf(item)) {
        if (record->editable()) {
            EditLabel(item);
        } else if (zel::core::Callback* callback = view_->doubleClickCallback()) {
            runCallback(callback);
        }
    }
    labelEditAllowed_ = false;
}

void WinMfcHierarchicalView::OnLButtonDown(UINT flags, CPoint point) {
    if (view_ == nullptr) {
        Default();
        return;
    }
    view_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    UINT where = 0;
    HTREEITEM item = HitTest(point, &where);
    pressItem_ = (where & TVHT_ONITEMLABEL) != 0 ? item : nullptr;
    pressPoint_ = point;
}

void WinMfcHierarchicalView::OnLButtonUp(UINT flags, CPoint point) {
    if (view_ == nullptr || view_->window() == nullptr) {
        Default();
        return;
    }
    pressItem_ = nullptr;
    view_->mouseUp(mouseModifiers(flags));
    Default();
    if (HTREEITEM item = HitTest(point)) {
        SelectItem(item);
        view_->focus();
        if (point.x < 12 * view_->uiScale(view_->window())) Expand(item, TVE_TOGGLE);
    }
    if (drag_.dragging()) drag_.end(*this, point);
}

void WinMfcHierarchicalView::OnMouseMove(UINT flags, CPoint point) {
    if (view_ == nullptr || view_->window() == nullptr) {
        Default();
        return;
    }
    if (!trackMouseMove(*view_, *view_, m_hWnd, flags, point)) {
        Default();
        return;
    }
    Default();
    if (pressItem_ != nullptr && (flags & MK_LBUTTON) != 0 && !drag_.dragging() &&
        (std::abs(point.x - pressPoint_.x) > GetSystemMetrics(SM_CXDRAG) ||
         std::abs(point.y - pressPoint_.y) > GetSystemMetrics(SM_CYDRAG))) {
        HTREEITEM item = pressItem_;
        pressItem_ = nullptr;
        drag_.begin(*this, item, pressPoint_);
    }
    if (drag_.dragging()) drag_.follow(*this, point);
}

void WinMfcHierarchicalView::OnMouseLeave() {
    if (view_ != nullptr) trackMouseLeave(*view_, *view_);
    Default();
}

void WinMfcHierarchicalView::OnRButtonDown(UINT flags, CPoint point) {
    if (view_ != nullptr) view_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcHierarchicalView::OnRButtonUp(UINT flags, CPoint) {
    if (view_ != nullptr) view_->mouseUp(mouseModifiers(flags));
    Default();
}

}  // namespace zel::pui

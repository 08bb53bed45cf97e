/*
 * Turns the tree control's notifications and mouse messages into the hierarchical view's events. A
 * selection change is stored as an index path built from parent pointers, so the selection can be
 * found again after a rebuild replaces the items. A label edit is let through only for editable
 * records; its new text is written back to the record before the edit callback runs.
 * labelEditAllowed_ is true only while a double click is being handled, so an edit can begin only
 * through that handler.
 */
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

#include "aip/text/HostText.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace zel::pui {

ZEL_TREE_CONTROL_MESSAGE_MAP(WinMfcHierarchicalView)

WinMfcHierarchicalView::~WinMfcHierarchicalView() = default;

bool WinMfcHierarchicalView::selectableItem(HTREEITEM item) const {
    TVITEMW data{};
    data.mask = TVIF_PARAM | TVIF_CHILDREN | TVIF_HANDLE;
    data.hItem = item;
    // lParam holds the record pointer, and zero marks an item without a record; a failed GetItem
    // also gives false.
    return GetItem(&data) && data.lParam != 0;
}

// Walks up the parent pointers and puts the record's position among its siblings in front at each
// level, ending with its position among the top-level entries. Example: the third child of the
// second top-level entry gives {1, 2}. A level where the record is not found adds no index. record
// must not be null.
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
    // entries() is dereferenced here, so it must be non-null.
    addPosition(*view_->entries(), current);
    return path;
}

void WinMfcHierarchicalView::OnSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = treeControlGlobals();
    if (view_ == nullptr || globals == nullptr) return;
    const auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
    // The rebuild that follows every model edit deletes the items under the selection; the
    // path the user chose stays stored and painted, to be found again in the new items.
    if (!view_->rebuilding()) {
        BaseTreeEntryData* record = recordOf(change->itemNew.hItem);
        // An item without a record stores an empty path, which clears the stored selection.
        view_->storeSelectedIndexPath(record != nullptr ? indexPathOf(record) : TreeIndexPath{});
    }
    // The value change is reported even during a rebuild; only suppressValueChange silences it.
    if (!globals->suppressValueChange) view_->valueChanged();
}

void WinMfcHierarchicalView::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    // A result of 1 cancels the edit, so any edit begun outside the double-click handler is
    // refused.
    if (!labelEditAllowed_) {
        *result = 1;
        return;
    }
    if (view_ == nullptr || treeControlGlobals() == nullptr || view_->entries() == nullptr) return;
    const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    BaseTreeEntryData* record = recordOf(info->item.hItem);
    // An item without a record is let through.
    if (record != nullptr && !record->editable()) *result = 1;
}

void WinMfcHierarchicalView::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    PluginGlobals* globals = treeControlGlobals();
    const auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    // pszText is null when the edit was cancelled.
    if (view_ == nullptr || globals == nullptr || view_->entries() == nullptr || info->item.pszText == nullptr) return;
    BaseTreeEntryData* record = recordOf(info->item.hItem);
    if (record == nullptr) return;
    const std::string edited = zel::aip::wideToUtf8(info->item.pszText);
    if (edited == record->text()) return;
    record->setText(edited);
    // The result stays 0, which makes the control discard the typed text, so the item's label is
    // set here by hand.
    SetItemText(info->item.hItem, info->item.pszText);
    Widget::EventScope scope(view_);
    // The entry is set only while the callback runs and is cleared right after it.
    view_->setLastEditedEntry(record);
    if (zel::core::Callback* callback = view_->editCallback()) {
        globals->lastEdited = view_;
        runCallback(callback);
    }
    view_->setLastEditedEntry(nullptr);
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
    // A press off the label arms the drag with no item.
    drag_.arm((where & TVHT_ONITEMLABEL) != 0 ? item : nullptr, point);
}

}  // namespace zel::pui

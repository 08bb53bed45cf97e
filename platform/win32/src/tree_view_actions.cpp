// What a tree control does for its parent to see: selection, expansion and deletion, each
// announced with WM_NOTIFY.
#include "internal_tree_view.h"

namespace win32impl::tree {

namespace {

// Whether the edited label belongs to `root`'s subtree (null: to the tree).
bool editedWithin(State& s, const Item* root) {
    // Walks from the edited item up through its parents. When the edited item is no longer found,
    // the result is false.
    for (const Item* p = find(s, reinterpret_cast<HTREEITEM>(s.editItem)); p; p = p->parent)
        if (!root || p == root) return true;
    return false;
}

}  // namespace

LRESULT notify(HWND tree, UINT code, NMHDR& header) {
    header.hwndFrom = tree;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(tree));
    header.code = code;
    const HWND parent = GetParent(tree);
    // With no parent the reply is 0, which the callers read as consent.
    return parent ? SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

BOOL select(HWND tree, HTREEITEM handle, UINT cause) {
    State* s = stateOf(tree);
    if (!s) return FALSE;
    Item* item = find(*s, handle);
    // A null handle clears the selection, but an unknown handle fails.
    if (!item && handle != nullptr) return FALSE;
    // Choosing the current selection again sends no notifications; it only scrolls the item into
    // view.
    if (item == s->selected) {
        if (item) ensureVisible(tree, *s, *item);
        return TRUE;
    }
    NMTREEVIEWW change{};
    change.action = cause;
    change.itemOld = describe(*s, s->selected);
    change.itemNew = describe(*s, item);
    // A nonzero reply to TVN_SELCHANGINGW vetoes the change.
    if (notify(tree, TVN_SELCHANGINGW, change.hdr)) return FALSE;
    // The parent's handler may have destroyed the tree or deleted items, so the state and both
    // items are looked up again.
    s = stateOf(tree);
    if (!s) return FALSE;
    item = find(*s, handle);  // the parent may have deleted it meanwhile
    if (!item && handle != nullptr) return FALSE;
    Item* old = find(*s, change.itemOld.hItem);
    s->selected = item;
    // The items are described again so that TVN_SELCHANGEDW reports them as they stand now.
    change.itemOld = describe(*s, old);
    change.itemNew = describe(*s, item);
    if (item) ensureVisible(tree, *s, *item);
    InvalidateRect(tree, nullptr, TRUE);
    notify(tree, TVN_SELCHANGEDW, change.hdr);
    return TRUE;
}

BOOL expand(HWND tree, HTREEITEM handle, UINT action) {
    State* s = stateOf(tree);
    Item* item = s ? find(*s, handle) : nullptr;
    if (!item || !item->mayExpand()) return FALSE;
    // TVE_TOGGLE is the union of TVE_EXPAND and TVE_COLLAPSE, so masking with it drops every other
    // flag.
    const UINT code = action & TVE_TOGGLE;
    bool open = false;
    if (code == TVE_EXPAND) open = true;
    else if (code == TVE_COLLAPSE) open = false;
    else if (code == TVE_TOGGLE) open = !item->expanded;
    else return FALSE;
    // A request that leaves the item as it is fails without notifying anyone.
    if (open == item->expanded) return FALSE;
    NMTREEVIEWW change{};
    change.action = open ? TVE_EXPAND : TVE_COLLAPSE;
    change.itemNew = describe(*s, item);
    if (notify(tree, TVN_ITEMEXPANDINGW, change.hdr)) return FALSE;
    s = stateOf(tree);
    item = s ? find(*s, handle) : nullptr;
    if (!item) return FALSE;
    item->expanded = open;
    rowsChanged(*s);
    updateScrollLimit(tree, *s);
    InvalidateRect(tree, nullptr, TRUE);
    change.itemNew = describe(*s, item);
    notify(tree, TVN_ITEMEXPANDEDW, change.hdr);
    return TRUE;
}

BOOL deleteItem(HWND tree, HTREEITEM handle) {
    State* s = stateOf(tree);
    if (!s) return FALSE;
    Item* item = nullptr;
    // A null handle or TVI_ROOT leaves item null, which means the whole tree.
    if (handle != nullptr && handle != TVI_ROOT) {
        item = find(*s, handle);
        if (!item) return FALSE;
    }
    // An edit of a removed label ends as cancelled, before the item goes.
    if (s->editor && editedWithin(*s, item)) {
        endLabelEdit(tree, false);
        s = stateOf(tree);
        if (!s || (item && !(item = find(*s, handle)))) return FALSE;
    }
    Item* const selected = s->selected;
    NMTREEVIEWW change{};
    change.action = TVC_UNKNOWN;
    // The selection is described before removal, since remove may free it. TVN_SELCHANGEDW is sent
    // only when remove reports it gone, with itemNew left empty.
    change.itemOld = describe(*s, selected);
    const bool selectionGone = remove(*s, item);
    updateScrollLimit(tree, *s);
    InvalidateRect(tree, nullptr, TRUE);
    if (selectionGone) notify(tree, TVN_SELCHANGEDW, change.hdr);
    return TRUE;
}

}  // namespace win32impl::tree

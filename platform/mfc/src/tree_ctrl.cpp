/*
 * Wraps tree-view messages for one item at a time. Each getter or setter fills a TVITEMW with
 * TVIF_HANDLE plus only the mask bit it needs and goes through the control's GetItem or SetItem. A
 * failed get returns 0, FALSE or an empty string, with nothing else to tell it apart. GetItemText
 * grows its buffer until the text provably fits. The edit-label calls pass the handle the message
 * returns to afximpl::temporaryAs.
 */
#include "internal.h"

#include <cstring>
#include <cwchar>

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TREEVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = TVIF_TEXT;
    // The const_cast is only for the struct's type; an insert reads the text and does not write
    // it.
    insert.item.pszText = const_cast<LPWSTR>(lpszItem);
    return InsertItem(&insert);
}

CStringW CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    // Grow the buffer until the text fits with room to spare: the message cuts silently.
    for (int capacity = 256;; capacity *= 4) {
        CStringW text;
        TVITEMW item{};
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = hItem;
        item.pszText = text.GetBuffer(capacity);
        // std::wstring keeps a terminator slot past its size, so capacity characters plus the
        // terminator fit in capacity + 1.
        item.cchTextMax = capacity + 1;
        // A failed query returns an empty string, the same as an item with no text.
        if (!GetItem(&item)) return CStringW();
        const int length = static_cast<int>(wcslen(item.pszText));
        text.ReleaseBufferSetLength(length);
        // A length equal to capacity may mean the text was cut, so the loop retries with four
        // times the room: 256, 1024, 4096 and so on.
        if (length < capacity) return text;
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCWSTR lpszItem) {
    TVITEMW item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<LPWSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEMW item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    // A failed query returns 0, the same value as an item whose stored data is 0.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEMW item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    TVITEMW item{};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.stateMask = nStateMask;
    // The result is masked again, so only the bits the caller asked for come back.
    return GetItem(&item) ? (item.state & nStateMask) : 0;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TVITEMW item{};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    // Any nonzero count, including the control's callback value, counts as having children.
    return GetItem(&item) && item.cChildren != 0;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TVHITTESTINFO info{};
    info.pt = pt;
    const HTREEITEM hit = HitTest(&info);
    // pFlags is filled even when no item is hit, so the caller learns where the point fell.
    if (pFlags) *pFlags = info.flags;
    return hit;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    // The item travels in the rectangle's first bytes, as the message expects.
    std::memcpy(lpRect, &hItem, sizeof hItem);
    // A nonzero bTextOnly asks for the label's rectangle only; otherwise the rectangle covers the
    // whole line.
    return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(bTextOnly), reinterpret_cast<LPARAM>(lpRect)));
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
    return afximpl::temporaryAs<CEdit>(
        reinterpret_cast<HWND>(SendMessage(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(hItem))));
}

CEdit* CTreeCtrl::GetEditControl() const {
    return afximpl::temporaryAs<CEdit>(reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)));
}

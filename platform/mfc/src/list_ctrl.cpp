/*
 * List-view controls over the common-controls class. Columns, items, text and state are set by
 * filling LVCOLUMNW or LVITEMW structures and sending the matching message. The header and label
 * edit controls come back as objects found through the thread's handle maps, and owner-draw
 * messages reflected from the parent reach DrawItem.
 */
#include "internal.h"

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::CreateEx(dwExStyle, WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNW column{};
    // Text and format are always sent, while width and subitem are sent only when not -1. For
    // example, InsertColumn(0, L"Name", LVCFMT_LEFT, 120, -1) sets mask LVCF_TEXT | LVCF_FMT |
    // LVCF_WIDTH with cx 120.
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPWSTR>(lpszColumnHeading);
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    // The answer is the new column's index, or -1 when the insertion fails.
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int nItem, LPCWSTR lpszItem) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPWSTR>(lpszItem);
    return InsertItem(&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCWSTR lpszText) {
    LVITEMW item{};
    // The item index travels in wParam, so only the subitem and the text are filled in.
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPWSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEMW item{};
    // Only the bits in nMask change; for example, state LVIS_SELECTED with mask LVIS_SELECTED
    // selects the item, and state 0 with the same mask clears it.
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    // The part travels in the rectangle's left edge, as the message expects.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info{};
    info.pt = pt;
    // The answer is the index of the item under the point, or -1; the hit flags go to pFlags only
    // when it is non-null.
    const int hit = HitTest(&info);
    if (pFlags) *pFlags = info.flags;
    return hit;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    // The answer is null when the header is attached to an object of another class; a temporary
    // stays valid only until the temporaries are freed.
    return afximpl::temporaryAs<CHeaderCtrl>(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}

CEdit* CListCtrl::EditLabel(int nItem) {
    // The label's edit control comes back as a temporary CEdit unless it is attached as another
    // class; null when no edit control is returned.
    return afximpl::temporaryAs<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABELW, static_cast<WPARAM>(nItem))));
}

CEdit* CListCtrl::GetEditControl() const {
    return afximpl::temporaryAs<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)));
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        // Owner-drawn list rows are drawn by DrawItem, and TRUE stops further handling of the
        // message.
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

/*
 * Combo boxes over the system COMBOBOX class, with list text read into a wide string and
 * owner-draw messages, reflected back from the parent, routed to DrawItem and MeasureItem.
 */
#include "internal.h"

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(L"COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CStringW& rString) const {
    const int length = GetLBTextLen(nIndex);
    // A negative length, as for an index past the end, leaves the string empty rather than reading
    // into it.
    if (length < 0) {
        rString.Empty();
        return;
    }
    // The buffer is sized to the reported length, and after the copy the string is cut to exactly
    // that many characters.
    GetLBText(nIndex, rString.GetBuffer(length));
    rString.ReleaseBufferSetLength(length);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        // Measuring is offered to the base handling first; MeasureItem runs only when that
        // declines, and TRUE is returned either way.
        if (!CWnd::OnChildNotify(message, wParam, lParam, pResult))
            MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
}

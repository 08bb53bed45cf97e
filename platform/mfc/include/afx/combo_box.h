// CComboBox: the COMBOBOX control in drop-down-list style. Its parent reflects the CBN_
// notifications (ON_CONTROL_REFLECT) and the owner-draw pair back to it: WM_DRAWITEM
// reaches DrawItem; WM_MEASUREITEM reaches an ON_WM_MEASUREITEM_REFLECT entry, else MeasureItem.
#pragma once
#include <afx/string.h>
#include <afx/wnd.h>

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCWSTR lpszString) { return static_cast<int>(send(CB_ADDSTRING, 0, lpszString)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
    // The first row after nStartAfter (-1: from the top) whose text begins with the string.
    int SelectString(int nStartAfter, LPCWSTR lpszString) {
        return static_cast<int>(send(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), lpszString));
    }
    int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
        return static_cast<int>(send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), lpszFind));
    }
    // lpszText must hold GetLBTextLen(nIndex) + 1 units.
    int GetLBText(int nIndex, LPWSTR lpszText) const {
        return static_cast<int>(
            SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
    }
    // An empty string for a row that does not exist.
    void GetLBText(int nIndex, CStringW& rString) const;
    int GetLBTextLen(int nIndex) const {
        return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
    }
    BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
    void ShowDropDown(BOOL bShowIt = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt)); }
    BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const { return ::GetComboBoxInfo(m_hWnd, pcbi); }
    // The edit selection of a drop-down combo box: start in the low word, end in the high.
    DWORD GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL)); }
    BOOL SetEditSel(int nStartChar, int nEndChar) {
        return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
    }

    // The owner-draw pair of an owner-drawn combo box; the base draws nothing and keeps
    // the height it is given.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    LRESULT send(UINT message, WPARAM wParam, LPCWSTR text) const {
        return SendMessage(message, wParam, reinterpret_cast<LPARAM>(text));
    }
};

// The list window a WM_CHARTOITEM handler is handed (ON_WM_CHARTOITEM) when a CListBox
// object is attached to it; it has no list box members.
class CListBox : public CWnd {};

// The field of a CBS_DROPDOWN combo box: an EDIT child over the field where the user types
// any text. The combo box passes its window text and the edit selection to it, turns the
// edit's notifications into its own (typing into CBN_EDITCHANGE, the edit's focus into
// CBN_SETFOCUS/CBN_KILLFOCUS) and takes the keys that work the list.
#include "internal_combo_box.h"
#include "internal_edit.h"

namespace win32impl::combo {

namespace {

// The combo box whose edit child `edit` is, or null.
HWND comboOf(HWND edit) {
    const HWND parent = GetParent(edit);
    const State* s = parent ? stateOf(parent) : nullptr;
    return s && s->edit == edit ? parent : nullptr;
}

void setEditText(HWND edit, LPCWSTR text) { SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

// A typed change is reported; text the combo box or its owner set is not.
void editChanged(HWND combo, HWND edit) {
    const edit::State* e = edit::stateOf(edit);
    if (e && !e->settingText) notify(combo, CBN_EDITCHANGE);
}

void editFocused(HWND combo, State& s) {
    if (s.focused) return;
    s.focused = true;
    InvalidateRect(combo, nullptr, FALSE);
    notify(combo, CBN_SETFOCUS);
}

// The focus leaving the edit for the combo box itself comes straight back (WM_SETFOCUS):
// it never left the control.
void editBlurred(HWND combo, HWND edit) {
    const edit::State* e = edit::stateOf(edit);
    if (e && e->focusTakenBy == combo) return;
    State* s = stateOf(combo);
    if (!s || !s->focused) return;
    if (s->dropped) closeList(combo, false);
    if (!(s = stateOf(combo))) return;
    s->focused = false;
    InvalidateRect(combo, nullptr, FALSE);
    notify(combo, CBN_KILLFOCUS);
}

LRESULT editNotification(HWND combo, State& s, WPARAM wp, LPARAM lp) {
    const auto edit = reinterpret_cast<HWND>(lp);
    if (!edit || edit != s.edit) return 0;
    switch (HIWORD(wp)) {
    case EN_CHANGE:
        editChanged(combo, edit);
        break;
    case EN_SETFOCUS:
        editFocused(combo, s);
        break;
    case EN_KILLFOCUS:
        editBlurred(combo, edit);
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

bool createEdit(HWND combo, State& s, HINSTANCE instance) {
    const RECT field = fieldRect(combo);
    const DWORD scroll = (GetWindowLongPtrW(combo, GWL_STYLE) & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0;
    s.edit = CreateWindowExW(0, L"EDIT", nullptr, WS_CHILD | WS_VISIBLE | scroll, field.left, field.top,
                             field.right - field.left, field.bottom - field.top, combo,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), instance, nullptr);
    return s.edit != nullptr;
}

void showRowInEdit(HWND combo, int row) {
    const State* s = stateOf(combo);
    if (!s || !s->edit) return;
    const HWND edit = s->edit;
    if (row < 0 || row >= static_cast<int>(s->items.size())) {
        setEditText(edit, L"");
        return;
    }
    if (!keepsStrings(combo)) return;
    const std::wstring text = s->items[static_cast<std::size_t>(row)].text;
    setEditText(edit, text.c_str());
    if (IsWindow(edit)) SendMessageW(edit, EM_SETSEL, 0, -1);
}

bool editMessage(HWND combo, State& s, UINT m, WPARAM wp, LPARAM lp, LRESULT* result) {
    if (!s.edit) {
        if (m != CB_GETEDITSEL && m != CB_SETEDITSEL) return false;
        *result = CB_ERR;  // a drop-down list has no edit
        return true;
    }
    switch (m) {
    case CB_GETEDITSEL:
        *result = SendMessageW(s.edit, EM_GETSEL, wp, lp);
        return true;
    case CB_SETEDITSEL:  // the start in the low word, the end in the high word; -1 as in EM_SETSEL
        SendMessageW(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lp))),
                     static_cast<LPARAM>(static_cast<short>(HIWORD(lp))));
        *result = TRUE;
        return true;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        *result = SendMessageW(s.edit, m, wp, lp);
        return true;
    case WM_SETFOCUS:
        SetFocus(s.edit);
        *result = 0;
        return true;
    case WM_KILLFOCUS:
        *result = 0;  // the edit's own focus is reported
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != s.edit) SetFocus(s.edit);
        if (State* now = stateOf(combo); now && now->dropped)
            closeList(combo, false);
        else if (now)
            openList(combo);
        *result = 0;
        return true;
    case WM_SIZE: {
        const RECT field = fieldRect(combo);
        MoveWindow(s.edit, field.left, field.top, field.right - field.left, field.bottom - field.top, TRUE);
        *result = 0;
        return true;
    }
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wp);
        SendMessageW(s.edit, WM_SETFONT, wp, lp);
        *result = 0;
        return true;
    case WM_ENABLE:
        EnableWindow(s.edit, static_cast<BOOL>(wp));
        return false;  // and the combo box's own handling
    case WM_CHAR:
        *result = SendMessageW(s.edit, m, wp, lp);  // no type-ahead: characters are typed
        return true;
    case WM_COMMAND:
        *result = editNotification(combo, s, wp, lp);
        return true;
    default:
        return false;
    }
}

bool takeEditKey(HWND edit, WPARAM key) {
    const HWND combo = comboOf(edit);
    const State* s = combo ? stateOf(combo) : nullptr;
    if (!s) return false;
    const bool taken =
        key == VK_F4 || key == VK_UP || key == VK_DOWN || (s->dropped && (key == VK_RETURN || key == VK_ESCAPE));
    if (taken) SendMessageW(combo, WM_KEYDOWN, key, 0);
    return taken;
}

}  // namespace win32impl::combo

// How a COMBOBOX's choice changes: opening and closing its list, choices by key and by
// type-ahead, and the notifications each sends its parent, in the order the parent sees them.
#include "internal_combo_box.h"

#include <algorithm>

namespace win32impl::combo {

void notify(HWND combo, WORD code) {
    const HWND parent = GetParent(combo);
    if (parent)
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code), reinterpret_cast<LPARAM>(combo));
}

void openList(HWND combo) {
    State* s = stateOf(combo);
    if (!s || s->dropped || !IsWindowEnabled(combo)) return;
    notify(combo, CBN_DROPDOWN);  // the parent may still fill the list
    if (!(s = stateOf(combo)) || s->dropped) return;
    s->dropped = true;
    s->hot = s->selected;
    s->top = 0;
    showHot(*s);
    RECT field{};
    GetWindowRect(combo, &field);
    const int rows = std::clamp(static_cast<int>(s->items.size()), 1, kMaxVisibleRows);
    const int height = rows * s->itemHeight + 2;  // and the list's border
    int y = field.bottom;
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && field.top - height >= 0) y = field.top - height;
    const HWND list = s->list;
    SetWindowPos(list, HWND_TOP, field.left, y, field.right - field.left, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(list, nullptr, TRUE);
    SetCapture(list);
    InvalidateRect(combo, nullptr, FALSE);
}

void closeList(HWND combo, bool accept) {
    State* s = stateOf(combo);
    if (!s || !s->dropped) return;
    s->dropped = false;  // first, so losing the capture below does not close it again
    const HWND list = s->list;
    const int row = s->hot;
    const bool chosen = accept && row >= 0 && row < static_cast<int>(s->items.size());
    const bool changed = chosen && row != s->selected;
    if (chosen) s->selected = row;
    ShowWindow(list, SW_HIDE);
    if (chosen) showRowInEdit(combo, row);
    if (GetCapture() == list) ReleaseCapture();
    InvalidateRect(combo, nullptr, FALSE);
    notify(combo, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!stateOf(combo)) return;
    notify(combo, CBN_CLOSEUP);
    if (changed && stateOf(combo)) notify(combo, CBN_SELCHANGE);
}

void chooseClosed(HWND combo, int row) {
    State* s = stateOf(combo);
    if (!s || row < 0 || row >= static_cast<int>(s->items.size()) || row == s->selected) return;
    s->selected = row;
    InvalidateRect(combo, nullptr, FALSE);
    showRowInEdit(combo, row);
    notify(combo, CBN_SELENDOK);
    if (stateOf(combo)) notify(combo, CBN_SELCHANGE);
}

void typeAhead(HWND combo, WCHAR ch) {
    State* s = stateOf(combo);
    if (!s) return;
    const int current = s->dropped ? s->hot : s->selected;
    const LRESULT answer = SendMessageW(combo, WM_CHARTOITEM, MAKEWPARAM(ch, static_cast<WORD>(current)),
                                        reinterpret_cast<LPARAM>(s->list));
    s = stateOf(combo);
    if (!s) return;
    const LRESULT row = answer == -1 ? defaultCharToItem(*s, ch, current) : answer;
    if (row < 0 || row >= static_cast<LRESULT>(s->items.size())) return;  // -2: the combo box's owner handled it
    if (!s->dropped) {
        chooseClosed(combo, static_cast<int>(row));
        return;
    }
    s->hot = static_cast<int>(row);
    showHot(*s);
    InvalidateRect(s->list, nullptr, TRUE);
}

}  // namespace win32impl::combo

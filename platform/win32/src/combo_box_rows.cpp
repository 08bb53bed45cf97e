// The messages of a COMBOBOX about its rows and its choice, answered from its state. A
// choice made here, by code, notifies nobody; in drop-down style it also puts the row's
// text in the edit (emptied when the choice or the rows are cleared).
#include "internal_combo_box.h"

#include <algorithm>

namespace win32impl::combo {

namespace {

// Copies at most capacity - 1 units, adds a terminating zero, and returns the count without it.
// For example, "abcdef" with capacity 4 gives "abc" and 3. A null buffer or a capacity of 0 gives
// 0 and writes nothing.
LRESULT copyText(const std::wstring& text, WPARAM capacity, LPARAM buffer) {
    auto* out = reinterpret_cast<LPWSTR>(buffer);
    if (!out || capacity == 0) return 0;
    const std::size_t n = std::min<std::size_t>(text.size(), capacity - 1);
    std::copy_n(text.begin(), n, out);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

// The index is unsigned, so -1 wraps to a huge value, fails the bound and yields null.
const Item* itemAt(const State& s, WPARAM index) { return index < s.items.size() ? &s.items[index] : nullptr; }

// Sets the choice with no notification. Row -1 clears it, and showRowInEdit then empties the edit.
void select(HWND h, State& s, int row) {
    s.selected = row;
    InvalidateRect(h, nullptr, FALSE);
    showRowInEdit(h, row);
}

}  // namespace

bool rowMessage(HWND h, State& s, UINT m, WPARAM wp, LPARAM lp, LRESULT* result) {
    const int count = static_cast<int>(s.items.size());
    switch (m) {
    // Rows are appended at the end. The result is the new row's index, which is the count before
    // the push.
    case CB_ADDSTRING:
        if (keepsStrings(h)) {
            const auto* text = reinterpret_cast<LPCWSTR>(lp);
            s.items.push_back(Item{text ? std::wstring(text) : std::wstring(), 0});
        } else {
            // Without strings, lp is kept as the row's item data and the row's text stays empty.
            s.items.push_back(Item{std::wstring(), static_cast<ULONG_PTR>(lp)});
        }
        if (s.dropped) InvalidateRect(s.list, nullptr, TRUE);
        *result = count;
        return true;
    case CB_RESETCONTENT:
        s.items.clear();
        // The hot row and the scroll position are reset too, so the open list does not point past
        // the now empty rows.
        s.hot = -1;
        s.top = 0;
        select(h, s, -1);
        if (s.dropped) InvalidateRect(s.list, nullptr, TRUE);
        *result = CB_OKAY;
        return true;
    case CB_GETCOUNT:
        *result = count;
        return true;
    case CB_GETCURSEL:
        *result = s.selected;
        return true;
    case CB_SETCURSEL: {
        // Because wp is unsigned, -1 fails this test. Clearing the choice therefore also answers
        // CB_ERR.
        const bool valid = wp < static_cast<WPARAM>(count);
        select(h, s, valid ? static_cast<int>(wp) : -1);  // -1 (or any bad row) clears the choice
        *result = valid ? static_cast<LRESULT>(wp) : CB_ERR;
        return true;
    }
    case CB_SELECTSTRING: {
        const auto* prefix = reinterpret_cast<LPCWSTR>(lp);
        // The search starts after row wp and wraps round through findFrom. Rows without strings
        // always answer CB_ERR.
        const int row = prefix && keepsStrings(h) ? findPrefix(s, static_cast<int>(wp), prefix) : -1;
        if (row >= 0) select(h, s, row);
        *result = row >= 0 ? row : CB_ERR;
        return true;
    }
    case CB_FINDSTRINGEXACT: {
        const auto* text = reinterpret_cast<LPCWSTR>(lp);
        const int row = text && keepsStrings(h) ? findExact(s, static_cast<int>(wp), text) : -1;
        *result = row >= 0 ? row : CB_ERR;
        return true;
    }
    case CB_GETLBTEXT: {
        const Item* item = itemAt(s, wp);
        *result = !item ? CB_ERR : copyText(item->text, item->text.size() + 1, lp);
        return true;
    }
    case CB_GETLBTEXTLEN: {
        const Item* item = itemAt(s, wp);
        *result = item ? static_cast<LRESULT>(item->text.size()) : CB_ERR;
        return true;
    }
    case CB_GETDROPPEDSTATE:
        *result = s.dropped ? TRUE : FALSE;
        return true;
    // In drop-down style editMessage answers WM_SETTEXT first, so this runs only for drop-down
    // lists. A start of -1 searches from row 0.
    case WM_SETTEXT: {  // a drop-down list shows rows only: the text chooses the row it names
        const auto* text = reinterpret_cast<LPCWSTR>(lp);
        const int row = text ? findExact(s, -1, text) : -1;
        if (row >= 0) select(h, s, row);
        *result = row >= 0 ? TRUE : CB_ERR;
        return true;
    }
    case WM_GETTEXTLENGTH: {
        const Item* item = s.selected >= 0 ? itemAt(s, static_cast<WPARAM>(s.selected)) : nullptr;
        *result = item ? static_cast<LRESULT>(item->text.size()) : 0;
        return true;
    }
    case WM_GETTEXT: {
        const Item* item = s.selected >= 0 ? itemAt(s, static_cast<WPARAM>(s.selected)) : nullptr;
        *result = copyText(item ? item->text : std::wstring(), wp, lp);
        return true;
    }
    case WM_CHARTOITEM:
        *result = defaultCharToItem(s, static_cast<WCHAR>(LOWORD(wp)), static_cast<short>(HIWORD(wp)));
        return true;
    default:
        return false;
    }
}

}  // namespace win32impl::combo

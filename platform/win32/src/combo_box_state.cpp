// The rows and choice of each COMBOBOX, kept by window handle, the case-insensitive
// searches over its rows, and where its field, button and list rows lie.
#include "internal_combo_box.h"

#include <algorithm>

#include "internal.h"
#include "internal_control_states.h"

namespace win32impl::combo {

namespace {

// A single registry shared by every combo box, keyed by window handle.
ControlStates<State>& states() { return ControlStates<State>::instance(); }

// Text compares as Windows does for list rows: by letter, regardless of case, beyond ASCII too.
bool beginsWith(std::wstring_view text, std::wstring_view prefix) {
    // A prefix longer than the text cannot match. An empty prefix matches every row.
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (upperCaseUnit(text[i]) != upperCaseUnit(prefix[i])) return false;
    return true;
}

// The first row after `start`, round to `start`, that passes `matches`; -1 when none.
template <class Matches>
int findFrom(const State& s, int start, Matches matches) {
    const int n = static_cast<int>(s.items.size());
    // A start out of range counts as -1, so the search begins at row 0. With 3 rows and start 1,
    // rows 2, 0 and 1 are checked in that order. An empty list never enters the loop, so the
    // modulo never divides by zero.
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        const int row = (start + k) % n;
        if (matches(s.items[static_cast<std::size_t>(row)].text)) return row;
    }
    return -1;
}

LONG_PTR style(HWND combo) { return GetWindowLongPtrW(combo, GWL_STYLE); }

}  // namespace

State* stateOf(HWND combo) { return states().find(combo); }

State& addState(HWND combo) {
    State& state = states().add(combo);
    state.combo = combo;
    return state;
}

void eraseState(HWND combo) { states().erase(combo); }

bool ownerDrawn(HWND combo) { return (style(combo) & CBS_OWNERDRAWFIXED) != 0; }

// A combo box that is not owner-drawn always keeps strings; an owner-drawn one keeps them only
// with CBS_HASSTRINGS.
bool keepsStrings(HWND combo) { return !ownerDrawn(combo) || (style(combo) & CBS_HASSTRINGS) != 0; }

int findPrefix(const State& s, int start, std::wstring_view prefix) {
    return findFrom(s, start, [&](const std::wstring& text) { return beginsWith(text, prefix); });
}

int findExact(const State& s, int start, std::wstring_view text) {
    // An exact match is a case-insensitive prefix of the same length.
    return findFrom(s, start,
                    [&](const std::wstring& row) { return row.size() == text.size() && beginsWith(row, text); });
}

LRESULT defaultCharToItem(const State& s, WCHAR ch, int current) {
    // -2 when no row begins with the character. typeAhead treats -2 as out of range and leaves the
    // choice alone.
    const int row = findPrefix(s, current, std::wstring_view(&ch, 1));
    return row >= 0 ? row : -2;
}

RECT fieldRect(HWND combo) {
    RECT client{};
    GetClientRect(combo, &client);
    const RECT button = buttonRect(combo);
    // The field sits inside the one-pixel frame and ends where the button begins. The max keeps
    // its right edge from falling left of its left edge on a narrow combo box.
    return RECT{client.left + 1, client.top + 1, std::max(client.left + 1, button.left), client.bottom - 1};
}

// The button's width grows with the row height; twice the default height gives twice kButtonWidth.
int buttonWidth(const State& s) { return MulDiv(kButtonWidth, s.itemHeight, kDefaultItemHeight); }

RECT buttonRect(HWND combo) {
    RECT client{};
    GetClientRect(combo, &client);
    const State* s = stateOf(combo);
    const LONG width = s ? buttonWidth(*s) : kButtonWidth;
    const LONG right = std::max(client.left, client.right - 1);
    return RECT{std::max(client.left, right - width), client.top + 1, right, client.bottom - 1};
}

// The low word holds a row clamped into range. The high word is 1 when the point lies outside the
// client area or below the last row. With top 2, rows 16 high and y 40, the row is 4; with only 4
// rows it clamps to 3 and is flagged off the rows. An empty list answers row 0, off.
LRESULT itemFromPoint(const State& s, POINT p) {
    RECT client{};
    GetClientRect(s.list, &client);
    const bool inside = p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom;
    const int n = static_cast<int>(s.items.size());
    if (n == 0) return MAKELONG(0, 1);
    const int row = std::clamp(s.top + (p.y >= 0 ? p.y / s.itemHeight : -1), 0, n - 1);
    const bool onRow = inside && s.top + p.y / s.itemHeight < n;
    return MAKELONG(row, onRow ? 0 : 1);
}

void showHot(State& s) {
    if (s.hot < 0) return;
    // Scrolling up puts the hot row first; scrolling down puts it on the last of kMaxVisibleRows
    // visible rows.
    if (s.hot < s.top) s.top = s.hot;
    if (s.hot >= s.top + kMaxVisibleRows) s.top = s.hot - kMaxVisibleRows + 1;
}

}  // namespace win32impl::combo

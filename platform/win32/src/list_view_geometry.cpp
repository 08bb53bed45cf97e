// Where a list control's rows and columns lie: the header on top (its font's height + 8
// pixels, none while hidden), then one row per item from the top index (the window's
// vertical scroll position), the columns side by side from x = 0 as wide as the header items.
// No scroll bar is drawn and the client area is not narrowed for one.
#include "internal_list_view.h"
#include "internal_windows.h"

#include <algorithm>

namespace win32impl::list {

namespace {

int clientHeight(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    return client.bottom - client.top;
}

// A memory DC is used for measuring, and a null font falls back to DEFAULT_GUI_FONT, as in
// measureText.
int fontHeight(HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return metrics.tmHeight;
}

}  // namespace

int columnCount(const State& s) {
    // A list without a header has no columns.
    return s.header ? static_cast<int>(SendMessageW(s.header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int columnWidth(const State& s, int column) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    // A failed HDM_GETITEMW, for example for a column out of range, gives width 0.
    if (!s.header || !SendMessageW(s.header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item)))
        return 0;
    return item.cxy;
}

int columnsWidth(const State& s) {
    int total = 0;
    for (int c = 0; c < columnCount(s); ++c) total += columnWidth(s, c);
    return total;
}

int headerHeight(HWND, const State& s) {
    // A hidden header takes no height, so the rows start at y = 0.
    if (!s.header || !IsWindowVisible(s.header)) return 0;
    RECT r{};
    GetClientRect(s.header, &r);
    return r.bottom - r.top;
}

int topIndex(HWND list) { return GetScrollPos(list, SB_VERT); }

int rowsPerPage(HWND list, const State& s) {
    // A page always has at least one row. For example, a client height of 200 with a header of 24
    // and rows of 17 gives 176/17 = 10 rows.
    return std::max(1, (clientHeight(list) - headerHeight(list, s)) / std::max(1, s.rowHeight));
}

RECT rowRect(HWND list, const State& s, int index) {
    // Items above the top index get negative tops. With a header of 24, rows of 17 and a top index
    // of 5, item 3 starts at 24 - 34 = -10.
    const int top = headerHeight(list, s) + (index - topIndex(list)) * s.rowHeight;
    return RECT{0, top, columnsWidth(s), top + s.rowHeight};
}

bool itemRect(HWND list, const State& s, int index, int part, RECT* out) {
    if (!valid(s, index)) return false;
    RECT r = rowRect(list, s, index);
    switch (part) {
    case LVIR_BOUNDS: break;
    // The label is column 0 alone, and the icon part is an empty rectangle at the left edge.
    case LVIR_LABEL: r.right = columnWidth(s, 0); break;
    case LVIR_ICON: r.right = r.left; break;
    default: return false;
    }
    *out = r;
    return true;
}

void hitTest(HWND list, const State& s, LVHITTESTINFO& info) {
    info.flags = LVHT_NOWHERE;
    info.iItem = -1;
    info.iSubItem = 0;
    const int top = headerHeight(list, s);
    RECT client{};
    GetClientRect(list, &client);
    // Points on the header or outside the client area leave LVHT_NOWHERE and -1.
    if (info.pt.y < top || info.pt.y >= client.bottom || info.pt.x < 0 || info.pt.x >= client.right) return;
    // For example, a header of 24, rows of 17, top index 2 and y = 60 give 2 + 36/17 = 4.
    const int index = topIndex(list) + (info.pt.y - top) / std::max(1, s.rowHeight);
    if (!valid(s, index)) return;
    const bool fullRow = (s.exStyle & LVS_EX_FULLROWSELECT) != 0;
    int left = 0;
    for (int c = 0; c < columnCount(s); ++c) {
        const int right = left + columnWidth(s, c);
        // Without LVS_EX_FULLROWSELECT only column 0 hits, so a click in any later column finds no
        // item.
        if (info.pt.x >= left && info.pt.x < right && (fullRow || c == 0)) {
            info.flags = LVHT_ONITEMLABEL;
            info.iItem = index;
            info.iSubItem = c;
            return;
        }
        left = right;
    }
}

int measureText(const State& s, const std::wstring& text) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

void scrollTo(HWND list, const State& s, int row) {
    // limit puts the last item on the page's last row, so 30 items with 10 rows per page give 20.
    // The scroll limit is set on every call, so it tracks the current item count.
    const int limit = std::max(0, static_cast<int>(s.items.size()) - rowsPerPage(list, s));
    setScrollLimit(list, limit);
    const int clamped = std::clamp(row, 0, limit);
    // Nothing is repainted when the clamped row is already the top.
    if (clamped == topIndex(list)) return;
    SetScrollPos(list, SB_VERT, clamped, FALSE);
    InvalidateRect(list, nullptr, TRUE);
}

void ensureVisible(HWND list, const State& s, int index) {
    if (!valid(s, index)) return;
    const int top = topIndex(list);
    const int page = rowsPerPage(list, s);
    // An item above the top becomes the top. An item below the page becomes the last row, so with
    // top 0 and a page of 10, item 14 gives a top of 5.
    if (index < top)
        scrollTo(list, s, index);
    else if (index >= top + page)
        scrollTo(list, s, index - page + 1);
}

void layoutHeader(HWND list, State& s) {
    if (!s.header) return;
    RECT client{};
    GetClientRect(list, &client);
    // The header spans the client width at x = 0 and is its font height plus 8 tall.
    SetWindowPos(s.header, nullptr, 0, 0, client.right, fontHeight(s.font) + 8, SWP_NOZORDER | SWP_NOACTIVATE);
}

void measureRows(HWND list, State& s) {
    const int fallback = fontHeight(s.font) + 4;
    // Only LVS_OWNERDRAWFIXED lists ask the parent; other lists use font height plus 4.
    if (!(GetWindowLongPtrW(list, GWL_STYLE) & LVS_OWNERDRAWFIXED)) {
        s.rowHeight = fallback;
        return;
    }
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_LISTVIEW;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
    measure.itemHeight = static_cast<UINT>(fallback);
    if (const HWND parent = GetParent(list))
        SendMessageW(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    // The state is looked up again because the parent handled WM_MEASUREITEM, and heights below 1
    // are raised to 1.
    if (State* live = stateOf(list)) live->rowHeight = std::max(1, static_cast<int>(measure.itemHeight));
}

}  // namespace win32impl::list

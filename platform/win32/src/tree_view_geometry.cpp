// Where a tree control's rows lie: the first visible row is the window's vertical scroll
// position, each row is one font line plus 2 pixels high, and each level is indented by
// one button cell (the top level too, with TVS_LINESATROOT).
#include "internal_tree_view.h"
#include "internal_windows.h"

#include <algorithm>

namespace win32impl::tree {

namespace {

int clientHeight(HWND tree) {
    RECT client{};
    GetClientRect(tree, &client);
    return client.bottom - client.top;
}

bool linesAtRoot(HWND tree) { return (GetWindowLongPtrW(tree, GWL_STYLE) & TVS_LINESATROOT) != 0; }

}  // namespace

// The vertical scroll position is used directly as the index of the top shown row.
int firstVisibleRow(HWND tree) { return GetScrollPos(tree, SB_VERT); }

// rowHeightOf never returns less than 1, so the division is defined. A window shorter than one row
// still counts as a one-row page.
int rowsPerPage(HWND tree, const State& s) { return std::max(1, clientHeight(tree) / s.rowHeight); }

int labelLeft(HWND tree, const State& s, const Item& item) {
    // With TVS_LINESATROOT, one extra cell is left for top-level buttons and lines. For example,
    // at depth 1 with an indent of 19, the label starts at (1 + 1) * 19 = 38.
    return (depthOf(&item) + (linesAtRoot(tree) ? 1 : 0)) * s.indent;
}

// Text is measured on a memory context, so measuring adds nothing to the window's drawing.
int measureText(const State& s, const std::wstring& text) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, s.font ? s.font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// An item in a collapsed branch has no row and gives false, leaving out untouched. A scrolled-out
// row gets a top that is negative or below the client area. The full rectangle spans the client
// width; the text rectangle spans the label plus its margins.
bool itemRect(HWND tree, const State& s, const Item& item, bool textOnly, RECT* out) {
    const int row = rowOf(s, &item);
    if (row < 0) return false;
    const int top = (row - firstVisibleRow(tree)) * s.rowHeight;
    RECT client{};
    GetClientRect(tree, &client);
    if (textOnly) {
        const int left = labelLeft(tree, s, item);
        *out = RECT{left, top, left + measureText(s, item.text) + 2 * kLabelMargin, top + s.rowHeight};
    } else {
        *out = RECT{0, top, client.right, top + s.rowHeight};
    }
    return true;
}

void hitTest(HWND tree, const State& s, TVHITTESTINFO& info) {
    info.hItem = nullptr;
    RECT client{};
    GetClientRect(tree, &client);
    const POINT p = info.pt;
    info.flags = 0;
    if (p.y < 0) info.flags |= TVHT_ABOVE;
    if (p.y >= client.bottom) info.flags |= TVHT_BELOW;
    if (p.x < 0) info.flags |= TVHT_TOLEFT;
    if (p.x >= client.right) info.flags |= TVHT_TORIGHT;
    // A point outside the client area gets only its direction flags and no item.
    if (info.flags) return;
    const std::vector<Item*>& all = rows(s);
    // With a row height of 18 and top row 3, y = 40 falls in row 3 + 40 / 18 = 5.
    const int row = firstVisibleRow(tree) + p.y / s.rowHeight;
    if (row >= static_cast<int>(all.size())) {
        info.flags = TVHT_NOWHERE;
        return;
    }
    const Item& item = *all[static_cast<std::size_t>(row)];
    info.hItem = item.handle();
    RECT label{};
    itemRect(tree, s, item, true, &label);
    const bool buttons = (GetWindowLongPtrW(tree, GWL_STYLE) & TVS_HASBUTTONS) != 0;
    // The regions are tested from right to left. The cell just left of the label counts as the
    // button only with TVS_HASBUTTONS and an expandable item; otherwise it is indent.
    if (p.x >= label.right)
        info.flags = TVHT_ONITEMRIGHT;
    else if (p.x >= label.left)
        info.flags = TVHT_ONITEMLABEL;
    else if (buttons && item.mayExpand() && p.x >= label.left - s.indent)
        info.flags = TVHT_ONITEMBUTTON;
    else
        info.flags = TVHT_ONITEMINDENT;
}

void updateScrollLimit(HWND tree, const State& s) {
    const int count = static_cast<int>(rows(s).size());
    // The limit is the top row that shows the last row at the bottom. For example, 30 rows with a
    // page of 10 give 20.
    setScrollLimit(tree, count - rowsPerPage(tree, s));
}

void scrollTo(HWND tree, int row) {
    if (row == firstVisibleRow(tree)) return;
    SetScrollPos(tree, SB_VERT, row, TRUE);
}

void ensureVisible(HWND tree, const State& s, const Item& item) {
    const int row = rowOf(s, &item);
    if (row < 0) return;
    const int top = firstVisibleRow(tree);
    const int page = rowsPerPage(tree, s);
    // Scrolls as little as needed. A row above the page becomes the top row, and a row below it
    // becomes the last one: with top 0, a page of 10 and row 12, the new top is 3.
    if (row < top) scrollTo(tree, row);
    else if (row >= top + page) scrollTo(tree, row - page + 1);
}

int rowHeightOf(HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    // Each row is the font's height plus 2 pixels, and never less than 1, since the geometry
    // divides by it.
    return std::max(1, static_cast<int>(metrics.tmHeight) + 2);
}

}  // namespace win32impl::tree

// Painting a list control through the custom-draw stages: the parent is asked before the
// paint (CDDS_PREPAINT) and, when it wants, before and after each shown row
// (CDDS_ITEMPREPAINT, CDDS_ITEMPOSTPAINT); CDRF_SKIPDEFAULT leaves the paint or a row to it.
// An owner-drawn list (LVS_OWNERDRAWFIXED) asks its parent to draw each row (WM_DRAWITEM);
// otherwise it draws the cell texts itself.
#include "internal_list_view.h"

namespace win32impl::list {

namespace {

// Values fixed for one paint and handed to every helper: the window, the DC from BeginPaint, the
// client rectangle and the style read once at the start, so a style change made by the parent
// during a notification does not affect the rest of this paint.
struct Painter {
    HWND list;
    HDC dc;
    RECT client;
    DWORD style;
};

// Writes the stage and DC into the caller's struct before each notification, so one struct can
// serve a row's prepaint and postpaint; the parent's answer is returned as its CDRF_ flags.
LRESULT customDraw(const Painter& p, DWORD stage, NMLVCUSTOMDRAW& cd) {
    cd.nmcd.dwDrawStage = stage;
    cd.nmcd.hdc = p.dc;
    return notify(p.list, NM_CUSTOMDRAW, cd.nmcd.hdr);
}

// Fills the row with clrTextBk only when CDIS_SELECTED is set; otherwise the background that
// paint() filled stays. The colours come from cd after the parent's item prepaint, so colours the
// parent changes there are the ones used.
void drawTexts(const Painter& p, const State& s, const Item& item, const RECT& row, const NMLVCUSTOMDRAW& cd) {
    if (cd.nmcd.uItemState & CDIS_SELECTED) {
        const HBRUSH back = CreateSolidBrush(cd.clrTextBk);
        FillRect(p.dc, &row, back);
        DeleteObject(back);
    }
    SetBkMode(p.dc, TRANSPARENT);
    SetTextColor(p.dc, cd.clrText);
    int left = row.left;
    for (int c = 0; c < columnCount(s); ++c) {
        const int width = columnWidth(s, c);
        // Each cell is inset by kTextMargin on both sides; a column narrower than twice the margin
        // gives right <= left and draws nothing, but left still advances by the full width, so
        // later columns stay aligned.
        RECT cell{left + kTextMargin, row.top, left + width - kTextMargin, row.bottom};
        const std::wstring text = textOf(item, c);
        if (cell.right > cell.left)
            DrawTextW(p.dc, text.c_str(), -1, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        left += width;
    }
}

// Selection here comes from the item's LVIS_SELECTED alone, not from the focus and
// LVS_SHOWSELALWAYS rule drawRow applies, and itemData carries the item's param; nothing is sent
// when the list has no parent.
void ownerDraw(const Painter& p, const Item& item, int index, const RECT& row) {
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_LISTVIEW;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(p.list));
    draw.itemID = static_cast<UINT>(index);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = (item.state & LVIS_SELECTED) ? ODS_SELECTED : 0;
    draw.hwndItem = p.list;
    draw.hDC = p.dc;
    draw.rcItem = row;
    draw.itemData = static_cast<ULONG_PTR>(item.param);
    if (const HWND parent = GetParent(p.list))
        SendMessageW(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

// Draws one row; false when the parent's answer destroyed the control.
bool drawRow(const Painter& p, int index, bool askParent) {
    // State is looked up again after every call that reaches the parent, since its handling may
    // destroy the control (null state, false ends the paint) or remove items (an invalid index
    // skips the row but painting goes on).
    State* s = stateOf(p.list);
    if (!s) return false;
    if (!valid(*s, index)) return true;
    const RECT row = rowRect(p.list, *s, index);
    const UINT state = s->items[static_cast<std::size_t>(index)].state;
    const bool selected = (state & LVIS_SELECTED) != 0;
    const bool shown = selected && (s->focused || (p.style & LVS_SHOWSELALWAYS));
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.rc = row;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index);
    cd.nmcd.uItemState = (shown ? CDIS_SELECTED : 0u) | ((state & LVIS_FOCUSED) && s->focused ? CDIS_FOCUS : 0u);
    cd.nmcd.lItemlParam = s->items[static_cast<std::size_t>(index)].param;
    // Focused selected rows get the highlight colours; a row shown selected without focus gets
    // COLOR_WINDOWTEXT on COLOR_BTNFACE, and drawTexts fills it with that face colour because
    // CDIS_SELECTED is still set.
    cd.clrText = GetSysColor(shown && s->focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    cd.clrTextBk = GetSysColor(shown && s->focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    // Without asking the parent the answer stays CDRF_DODEFAULT: the row is drawn and no postpaint
    // is sent.
    LRESULT answer = CDRF_DODEFAULT;
    if (askParent) {
        answer = customDraw(p, CDDS_ITEMPREPAINT, cd);
        if (!(s = stateOf(p.list))) return false;
        if (!valid(*s, index)) return true;
    }
    if (!(answer & CDRF_SKIPDEFAULT)) {
        // A copy, because WM_DRAWITEM goes to the parent, whose handling may change s->items while
        // the item is still in use.
        const Item item = s->items[static_cast<std::size_t>(index)];
        if (p.style & LVS_OWNERDRAWFIXED)
            ownerDraw(p, item, index, row);
        else
            drawTexts(p, *s, item, row, cd);
        if (!(s = stateOf(p.list))) return false;
    }
    // The postpaint goes out only when the parent asked for it in its item-prepaint answer, and it
    // carries cd as the parent left it.
    if (!(answer & CDRF_NOTIFYPOSTPAINT)) return true;
    customDraw(p, CDDS_ITEMPOSTPAINT, cd);
    return stateOf(p.list) != nullptr;
}

}  // namespace

void paint(HWND list) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(list, &ps);
    // When BeginPaint fails the function returns before EndPaint and before any notification.
    if (!dc) return;
    RECT client{};
    GetClientRect(list, &client);
    const Painter p{list, dc, client, static_cast<DWORD>(GetWindowLongPtrW(list, GWL_STYLE))};
    const State* s = stateOf(list);
    const HGDIOBJ oldFont =
        SelectObject(dc, s && s->font ? static_cast<HGDIOBJ>(s->font) : GetStockObject(DEFAULT_GUI_FONT));
    // Without state the control is neither filled nor drawn; CLR_INVALID as the background means
    // the system window colour.
    if (s) {
        const COLORREF back = s->background == CLR_INVALID ? GetSysColor(COLOR_WINDOW) : s->background;
        const HBRUSH brush = CreateSolidBrush(back);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    }
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.rc = client;
    // With no state the answer is CDRF_SKIPDEFAULT, which carries no CDRF_NOTIFYPOSTPAINT, so
    // neither rows nor a postpaint follow.
    const LRESULT answer = s ? customDraw(p, CDDS_PREPAINT, cd) : CDRF_SKIPDEFAULT;
    bool alive = (s = stateOf(list)) != nullptr;
    if (alive && !(answer & CDRF_SKIPDEFAULT)) {
        const int first = topIndex(list);
        // Example: topIndex 10 and 5 rows per page give last 16, so rows 10 to 16 are tried, and
        // the loop stops at the first index that is no longer valid.
        const int last = first + rowsPerPage(list, *s) + 1;  // a part row at the bottom too
        for (int i = first; alive && i <= last; ++i) {
            const State* live = stateOf(list);
            if (!live || !valid(*live, i)) break;
            alive = drawRow(p, i, (answer & CDRF_NOTIFYITEMDRAW) != 0);
        }
    }
    if (alive && (answer & CDRF_NOTIFYPOSTPAINT)) {
        NMLVCUSTOMDRAW post{};
        post.nmcd.rc = client;
        customDraw(p, CDDS_POSTPAINT, post);
    }
    // The font is restored and EndPaint called even when the control was destroyed during the
    // paint.
    SelectObject(dc, oldFont);
    EndPaint(list, &ps);
}

}  // namespace win32impl::list

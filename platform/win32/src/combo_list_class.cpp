// "ComboLBox": the pop-up list of a COMBOBOX. It keeps only its combo box's handle (in its
// extra bytes) and shows that combo box's rows. While open it holds the capture: it
// highlights the row under the pointer, a button-up on a row chooses it and closes the
// list, and a press outside closes it without a choice. Before painting it asks the combo
// box for its colours with WM_CTLCOLORLISTBOX, so a subclass of the combo box can answer.
#include "internal.h"
#include "internal_combo_box.h"
#include "internal_controls.h"

namespace win32impl {

namespace {

using namespace combo;

constexpr int kComboIndex = 0;

HWND comboOf(HWND list) { return reinterpret_cast<HWND>(GetWindowLongPtrW(list, kComboIndex)); }

POINT clientPoint(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

// The row under a client point, or -1 off the rows.
int rowAt(const State& s, POINT p) {
    const LRESULT hit = itemFromPoint(s, p);
    return HIWORD(hit) == 0 ? LOWORD(hit) : -1;
}

struct RowLook {
    HWND combo;
    UINT ctlId;
    bool ownerDrawn;
    HDC dc;
    int width;
};

void drawRow(const RowLook& look, const State& s, int row, int y) {
    const Item& item = s.items[static_cast<std::size_t>(row)];
    const bool hot = row == s.hot;
    RECT r{0, y, look.width, y + s.itemHeight};
    if (look.ownerDrawn) {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_COMBOBOX;
        draw.CtlID = look.ctlId;
        draw.itemID = static_cast<UINT>(row);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = hot ? ODS_SELECTED : 0;
        draw.hwndItem = look.combo;
        draw.hDC = look.dc;
        draw.rcItem = r;
        draw.itemData = item.data;
        if (const HWND parent = GetParent(look.combo))
            SendMessageW(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        return;
    }
    const COLORREF oldText = hot ? SetTextColor(look.dc, GetSysColor(COLOR_HIGHLIGHTTEXT)) : 0;
    if (hot) FillRect(look.dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT textRect{r.left + 2, r.top, r.right, r.bottom};
    DrawTextW(look.dc, item.text.c_str(), static_cast<int>(item.text.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (hot) SetTextColor(look.dc, oldText);
}

void paint(HWND list) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(list, &ps);
    if (!dc) return;
    const HWND combo = comboOf(list);
    // The colour answer sets the text and background colours on the context and gives the brush.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)));
    if (!brush) brush = GetSysColorBrush(COLOR_WINDOW);
    RECT client{};
    GetClientRect(list, &client);
    FillRect(dc, &client, brush);
    if (State* s = stateOf(combo)) {
        const HGDIOBJ oldFont = s->font ? SelectObject(dc, s->font) : nullptr;
        SetBkMode(dc, TRANSPARENT);
        const RowLook look{combo, static_cast<UINT>(GetDlgCtrlID(combo)), ownerDrawn(combo), dc, client.right};
        for (int row = s->top, y = 0; y < client.bottom; ++row, y += s->itemHeight) {
            // Owner drawing may change the rows or destroy the combo box: look again each time.
            s = stateOf(combo);
            if (!s || row >= static_cast<int>(s->items.size())) break;
            drawRow(look, *s, row, y);
        }
        if (oldFont) SelectObject(dc, oldFont);
    }
    EndPaint(list, &ps);
}

void track(HWND list, POINT p) {
    State* s = stateOf(comboOf(list));
    if (!s || !s->dropped) return;
    const int row = rowAt(*s, p);
    if (row < 0 || row == s->hot) return;
    s->hot = row;
    InvalidateRect(list, nullptr, TRUE);
}

void buttonDown(HWND list, POINT p) {
    const HWND combo = comboOf(list);
    State* s = stateOf(combo);
    if (!s || !s->dropped) return;
    RECT client{};
    GetClientRect(list, &client);
    const bool inside = p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom;
    if (!inside) closeList(combo, false);  // on the field too: it toggles the list shut
}

void buttonUp(HWND list, POINT p) {
    const HWND combo = comboOf(list);
    State* s = stateOf(combo);
    if (!s || !s->dropped) return;
    const int row = rowAt(*s, p);
    if (row < 0) return;  // the release of the press that opened the list, or off the rows
    s->hot = row;
    closeList(combo, true);
}

}  // namespace

LRESULT CALLBACK comboListProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_NCCREATE:
        SetWindowLongPtrW(h, kComboIndex,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW*>(lp)->lpCreateParams));
        return DefWindowProcW(h, m, wp, lp);
    case LB_ITEMFROMPOINT: {
        const State* s = stateOf(comboOf(h));
        return s ? itemFromPoint(*s, clientPoint(lp)) : LB_ERR;
    }
    case WM_MOUSEMOVE:
        track(h, clientPoint(lp));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        buttonDown(h, clientPoint(lp));
        return 0;
    case WM_LBUTTONUP:
        buttonUp(h, clientPoint(lp));
        return 0;
    case WM_CAPTURECHANGED:  // someone else took the pointer: the list cannot stay open
        if (reinterpret_cast<HWND>(lp) != h) closeList(comboOf(h), false);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painting fills the list with the combo box's brush
    case WM_PAINT:
        paint(h);
        return 0;
    default:
        return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

// Painting a tree control through the custom-draw stages: the parent is asked before the
// paint (CDDS_PREPAINT) and, when it wants, before and after each row (CDDS_ITEMPREPAINT,
// CDDS_ITEMPOSTPAINT); CDRF_SKIPDEFAULT leaves the paint or a row to it.
#include "internal_tree_view.h"

#include <algorithm>

namespace win32impl::tree {

namespace {

constexpr COLORREF kLineColour = RGB(0xA0, 0xA0, 0xA0);

struct Painter {
    HWND tree;
    HDC dc;
    RECT client;
    DWORD style;
};

LRESULT customDraw(const Painter& p, DWORD stage, NMTVCUSTOMDRAW& cd) {
    cd.nmcd.dwDrawStage = stage;
    cd.nmcd.hdc = p.dc;
    return notify(p.tree, NM_CUSTOMDRAW, cd.nmcd.hdr);
}

void line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// The expand box: half the indent, rounded down to an odd size so its sign has a centre
// pixel (9 at the default indent); its frame and sign grow one pixel thicker for every 9.
int buttonSize(int indent) {
    const int half = indent / 2;
    return half % 2 != 0 ? half : half - 1;
}

// The connecting lines and the expand button in the cell left of the label.
void drawIndent(const Painter& p, const State& s, const Item& item, const RECT& label) {
    const int cx = label.left - s.indent / 2;
    const int cy = (label.top + label.bottom) / 2;
    if (cx < 0) return;
    const int size = buttonSize(s.indent);
    const int thickness = std::max(1, size / 9);
    const HPEN pen = CreatePen(PS_SOLID, 1, kLineColour);
    const HGDIOBJ old = SelectObject(p.dc, pen);
    if (p.style & TVS_HASLINES) {
        line(p.dc, cx, cy, label.left, cy);
        const std::vector<Item*>& level = item.parent ? item.parent->children : s.roots;
        const bool last = level.back() == &item;
        line(p.dc, cx, label.top, cx, last ? cy : label.bottom);
    }
    if ((p.style & TVS_HASBUTTONS) && item.mayExpand()) {
        const RECT box{cx - size / 2, cy - size / 2, cx + size / 2 + 1, cy + size / 2 + 1};
        FillRect(p.dc, &box, GetSysColorBrush(COLOR_WINDOW));
        const HBRUSH frame = CreateSolidBrush(kLineColour);
        for (int ring = 0; ring < thickness; ++ring) {
            const RECT edge{box.left + ring, box.top + ring, box.right - ring, box.bottom - ring};
            FrameRect(p.dc, &edge, frame);
        }
        DeleteObject(frame);
        // The sign: bars `thickness` pixels wide, centred, 2 pixels in from the frame at the default size.
        const int inset = 2 * thickness;
        const int from = -(thickness / 2);
        const int to = from + thickness;
        const RECT across{box.left + inset, cy + from, box.right - inset, cy + to};
        FillRect(p.dc, &across, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        if (!item.expanded) {
            const RECT down{cx + from, box.top + inset, cx + to, box.bottom - inset};
            FillRect(p.dc, &down, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
    }
    SelectObject(p.dc, old);
    DeleteObject(pen);
}

void drawLabel(const Painter& p, const Item& item, const RECT& label, const NMTVCUSTOMDRAW& cd) {
    const bool selected = (cd.nmcd.uItemState & CDIS_SELECTED) != 0;
    if (selected) {
        const HBRUSH back = CreateSolidBrush(cd.clrTextBk);
        FillRect(p.dc, &label, back);
        DeleteObject(back);
    }
    SetBkMode(p.dc, TRANSPARENT);
    SetTextColor(p.dc, cd.clrText);
    RECT text = label;
    text.left += kLabelMargin;
    DrawTextW(p.dc, item.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (cd.nmcd.uItemState & CDIS_FOCUS) DrawFocusRect(p.dc, &label);
}

void drawDefault(const Painter& p, const State& s, const Item& item, const NMTVCUSTOMDRAW& cd) {
    RECT label{};
    itemRect(p.tree, s, item, true, &label);
    drawIndent(p, s, item, label);
    drawLabel(p, item, label, cd);
}

// Draws one row; false when the parent's answer destroyed the control.
bool drawRow(const Painter& p, std::uintptr_t id, int top, bool askParent) {
    State* s = stateOf(p.tree);
    const Item* item = s ? find(*s, reinterpret_cast<HTREEITEM>(id)) : nullptr;
    if (!item) return s != nullptr;
    const bool selected = s->selected == item;
    const bool shown = selected && (s->focused || (p.style & TVS_SHOWSELALWAYS));
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.rc = RECT{0, top, p.client.right, top + s->rowHeight};
    cd.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item->handle());
    cd.nmcd.uItemState = (shown ? CDIS_SELECTED : 0u) | (selected && s->focused ? CDIS_FOCUS : 0u);
    cd.nmcd.lItemlParam = item->param;
    cd.clrText = GetSysColor(shown && s->focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    cd.clrTextBk = GetSysColor(shown && s->focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    cd.iLevel = depthOf(item);
    LRESULT answer = CDRF_DODEFAULT;
    if (askParent) {
        answer = customDraw(p, CDDS_ITEMPREPAINT, cd);
        if (!(s = stateOf(p.tree))) return false;
        if (!(item = find(*s, reinterpret_cast<HTREEITEM>(id)))) return true;
    }
    if (!(answer & CDRF_SKIPDEFAULT)) drawDefault(p, *s, *item, cd);
    if (!(answer & CDRF_NOTIFYPOSTPAINT)) return true;
    customDraw(p, CDDS_ITEMPOSTPAINT, cd);
    return stateOf(p.tree) != nullptr;
}

}  // namespace

void paint(HWND tree) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(tree, &ps);
    if (!dc) return;
    RECT client{};
    GetClientRect(tree, &client);
    const Painter p{tree, dc, client, static_cast<DWORD>(GetWindowLongPtrW(tree, GWL_STYLE))};
    const State* s = stateOf(tree);
    const HGDIOBJ oldFont =
        SelectObject(dc, s && s->font ? static_cast<HGDIOBJ>(s->font) : GetStockObject(DEFAULT_GUI_FONT));
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.rc = client;
    const LRESULT answer = s ? customDraw(p, CDDS_PREPAINT, cd) : CDRF_SKIPDEFAULT;
    bool alive = (s = stateOf(tree)) != nullptr;
    if (alive && !(answer & CDRF_SKIPDEFAULT)) {
        const COLORREF back = s->background == CLR_INVALID ? GetSysColor(COLOR_WINDOW) : s->background;
        const HBRUSH brush = CreateSolidBrush(back);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        // The parent may change the items while rows are drawn: rows are kept by handle.
        std::vector<std::uintptr_t> shown;
        const int first = firstVisibleRow(tree);
        const std::vector<Item*>& all = rows(*s);
        for (int row = first, top = 0; row < static_cast<int>(all.size()) && top < client.bottom; ++row, top += s->rowHeight)
            shown.push_back(all[static_cast<std::size_t>(row)]->id);
        const int rowHeight = s->rowHeight;
        for (std::size_t i = 0; i < shown.size() && alive; ++i)
            alive = drawRow(p, shown[i], static_cast<int>(i) * rowHeight, (answer & CDRF_NOTIFYITEMDRAW) != 0);
    }
    if (alive && (answer & CDRF_NOTIFYPOSTPAINT)) customDraw(p, CDDS_POSTPAINT, cd);
    SelectObject(dc, oldFont);
    EndPaint(tree, &ps);
}

}  // namespace win32impl::tree

// The "SysListView32" window class in report view: its messages, its header, and the default
// processing of the mouse and the keyboard. A press focuses, selects the item under it and
// arms drag detection; moving further than the drag size with the button held sends
// LVN_BEGINDRAG; the arrow keys move the selection; F2 asks for a label edit. The header's
// notifications reach the list's parent after the list has applied them.
#include "internal_call_counters.h"
#include "internal_controls.h"
#include "internal_list_view.h"
#include "internal_scroll_requests.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace win32impl {

namespace {

using namespace list;

// The coordinates are signed 16-bit values, and the short casts keep them negative, so a point
// left of or above the client area does not become a large positive number.
POINT pointOf(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

// Gives the item under the point, or -1 when hitTest finds none: on the header, below the last
// item, or off column 0 without full-row select.
int itemAt(HWND h, const State& s, POINT p) {
    LVHITTESTINFO info{};
    info.pt = p;
    hitTest(h, s, info);
    return info.iItem;
}

// The capture is released only when a press was armed and this list still holds it, so a button-up
// without an armed press leaves another window's capture alone.
void disarm(HWND h, State& s) {
    const bool armed = s.pressItem >= 0;
    s.pressItem = -1;
    if (armed && GetCapture() == h) ReleaseCapture();
}

// setItemState takes focus from every other item and, under LVS_SINGLESEL, the selection too.
void selectAndFocus(HWND h, int index) { setItemState(h, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }

// SetFocus runs before the state is looked up, because taking the focus from an open editor ends
// its edit and tells the parent.
void press(HWND h, LPARAM lp, bool armDrag) {
    SetFocus(h);
    State* s = stateOf(h);
    if (!s) return;
    const POINT p = pointOf(lp);
    const int hit = itemAt(h, *s, p);
    if (hit < 0) return;
    selectAndFocus(h, hit);
    // The state is looked up again because the selection's LVN_ITEMCHANGED reaches the parent,
    // which may change the items or destroy the list. Only the left button arms a drag; double
    // clicks and right presses only select.
    if (!armDrag || !(s = stateOf(h)) || !valid(*s, hit)) return;
    s->pressItem = hit;
    s->pressAt = p;
    SetCapture(h);
}

// Sends LVN_BEGINDRAG once the pointer has left the drag rectangle around the press with the
// left button held. The capture is given back first: the parent takes it for its drag.
void detectDrag(HWND h, State& s, WPARAM wp, LPARAM lp) {
    if (s.pressItem < 0) return;
    // A move without the left button held means the button went up unseen, so the press is
    // dropped.
    if (!(wp & MK_LBUTTON)) {
        disarm(h, s);
        return;
    }
    const POINT p = pointOf(lp);
    // No drag starts while the pointer stays within SM_CXDRAG and SM_CYDRAG of the press on both
    // axes. For example, with a drag size of 4, a move from (10,10) to (14,12) stays armed, and a
    // move to (15,12) starts the drag.
    if (std::abs(p.x - s.pressAt.x) <= GetSystemMetrics(SM_CXDRAG) &&
        std::abs(p.y - s.pressAt.y) <= GetSystemMetrics(SM_CYDRAG))
        return;
    // Index and point are copied first, since disarm resets pressItem.
    const int index = s.pressItem;
    const POINT at = s.pressAt;
    disarm(h, s);
    // The index is checked before its param is read, because the item may be gone.
    if (!valid(s, index)) return;
    NMLISTVIEW drag{};
    drag.iItem = index;
    drag.ptAction = at;
    drag.lParam = s.items[static_cast<std::size_t>(index)].param;
    // ptAction carries the press point, not the current pointer position.
    notify(h, LVN_BEGINDRAG, drag.hdr);
}

void key(HWND h, State& s, WPARAM vk) {
    const int count = static_cast<int>(s.items.size());
    // An empty list ignores every key, F2 included.
    if (count == 0) return;
    // focus is -1 when no item is focused, and the clamps then land on 0. VK_UP gives max(-2,0)=0,
    // VK_DOWN gives min(0,count-1)=0, and VK_NEXT counts from 0.
    const int focus = nextItem(s, -1, LVNI_FOCUSED);
    const int page = rowsPerPage(h, s);
    int target = -1;
    switch (vk) {
    case VK_UP: target = std::max(focus - 1, 0); break;
    case VK_DOWN: target = std::min(focus + 1, count - 1); break;
    // With focus 12 and a page of 10 rows, Page Up goes to 2 and Page Down to 22, or to count-1
    // when there are fewer items.
    case VK_PRIOR: target = std::max(focus - page, 0); break;
    case VK_NEXT: target = std::min(std::max(focus, 0) + page, count - 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_F2:
        // F2 edits only with LVS_EDITLABELS and a focused item, and it leaves the selection where
        // it is.
        if (focus >= 0 && (GetWindowLongPtrW(h, GWL_STYLE) & LVS_EDITLABELS)) beginLabelEdit(h, focus);
        return;
    default: return;
    }
    selectAndFocus(h, target);
    // The state is looked up again because the LVN_ITEMCHANGED sent by selectAndFocus lets the
    // parent change the items or destroy the list.
    if (State* live = stateOf(h)) ensureVisible(h, *live, target);
}

// scrolledRow turns the WM_VSCROLL request into a wanted top row; scrollTo is called only when
// that row differs from the current top.
void scroll(HWND h, State& s, int request, int thumb) {
    const int top = topIndex(h);
    const int row = scrolledRow(request, top, rowsPerPage(h, s), static_cast<int>(s.items.size()), thumb);
    if (row != top) scrollTo(h, s, row);
}

// The list is repainted without erasing so its focus look can change, and the parent then hears
// NM_SETFOCUS or NM_KILLFOCUS.
void focusChanged(HWND h, State& s, bool focused) {
    s.focused = focused;
    InvalidateRect(h, nullptr, FALSE);
    NMHDR header{};
    notify(h, focused ? NM_SETFOCUS : NM_KILLFOCUS, header);
}

// The widest text of a column, its title included, plus the cell margins.
int widestText(HWND h, const State& s, int column) {
    // The title is read into a 256-character buffer, so only the part that fits is measured.
    wchar_t title[256]{};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = 256;
    SendMessageW(s.header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    int widest = measureText(s, title);
    for (const Item& row : s.items) widest = std::max(widest, measureText(s, textOf(row, column)));
    (void)h;
    // kTextMargin is counted four times on top of the widest measured text.
    return widest + 4 * kTextMargin;
}

// The header's notifications: the list applies them, then its parent hears them.
LRESULT headerNotification(HWND h, State& s, NMHDR* note) {
    switch (note->code) {
    // A change to a header item moves cells, so the whole list is repainted with erase.
    case HDN_ITEMCHANGEDW: InvalidateRect(h, nullptr, TRUE); break;
    case HDN_DIVIDERDBLCLICKW: {
        // A double click on a divider sizes that column to its widest text.
        const int column = reinterpret_cast<NMHEADERW*>(note)->iItem;
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        item.cxy = widestText(h, s, column);
        SendMessageW(s.header, HDM_SETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        break;
    }
    default: break;
    }
    // The parent gets the header's own NMHDR, with the header's hwndFrom and idFrom. Its answer
    // goes back to the header.
    const HWND parent = GetParent(h);
    return parent ? SendMessageW(parent, WM_NOTIFY, note->idFrom, reinterpret_cast<LPARAM>(note)) : 0;
}

// The header item a column record describes: its width and title, where given.
HDITEMW headerItemOf(const LVCOLUMNW& in) {
    // Only width and title are carried over; the record's other fields are not taken.
    HDITEMW item{};
    if (in.mask & LVCF_WIDTH) {
        item.mask |= HDI_WIDTH;
        item.cxy = in.cx;
    }
    if ((in.mask & LVCF_TEXT) && in.pszText) {
        item.mask |= HDI_TEXT;
        item.pszText = in.pszText;
    }
    return item;
}

LRESULT columnMessage(HWND h, State& s, UINT m, WPARAM wp, LPARAM lp) {
    const int column = static_cast<int>(wp);
    switch (m) {
    case LVM_INSERTCOLUMNW: {
        const auto* in = reinterpret_cast<const LVCOLUMNW*>(lp);
        // A missing record fails with the index -1.
        if (!in) return -1;
        HDITEMW item = headerItemOf(*in);
        item.mask |= HDI_FORMAT;
        // Every inserted column is left-aligned text, whatever format the record asks for.
        item.fmt = HDF_LEFT | HDF_STRING;
        // The header's answer is returned as it stands: the new index, or -1.
        const LRESULT at = SendMessageW(s.header, HDM_INSERTITEMW, wp, reinterpret_cast<LPARAM>(&item));
        InvalidateRect(h, nullptr, TRUE);
        return at;
    }
    case LVM_DELETECOLUMN: {
        const BOOL done = static_cast<BOOL>(SendMessageW(s.header, HDM_DELETEITEM, wp, 0));
        // Texts are removed only after the header has deleted the column, so later columns shift
        // left by one. Items holding fewer texts than the column keep theirs.
        if (State* live = stateOf(h); done && live) {
            for (Item& item : live->items)
                if (column < static_cast<int>(item.texts.size())) item.texts.erase(item.texts.begin() + column);
            InvalidateRect(h, nullptr, TRUE);
        }
        return done;
    }
    case LVM_SETCOLUMNW: {
        const auto* in = reinterpret_cast<const LVCOLUMNW*>(lp);
        if (!in) return FALSE;
        HDITEMW item = headerItemOf(*in);
        return SendMessageW(s.header, HDM_SETITEMW, wp, reinterpret_cast<LPARAM>(&item));
    }
    // Columns out of range give 0 without asking the header.
    case LVM_GETCOLUMNWIDTH: return column >= 0 && column < columnCount(s) ? columnWidth(s, column) : 0;
    case LVM_SETCOLUMNWIDTH: {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        // The width is LOWORD(lp) read as a signed 16-bit value, so a negative value reaches the
        // header unchanged.
        item.cxy = static_cast<short>(LOWORD(lp));
        return SendMessageW(s.header, HDM_SETITEMW, wp, reinterpret_cast<LPARAM>(&item));
    }
    default: return 0;
    }
}

std::optional<LRESULT> itemMessage(HWND h, State& s, UINT m, WPARAM wp, LPARAM lp) {
    // Messages it does not serve give nullopt, so listViewProc goes on to its window messages.
    const int index = static_cast<int>(wp);
    switch (m) {
    case LVM_INSERTCOLUMNW:
    case LVM_DELETECOLUMN:
    case LVM_SETCOLUMNW:
    case LVM_GETCOLUMNWIDTH:
    case LVM_SETCOLUMNWIDTH: return columnMessage(h, s, m, wp, lp);
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(s.header);
    case LVM_INSERTITEMW: {
        const auto* in = reinterpret_cast<const LVITEMW*>(lp);
        // Only whole items can be inserted; a record aimed at a subitem fails with -1.
        if (!in || in->iSubItem != 0) return -1;
        Item item;
        item.texts.resize(1);
        if ((in->mask & LVIF_TEXT) && in->pszText) item.texts[0] = in->pszText;
        if (in->mask & LVIF_PARAM) item.param = in->lParam;
        // Only bits inside stateMask are taken, and no LVN_ITEMCHANGED is sent for them.
        if (in->mask & LVIF_STATE) item.state = in->state & in->stateMask;
        // The position is clamped, so with 3 items an iItem of 7 appends at 3 and a negative iItem
        // inserts at 0.
        const int at = std::clamp(in->iItem, 0, static_cast<int>(s.items.size()));
        s.items.insert(s.items.begin() + at, std::move(item));
        // An open edit follows its item down when a row is inserted at or above it.
        if (s.editor && s.editItem >= at) ++s.editItem;
        InvalidateRect(h, nullptr, TRUE);
        return at;
    }
    case LVM_SETITEMTEXTW:
    case LVM_GETITEMTEXTW: {
        auto* record = reinterpret_cast<LVITEMW*>(lp);
        if (!record || !valid(s, index) || record->iSubItem < 0) return m == LVM_SETITEMTEXTW ? FALSE : 0;
        Item& item = s.items[static_cast<std::size_t>(index)];
        const auto sub = static_cast<std::size_t>(record->iSubItem);
        if (m == LVM_SETITEMTEXTW) {
            // Setting a subitem beyond the stored texts grows the vector, and the gaps become
            // empty strings.
            if (item.texts.size() <= sub) item.texts.resize(sub + 1);
            item.texts[sub] = record->pszText ? record->pszText : L"";
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        if (!record->pszText || record->cchTextMax <= 0) return 0;
        const std::wstring text = textOf(item, record->iSubItem);
        // At most cchTextMax-1 characters are copied before the terminator. For example, "abcdef"
        // with cchTextMax 4 copies "abc" and returns 3.
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(record->cchTextMax - 1));
        std::copy_n(text.begin(), n, record->pszText);
        record->pszText[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case LVM_DELETEITEM: return deleteItems(h, index);
    case LVM_DELETEALLITEMS: return deleteItems(h, -1);
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(s.items.size());
    case LVM_SETITEMSTATE: {
        const auto* record = reinterpret_cast<const LVITEMW*>(lp);
        return record ? setItemState(h, index, record->state, record->stateMask) : FALSE;
    }
    case LVM_GETITEMSTATE:
        // Only the state bits named in lp are returned.
        return valid(s, index) ? static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].state & lp) : 0;
    case LVM_GETNEXTITEM:
        win32impl::countListViewNextItem();
        return nextItem(s, index, static_cast<UINT>(LOWORD(lp)));
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lp);
        // rect->left carries the LVIR_ part in and the rectangle comes back out in the same
        // record; a null record gives FALSE.
        return rect && itemRect(h, s, index, rect->left, rect);
    }
    case LVM_HITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lp);
        if (!info) return -1;
        hitTest(h, s, *info);
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE:
        ensureVisible(h, s, index);
        // The result is whether the index names an item, whether or not the list scrolled.
        return valid(s, index);
    case LVM_GETTOPINDEX: return topIndex(h);
    case LVM_GETCOUNTPERPAGE: return rowsPerPage(h, s);
    case LVM_SETBKCOLOR:
        s.background = static_cast<COLORREF>(lp);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    case LVM_GETBKCOLOR: return static_cast<LRESULT>(static_cast<LONG>(s.background));
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = s.exStyle;
        // A zero mask stands for every bit. For example, old 0x21 with wp 0x20 and lp 0 gives
        // 0x01, and wp 0 with lp 0x04 gives 0x04.
        const DWORD mask = wp == 0 ? ~DWORD{0} : static_cast<DWORD>(wp);
        s.exStyle = (old & ~mask) | (static_cast<DWORD>(lp) & mask);
        InvalidateRect(h, nullptr, TRUE);
        return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(s.exStyle);
    case LVM_EDITLABELW: return reinterpret_cast<LRESULT>(beginLabelEdit(h, index));
    case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(s.editor);
    default: return std::nullopt;
    }
}

void create(HWND h, State& s) {
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
    // LVS_NOCOLUMNHEADER leaves the header hidden, and LVS_NOSORTHEADER drops HDS_BUTTONS.
    const DWORD headerStyle =
        WS_CHILD | ((style & LVS_NOCOLUMNHEADER) ? 0u : WS_VISIBLE) | ((style & LVS_NOSORTHEADER) ? 0u : HDS_BUTTONS);
    const HWND header = CreateWindowExW(0, WC_HEADERW, nullptr, headerStyle, 0, 0, 0, 0, h, nullptr, nullptr, nullptr);
    // The state is looked up again after the header is created instead of using s, so a state
    // erased meanwhile is not written.
    State* live = stateOf(h);
    if (!live) return;
    live->header = header;
    layoutHeader(h, *live);
    measureRows(h, *live);
    (void)s;
}

}  // namespace

LRESULT CALLBACK listViewProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        // Returning FALSE here makes window creation fail for any view other than report.
        if (!create || (create->style & LVS_TYPEMASK) != LVS_REPORT) return FALSE;  // the report view only
        addState(h);
        return DefWindowProcW(h, m, wp, lp);
    }
    State* s = stateOf(h);
    if (!s) return DefWindowProcW(h, m, wp, lp);
    // List messages are served first; the switch below runs only when itemMessage declines the
    // message.
    if (const std::optional<LRESULT> answer = itemMessage(h, *s, m, wp, lp)) return *answer;
    switch (m) {
    case WM_CREATE: create(h, *s); return 0;
    case WM_NCDESTROY:
        eraseState(h);
        return DefWindowProcW(h, m, wp, lp);
    // Arrow keys and characters reach the list even inside a dialog.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wp);
        if (s->header) SendMessageW(s->header, WM_SETFONT, wp, lp);
        // Each step re-reads the state, because the header's WM_SETFONT and the WM_MEASUREITEM
        // that measureRows may send to the parent can change it.
        if ((s = stateOf(h))) layoutHeader(h, *s);
        if ((s = stateOf(h))) measureRows(h, *s);
        // LOWORD(lp) is the redraw flag of WM_SETFONT.
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SIZE:
        layoutHeader(h, *s);
        return DefWindowProcW(h, m, wp, lp);
    case WM_NOTIFY: {
        auto* note = reinterpret_cast<NMHDR*>(lp);
        // Notifications from children other than the header are answered with 0 and not passed on.
        if (note && note->hwndFrom == s->header) return headerNotification(h, *s, note);
        return 0;
    }
    case WM_COMMAND:
        // The editor is placed again after each change of its text.
        if (reinterpret_cast<HWND>(lp) == s->editor && HIWORD(wp) == EN_CHANGE) placeEditor(h);
        return 0;
    case WM_SETFOCUS: focusChanged(h, *s, true); return 0;
    case WM_KILLFOCUS: focusChanged(h, *s, false); return 0;
    case WM_LBUTTONDOWN: press(h, lp, true); return 0;
    case WM_LBUTTONDBLCLK: press(h, lp, false); return 0;
    case WM_RBUTTONDOWN: press(h, lp, false); return 0;
    case WM_MOUSEMOVE: detectDrag(h, *s, wp, lp); return 0;
    case WM_LBUTTONUP: disarm(h, *s); return 0;
    case WM_CAPTURECHANGED:
        // If another window takes the capture, the press is dropped so that a later move starts no
        // drag.
        if (reinterpret_cast<HWND>(lp) != h) s->pressItem = -1;
        return 0;
    case WM_KEYDOWN: key(h, *s, wp); return 0;
    case WM_VSCROLL: scroll(h, *s, LOWORD(wp), static_cast<short>(HIWORD(wp))); return 0;
    case WM_MOUSEWHEEL: {
        // Each WHEEL_DELTA of forward rotation moves the top up by kWheelRows. Partial deltas
        // truncate toward zero, so a delta of 60 scrolls nothing.
        const int notches = GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA;
        scrollTo(h, *s, topIndex(h) - notches * kWheelRows);
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint fills the background, under the custom-draw stages
    case WM_PAINT: paint(h); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

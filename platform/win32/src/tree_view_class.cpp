// The "SysTreeView32" window class: its messages, and the default processing of the mouse
// and the keyboard. A press selects, focuses and arms drag detection; moving further than
// the drag size with the button held sends TVN_BEGINDRAGW; a double click toggles the
// item; the arrow keys move the selection.
#include "internal_controls.h"
#include "internal_scroll_requests.h"
#include "internal_tree_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace win32impl {

namespace {

using namespace tree;

// Mouse coordinates arrive as signed 16-bit halves of lParam. Casting through short keeps
// positions left of or above the window negative, as they are reported while the mouse is
// captured. For example, a low word of 0xFFFF gives x = -1, not 65535.
POINT pointOf(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

// Runs the shared hit test for one point and returns the item in that row, or null. The optional
// flags pointer receives the TVHT_ region the point fell in.
HTREEITEM itemAt(HWND h, State& s, POINT p, UINT* flags = nullptr) {
    TVHITTESTINFO info{};
    info.pt = p;
    hitTest(h, s, info);
    if (flags) *flags = info.flags;
    return info.hItem;
}

// Ends drag detection. ReleaseCapture runs only when press() took the capture, so a capture set
// some other way is left alone. It is called on button up, on a move without the button, and just
// before TVN_BEGINDRAGW.
void disarm(HWND h, State& s) {
    s.pressItem = 0;
    if (s.captureByPress) {
        s.captureByPress = false;
        if (GetCapture() == h) ReleaseCapture();
    }
}

// SetFocus can notify the parent, which may destroy the control, so the state is looked up only
// afterwards. A press on the expand button only toggles the item; only a press on the label
// selects it and arms the drag.
void press(HWND h, LPARAM lp) {
    SetFocus(h);
    State* live = stateOf(h);
    if (!live) return;
    UINT flags = 0;
    const POINT p = pointOf(lp);
    const HTREEITEM hit = itemAt(h, *live, p, &flags);
    // A press below the last row or outside the client area stops here, after taking the focus.
    if (!hit) return;
    if (flags & TVHT_ONITEMBUTTON) {
        expand(h, hit, TVE_TOGGLE);
        return;
    }
    if (!(flags & TVHT_ONITEMLABEL)) return;
    // select() notifies the parent, which may delete the item or destroy the control, so both are
    // looked up again before the drag is armed.
    select(h, hit, TVC_BYMOUSE);
    live = stateOf(h);
    if (!live || !find(*live, hit)) return;
    // The handle's value is the item's id, so remove() clears pressItem when this item or an
    // ancestor is deleted.
    live->pressItem = reinterpret_cast<std::uintptr_t>(hit);
    live->pressAt = p;
    live->captureByPress = true;
    // The capture keeps WM_MOUSEMOVE arriving after the pointer leaves the window, so a drag that
    // heads outside is still seen.
    SetCapture(h);
}

// Sends TVN_BEGINDRAGW once the pointer has left the drag rectangle around the press with
// the left button held. The capture is given back first: the parent takes it for its drag.
void detectDrag(HWND h, State& s, WPARAM wp, LPARAM lp) {
    if (!s.pressItem) return;
    // A move with the left button up means the press ended without a drag.
    if (!(wp & MK_LBUTTON)) {
        disarm(h, s);
        return;
    }
    const POINT p = pointOf(lp);
    // The pointer must move beyond the drag metric on either axis. If SM_CXDRAG is 4 and the press
    // was at x = 10, a move to x = 14 still returns here, and x = 15 starts the drag.
    if (std::abs(p.x - s.pressAt.x) <= GetSystemMetrics(SM_CXDRAG) &&
        std::abs(p.y - s.pressAt.y) <= GetSystemMetrics(SM_CYDRAG))
        return;
    // disarm() clears pressItem, so the item and the press point are read before it runs.
    Item* item = find(s, reinterpret_cast<HTREEITEM>(s.pressItem));
    const POINT at = s.pressAt;
    disarm(h, s);
    if (!item) return;
    NMTREEVIEWW drag{};
    drag.itemNew = describe(s, item);
    // ptDrag is the point of the press, not the point where the threshold was crossed.
    drag.ptDrag = at;
    notify(h, TVN_BEGINDRAGW, drag.hdr);
}

// itemAt returns the row's item for any in-row region, so a double click on the indent or to the
// right of the label toggles the item too.
void doubleClick(HWND h, State& s, LPARAM lp) {
    if (const HTREEITEM hit = itemAt(h, s, pointOf(lp))) expand(h, hit, TVE_TOGGLE);
}

// The arrow keys, Home and End move the selection among the shown rows; Right opens a
// closed item or goes to its first child, Left closes an open one or goes to its parent.
void key(HWND h, State& s, WPARAM vk) {
    // rows() is the flattened list of shown rows in display order; an empty tree ignores the keys.
    const std::vector<Item*> all = rows(s);
    if (all.empty()) return;
    Item* current = s.selected;
    // With no selection, row is -1. Up then clamps to row 0, and Down gives min(0, size-1), also
    // row 0, so either key selects the first row.
    int row = current ? rowOf(s, current) : -1;
    Item* target = nullptr;
    switch (vk) {
    // At the first row the clamp yields the current item again, and the check at the end sends
    // nothing.
    case VK_UP: target = all[static_cast<std::size_t>(std::max(row - 1, 0))]; break;
    case VK_DOWN: target = all[static_cast<std::size_t>(std::min(row + 1, static_cast<int>(all.size()) - 1))]; break;
    case VK_HOME: target = all.front(); break;
    case VK_END: target = all.back(); break;
    case VK_RIGHT:
        if (!current) break;
        // The first Right on a closed, expandable item only opens it; a second Right moves to its
        // first child.
        if (current->mayExpand() && !current->expanded) {
            expand(h, current->handle(), TVE_EXPAND);
            return;
        }
        if (!current->children.empty()) target = current->children.front();
        break;
    case VK_LEFT:
        if (!current) break;
        // Left on an open item only closes it. On a closed item it moves to the parent, which is
        // null for a top-level item, so nothing happens there.
        if (current->expanded) {
            expand(h, current->handle(), TVE_COLLAPSE);
            return;
        }
        target = current->parent;
        break;
    // Keys not listed here leave the selection alone.
    default: return;
    }
    // Skipping the current item avoids selecting it again, and notifying again, when a clamp
    // leaves it in place.
    if (target && target != current) select(h, target->handle(), TVC_BYKEYBOARD);
}

// scrolledRow turns the SB_ request, the page size, the row count and the thumb position into a
// new top row. The window is scrolled only when that row differs from the current top.
void scroll(HWND h, State& s, int request, int thumb) {
    const int top = firstVisibleRow(h);
    const int row = scrolledRow(request, top, rowsPerPage(h, s), static_cast<int>(rows(s).size()), thumb);
    if (row != top) scrollTo(h, row);
}

// paint() picks the selection colours from s.focused, so the whole window is invalidated, without
// erasing, to redraw the selected row in its new state.
void focusChanged(HWND h, State& s, bool focused) {
    s.focused = focused;
    InvalidateRect(h, nullptr, FALSE);
    NMHDR header{};
    notify(h, focused ? NM_SETFOCUS : NM_KILLFOCUS, header);
}

// The answer to a TVM_ message; nothing for any other message.
std::optional<LRESULT> itemMessage(HWND h, State& s, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case TVM_INSERTITEMW: {
        const auto* in = reinterpret_cast<const TVINSERTSTRUCTW*>(lp);
        // A null struct, or an unknown parent handle inside insert(), gives 0, the failure answer.
        Item* item = in ? insert(s, *in) : nullptr;
        if (!item) return 0;
        // The scroll limit depends on the number of shown rows, which the new item may change.
        updateScrollLimit(h, s);
        InvalidateRect(h, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(item->handle());
    }
    case TVM_DELETEITEM: return deleteItem(h, reinterpret_cast<HTREEITEM>(lp));
    case TVM_GETITEMW:
    case TVM_SETITEMW: {
        auto* record = reinterpret_cast<TVITEMW*>(lp);
        Item* item = record ? find(s, record->hItem) : nullptr;
        // An unknown or special handle fails both the get and the set with FALSE.
        if (!item) return FALSE;
        if (m == TVM_GETITEMW) {
            fill(s, *item, *record);
            return TRUE;
        }
        // apply() may change the expanded state. The row list is marked stale first, so that
        // updateScrollLimit counts the new rows.
        apply(*item, *record);
        rowsChanged(s);
        updateScrollLimit(h, s);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case TVM_EXPAND: return expand(h, reinterpret_cast<HTREEITEM>(lp), static_cast<UINT>(wp));
    case TVM_GETNEXTITEM: {
        // find() gives null for a null handle and for TVI_ROOT, so only real items reach the
        // parent and sibling cases.
        Item* item = find(s, reinterpret_cast<HTREEITEM>(lp));
        Item* next = nullptr;
        switch (wp) {
        case TVGN_ROOT: next = s.roots.empty() ? nullptr : s.roots.front(); break;
        case TVGN_CARET: next = s.selected; break;
        case TVGN_PARENT: next = item ? item->parent : nullptr; break;
        case TVGN_CHILD: {
            const std::vector<Item*>& level = item ? item->children : s.roots;
            // Only a null handle or TVI_ROOT lists the roots. An unknown real handle gives null
            // rather than the first root.
            next = (item || lp == 0 || reinterpret_cast<HTREEITEM>(lp) == TVI_ROOT) && !level.empty() ? level.front() : nullptr;
            break;
        }
        case TVGN_NEXT:
            if (item) {
                // siblingsOf gives the parent's children, or the roots for a top-level item; the
                // last sibling has no next.
                const std::vector<Item*>& level = siblingsOf(s, item);
                const auto it = std::find(level.begin(), level.end(), item);
                if (it + 1 != level.end()) next = *(it + 1);
            }
            break;
        default: break;
        }
        return reinterpret_cast<LRESULT>(next ? next->handle() : nullptr);
    }
    case TVM_SELECTITEM:
        // Only the caret can be set; the other TVGN_ codes return FALSE.
        return wp == TVGN_CARET ? select(h, reinterpret_cast<HTREEITEM>(lp), TVC_UNKNOWN) : FALSE;
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lp);
        if (!info) return 0;
        hitTest(h, s, *info);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_GETITEMRECT: {
        // The rectangle's first bytes carry the item on the way in, as on Windows.
        auto* rect = reinterpret_cast<RECT*>(lp);
        if (!rect) return FALSE;
        HTREEITEM handle{};
        // memcpy reads the handle out of the rectangle's first bytes without an aliasing cast;
        // itemRect then overwrites the whole rectangle. A nonzero wParam asks for the text-only
        // rectangle, and an item in a collapsed branch gives FALSE.
        std::memcpy(&handle, rect, sizeof handle);
        Item* item = find(s, handle);
        return item && itemRect(h, s, *item, wp != 0, rect);
    }
    case TVM_SETBKCOLOR: {
        const COLORREF old = s.background;
        s.background = static_cast<COLORREF>(lp);
        InvalidateRect(h, nullptr, TRUE);
        // The cast through LONG sign-extends, so CLR_INVALID comes back as -1 in a 64-bit LRESULT.
        return static_cast<LRESULT>(static_cast<LONG>(old));
    }
    case TVM_GETBKCOLOR: return static_cast<LRESULT>(static_cast<LONG>(s.background));
    case TVM_SETINDENT:  // as on Windows, no narrower than the default
        // Any width below kIndent is raised to kIndent, and rows are indented by the new value at
        // the next paint.
        s.indent = std::max(kIndent, static_cast<int>(wp));
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case TVM_GETINDENT: return s.indent;
    case TVM_EDITLABELW: return reinterpret_cast<LRESULT>(beginLabelEdit(h, reinterpret_cast<HTREEITEM>(lp)));
    case TVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(s.editor);
    default: return std::nullopt;
    }
}

}  // namespace

// WM_NCCREATE creates the state before any other message needs it. Its row height starts from the
// default GUI font.
LRESULT CALLBACK treeViewProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_NCCREATE) {
        State& s = addState(h);
        s.rowHeight = rowHeightOf(nullptr);
        return DefWindowProcW(h, m, wp, lp);
    }
    State* s = stateOf(h);
    // Messages that come before WM_NCCREATE, or after the state is erased, get the default
    // processing.
    if (!s) return DefWindowProcW(h, m, wp, lp);
    // TVM_ messages are answered first; itemMessage returns nothing for every other message, which
    // then falls to the switch below.
    if (const std::optional<LRESULT> answer = itemMessage(h, *s, m, wp, lp)) return *answer;
    switch (m) {
    case WM_NCDESTROY:
        // WM_NCDESTROY is the window's last message. Once the state is erased, stateOf returns
        // null, which the notification paths check to detect destruction.
        eraseState(h);
        return DefWindowProcW(h, m, wp, lp);
    // The dialog manager then passes arrow keys and characters to the control instead of using
    // them for navigation.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wp);
        // The row height follows the font. That changes the rows per page, and so the scroll
        // limit; LOWORD(lp) is the caller's redraw request.
        s->rowHeight = rowHeightOf(s->font);
        updateScrollLimit(h, *s);
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SIZE:
        // A new height changes the rows per page, and the scroll limit follows.
        updateScrollLimit(h, *s);
        return DefWindowProcW(h, m, wp, lp);
    case WM_SETFOCUS: focusChanged(h, *s, true); return 0;
    case WM_KILLFOCUS: focusChanged(h, *s, false); return 0;
    case WM_LBUTTONDOWN: press(h, lp); return 0;
    case WM_MOUSEMOVE: detectDrag(h, *s, wp, lp); return 0;
    case WM_LBUTTONUP: disarm(h, *s); return 0;
    case WM_CAPTURECHANGED:
        // Capture taken by another window, or released, cancels drag detection without calling
        // ReleaseCapture. Clearing the flag keeps disarm() from releasing a capture the control no
        // longer has.
        if (reinterpret_cast<HWND>(lp) != h) {
            s->captureByPress = false;
            s->pressItem = 0;
        }
        return 0;
    case WM_LBUTTONDBLCLK: doubleClick(h, *s, lp); return 0;
    case WM_COMMAND:
        // The editor is placed again on each change, so its width follows the typed text.
        if (HIWORD(wp) == EN_CHANGE && reinterpret_cast<HWND>(lp) == s->editor) placeEditor(h);
        return 0;
    case WM_KEYDOWN: key(h, *s, wp); return 0;
    // The thumb position is passed as a signed 16-bit value.
    case WM_VSCROLL: scroll(h, *s, LOWORD(wp), static_cast<short>(HIWORD(wp))); return 0;
    case WM_MOUSEWHEEL: {
        // One notch forward (a delta of 120) moves the top row up by kWheelRows. The division
        // truncates, so a delta smaller than WHEEL_DELTA scrolls nothing.
        const int notches = GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA;
        scrollTo(h, firstVisibleRow(h) - notches * kWheelRows);
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint fills the background, under the custom-draw stages
    case WM_PAINT: paint(h); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

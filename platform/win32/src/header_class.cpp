// The "SysHeader32" window class: its items and messages, and the default processing of the
// mouse. A press on a divider asks the parent (HDN_BEGINTRACKW) and drags the item's width;
// a double click on a divider asks the parent to size the column; a click on an item with
// HDS_BUTTONS is reported (HDN_ITEMCLICKW). Over a divider the cursor is the sizing arrow.
//
// The parent may destroy the header from any notification, so the state is looked up again
// after each one.
#include "internal_controls.h"
#include "internal_control_states.h"
#include "internal_header.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace win32impl {

namespace header {

namespace {

// Every header's State lives in this one shared table. Entries are added on WM_NCCREATE and
// removed on WM_NCDESTROY, so a lookup after destruction finds nothing.
ControlStates<State>& states() { return ControlStates<State>::instance(); }

// Casting each half to short keeps negative coordinates. A captured drag left of or above the
// header gives, for example, x = -20 rather than 65516.
POINT pointOf(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

bool valid(const State& s, int index) { return index >= 0 && index < static_cast<int>(s.items.size()); }

// With no parent the result is 0, which every caller reads as "not refused". The record lives on
// this stack frame, so the parent must not keep pszText or pitem after it returns.
LRESULT notify(HWND h, UINT code, int index, HDITEMW* item) {
    NMHEADERW record{};
    record.hdr.hwndFrom = h;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(h));
    record.hdr.code = code;
    record.iItem = index;
    record.pitem = item;
    const HWND parent = GetParent(h);
    return parent ? SendMessageW(parent, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record)) : 0;
}

LRESULT notifyWidth(HWND h, UINT code, int index, int width) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    return notify(h, code, index, &item);
}

// Items all span the full client height, so the first out-of-band y ends the search with
// HHT_NOWHERE. A point within kDividerReach of an item's right edge is a divider hit. Only then is
// each item's rectangle tried for HHT_ONHEADER; a point right of the last item stays nowhere.
void hitTest(HWND h, const State& s, HDHITTESTINFO& info) {
    info.flags = HHT_NOWHERE;
    info.iItem = -1;
    // From the last item back, so that an item dragged to no width can be pulled out again.
    for (int i = static_cast<int>(s.items.size()) - 1; i >= 0; --i) {
        const RECT r = itemRect(h, s, i);
        if (info.pt.y < r.top || info.pt.y >= r.bottom) return;
        if (std::abs(info.pt.x - r.right) <= kDividerReach) {
            info.flags = HHT_ONDIVIDER;
            info.iItem = i;
            return;
        }
    }
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i) {
        const RECT r = itemRect(h, s, i);
        if (PtInRect(&r, info.pt)) {
            info.flags = HHT_ONHEADER;
            info.iItem = i;
            return;
        }
    }
}

HDHITTESTINFO hitAt(HWND h, const State& s, POINT p) {
    HDHITTESTINFO info{};
    info.pt = p;
    hitTest(h, s, info);
    return info;
}

// Sets an item's record: HDN_ITEMCHANGINGW (nonzero refuses), the change, HDN_ITEMCHANGEDW.
BOOL setItem(HWND h, int index, const HDITEMW& in) {
    // The index is checked twice: once before asking the parent, and again after, because the
    // parent may delete items or destroy the header from HDN_ITEMCHANGINGW. The parent receives a
    // copy, so changes it makes to that copy are not applied. A negative width is stored as 0.
    State* s = stateOf(h);
    if (!s || !valid(*s, index)) return FALSE;
    HDITEMW asked = in;
    if (notify(h, HDN_ITEMCHANGINGW, index, &asked) != 0) return FALSE;
    if (!(s = stateOf(h)) || !valid(*s, index)) return FALSE;
    Item& item = s->items[static_cast<std::size_t>(index)];
    if (in.mask & HDI_WIDTH) item.width = std::max(0, in.cxy);
    if ((in.mask & HDI_TEXT) && in.pszText) item.text = in.pszText;
    if (in.mask & HDI_FORMAT) item.format = in.fmt;
    InvalidateRect(h, nullptr, TRUE);
    HDITEMW done = in;
    notify(h, HDN_ITEMCHANGEDW, index, &done);
    return TRUE;
}

BOOL setWidth(HWND h, int index, int width) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    return setItem(h, index, item);
}

// Only the masked fields are written. Text is cut to fit cchTextMax with a terminator; for
// example, "Name" with cchTextMax 4 copies "Nam" and a zero. A buffer size of 0 or less leaves
// pszText untouched.
void fill(const Item& item, HDITEMW& out) {
    if (out.mask & HDI_WIDTH) out.cxy = item.width;
    if (out.mask & HDI_FORMAT) out.fmt = item.format;
    if ((out.mask & HDI_TEXT) && out.pszText && out.cchTextMax > 0) {
        const std::size_t n = std::min(item.text.size(), static_cast<std::size_t>(out.cchTextMax - 1));
        std::copy_n(item.text.begin(), n, out.pszText);
        out.pszText[n] = 0;
    }
}

// trackItem is cleared before capture is released or the parent is notified, so re-entrant
// messages see no drag in progress. With released false (a deletion) nothing is reported and the
// tracked width is dropped. Under HDS_FULLDRAG, move has already applied each width, so only
// HDN_ENDTRACKW is sent at the end.
void endTrack(HWND h, bool released) {
    State* s = stateOf(h);
    if (!s || s->trackItem < 0) return;
    const int index = s->trackItem;
    const int width = s->trackWidth;
    s->trackItem = -1;
    if (GetCapture() == h) ReleaseCapture();
    if (!released) return;
    notifyWidth(h, HDN_ENDTRACKW, index, width);
    if (!(GetWindowLongPtrW(h, GWL_STYLE) & HDS_FULLDRAG)) setWidth(h, index, width);
}

// A divider hit starts a drag unless the parent refuses HDN_BEGINTRACKW. The starting x and width
// are stored, and move measures from them. An item hit on an HDS_BUTTONS header only remembers
// pressItem and takes capture, so release can tell whether the button came up over the same item.
void press(HWND h, POINT p) {
    State* s = stateOf(h);
    if (!s) return;
    const HDHITTESTINFO hit = hitAt(h, *s, p);
    if (hit.flags & HHT_ONDIVIDER) {
        const int width = s->items[static_cast<std::size_t>(hit.iItem)].width;
        if (notifyWidth(h, HDN_BEGINTRACKW, hit.iItem, width) != 0) return;  // refused: no drag
        if (!(s = stateOf(h)) || !valid(*s, hit.iItem)) return;
        s->trackItem = hit.iItem;
        s->trackFromX = p.x;
        s->trackFromWidth = s->trackWidth = s->items[static_cast<std::size_t>(hit.iItem)].width;
        SetCapture(h);
        return;
    }
    if ((hit.flags & HHT_ONHEADER) && (GetWindowLongPtrW(h, GWL_STYLE) & HDS_BUTTONS)) {
        s->pressItem = hit.iItem;
        SetCapture(h);
    }
}

// The width is the start width plus the pointer's travel, floored at 0. For example, start width
// 100 at x 50: x 30 gives 80, and x -100 gives 0. An unchanged width sends nothing. With
// HDS_FULLDRAG the item is resized live; otherwise the parent only hears HDN_TRACKW.
void move(HWND h, POINT p) {
    State* s = stateOf(h);
    if (!s || s->trackItem < 0) return;
    const int width = std::max(0, s->trackFromWidth + (p.x - s->trackFromX));
    if (width == s->trackWidth) return;
    s->trackWidth = width;
    if (GetWindowLongPtrW(h, GWL_STYLE) & HDS_FULLDRAG)
        setWidth(h, s->trackItem, width);
    else
        notifyWidth(h, HDN_TRACKW, s->trackItem, width);
}

void release(HWND h, POINT p) {
    State* s = stateOf(h);
    if (!s) return;
    if (s->trackItem >= 0) {
        endTrack(h, true);
        return;
    }
    // pressItem is read and cleared before releasing capture, because WM_CAPTURECHANGED below also
    // clears it. The click is reported only if the release lands on the item that was pressed.
    const int pressed = s->pressItem;
    s->pressItem = -1;
    if (pressed < 0) return;
    if (GetCapture() == h) ReleaseCapture();
    if (!(s = stateOf(h))) return;
    const HDHITTESTINFO hit = hitAt(h, *s, p);
    if ((hit.flags & HHT_ONHEADER) && hit.iItem == pressed) notify(h, HDN_ITEMCLICKW, pressed, nullptr);
}

// Away from a divider, a double click is handled as a press. An HDS_BUTTONS item therefore still
// reports HDN_ITEMCLICKW when the second click is released.
void doubleClick(HWND h, POINT p) {
    State* s = stateOf(h);
    if (!s) return;
    const HDHITTESTINFO hit = hitAt(h, *s, p);
    if (hit.flags & HHT_ONDIVIDER)
        notify(h, HDN_DIVIDERDBLCLICKW, hit.iItem, nullptr);
    else
        press(h, p);
}

// During a drag the cursor stays the sizing arrow even after the pointer leaves the divider.
BOOL setCursor(HWND h, const State& s) {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(h, &p);
    const bool sizing = s.trackItem >= 0 || (hitAt(h, s, p).flags & HHT_ONDIVIDER);
    SetCursor(LoadCursorW(nullptr, sizing ? IDC_SIZEWE : IDC_ARROW));
    return TRUE;
}

// Returns nullopt for any message that is not an item message, so headerProc can go on to its own
// cases.
std::optional<LRESULT> itemMessage(HWND h, State& s, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(s.items.size());
    case HDM_INSERTITEMW: {
        const auto* in = reinterpret_cast<const HDITEMW*>(lp);
        if (!in) return -1;
        Item item;
        if (in->mask & HDI_WIDTH) item.width = std::max(0, in->cxy);
        if ((in->mask & HDI_TEXT) && in->pszText) item.text = in->pszText;
        if (in->mask & HDI_FORMAT) item.format = in->fmt;
        // An insert position past the end appends; for example, with 3 items and wParam 10, the
        // item goes in at 3, and 3 is returned.
        const std::size_t at = std::min(static_cast<std::size_t>(wp), s.items.size());
        s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        InvalidateRect(h, nullptr, TRUE);
        return static_cast<LRESULT>(at);
    }
    case HDM_DELETEITEM: {
        const int index = static_cast<int>(wp);
        if (!valid(s, index)) return FALSE;
        // A drag in progress is ended without reporting, since the tracked index could name the
        // deleted item or shift. The state is then fetched again.
        if (s.trackItem >= 0) endTrack(h, false);
        State* live = stateOf(h);
        if (!live) return FALSE;
        live->items.erase(live->items.begin() + index);
        live->pressItem = -1;
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case HDM_GETITEMW: {
        auto* out = reinterpret_cast<HDITEMW*>(lp);
        const int index = static_cast<int>(wp);
        if (!out || !valid(s, index)) return FALSE;
        fill(s.items[static_cast<std::size_t>(index)], *out);
        return TRUE;
    }
    case HDM_SETITEMW: {
        const auto* in = reinterpret_cast<const HDITEMW*>(lp);
        return in ? setItem(h, static_cast<int>(wp), *in) : FALSE;
    }
    case HDM_GETITEMRECT: {
        auto* out = reinterpret_cast<RECT*>(lp);
        const int index = static_cast<int>(wp);
        if (!out || !valid(s, index)) return FALSE;
        *out = itemRect(h, s, index);
        return TRUE;
    }
    // The return value is the hit item, or -1 when the point is nowhere.
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lp);
        if (!info) return -1;
        hitTest(h, s, *info);
        return info->iItem;
    }
    default: return std::nullopt;
    }
}

}  // namespace

State* stateOf(HWND header) { return states().find(header); }

// The left edge is the sum of the widths before the item, and the height is the whole client
// height. For example, with widths 100 and 50, item 1 spans x 100 to 150.
RECT itemRect(HWND header, const State& s, int index) {
    RECT client{};
    GetClientRect(header, &client);
    int left = 0;
    for (int i = 0; i < index; ++i) left += s.items[static_cast<std::size_t>(i)].width;
    return RECT{left, 0, left + s.items[static_cast<std::size_t>(index)].width, client.bottom};
}

}  // namespace header

LRESULT CALLBACK headerProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    using namespace header;
    // The state is created on the first message, so every later message can rely on it. Messages
    // for a window without state go to DefWindowProcW.
    if (m == WM_NCCREATE) {
        states().add(h);
        return DefWindowProcW(h, m, wp, lp);
    }
    State* s = stateOf(h);
    if (!s) return DefWindowProcW(h, m, wp, lp);
    // Item messages are answered first; the cases below handle only what itemMessage returns
    // nullopt for.
    if (const std::optional<LRESULT> answer = itemMessage(h, *s, m, wp, lp)) return *answer;
    switch (m) {
    case WM_NCDESTROY:
        states().erase(h);
        return DefWindowProcW(h, m, wp, lp);
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wp);
        // The low word of lParam is the redraw flag.
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETCURSOR: return setCursor(h, *s);
    case WM_LBUTTONDOWN: press(h, pointOf(lp)); return 0;
    case WM_LBUTTONDBLCLK: doubleClick(h, pointOf(lp)); return 0;
    case WM_MOUSEMOVE: move(h, pointOf(lp)); return 0;
    case WM_LBUTTONUP: release(h, pointOf(lp)); return 0;
    // Only losing capture to another window cancels a drag or press. A drag cancelled this way
    // sends no HDN_ENDTRACKW.
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lp) != h) {
            s->trackItem = -1;
            s->pressItem = -1;
        }
        return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills the background
    case WM_PAINT: paint(h); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

// The "msctls_trackbar32" window class: its messages and their answers. The range starts
// at 0 to 100, the position at 0, the thumb 20 pixels long, a line step of 1 and a page of
// 20; a position set by message is brought into the range and notifies nobody.
#include <win32/testing_trackbar.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "internal_control_states.h"
#include "internal_controls.h"
#include "internal_trackbar.h"

namespace win32impl {

namespace trackbar {

namespace {

ControlStates<State>& states() { return ControlStates<State>::instance(); }

// If min exceeds max, min wins. For example, with min 10, max 5 and pos 7: min(7,5) gives 5, then
// max(10,5) gives 10.
int clamped(const State& s, int pos) { return std::max(s.min, std::min(pos, s.max)); }

// The control repaints only when the message's wParam asked for it.
void redraw(HWND h, bool asked) {
    if (asked) InvalidateRect(h, nullptr, TRUE);
}

// A null target writes nothing and returns 0; otherwise the rectangle is copied and 1 is returned.
LRESULT copyRect(const RECT& from, LPARAM to) {
    if (to == 0) return 0;
    *reinterpret_cast<RECT*>(to) = from;
    return 1;
}

// The answer to a TBM_ message; nothing for any other message.
std::optional<LRESULT> trackbarMessage(HWND h, State& s, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case TBM_GETPOS: return s.pos;
    case TBM_GETRANGEMIN: return s.min;
    case TBM_GETRANGEMAX: return s.max;
    // The new position is brought into the range, and no WM_HSCROLL is sent.
    case TBM_SETPOS:
        s.pos = clamped(s, static_cast<int>(lp));
        redraw(h, wp != 0);
        return 0;
    case TBM_SETRANGE:
        // The low and high words are sign-extended, so a low word of 0xFFF6 gives a minimum of
        // -10. The position is then clamped to the new range.
        s.min = static_cast<short>(LOWORD(lp));
        s.max = static_cast<short>(HIWORD(lp));
        s.pos = clamped(s, s.pos);
        redraw(h, wp != 0);
        return 0;
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX:
        (m == TBM_SETRANGEMIN ? s.min : s.max) = static_cast<int>(lp);
        s.pos = clamped(s, s.pos);
        redraw(h, wp != 0);
        return 0;
    // std::exchange makes the reply the previous size.
    case TBM_SETPAGESIZE: return std::exchange(s.page, static_cast<int>(lp));
    case TBM_SETLINESIZE: return std::exchange(s.line, static_cast<int>(lp));
    case TBM_SETTHUMBLENGTH:
        // Only a TBS_FIXEDLENGTH trackbar accepts a new length, and a negative wParam becomes 0.
        // The reply is 0 either way.
        if (GetWindowLongPtrW(h, GWL_STYLE) & TBS_FIXEDLENGTH) {
            s.thumbLength = std::max(0, static_cast<int>(wp));
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    case TBM_GETTHUMBLENGTH: return s.thumbLength;
    case TBM_GETTHUMBRECT: return copyRect(thumbRect(h, s), lp);
    case TBM_GETCHANNELRECT: return copyRect(channelRect(h), lp);
    // Returning nullopt hands the message on to the switch in trackbarProc.
    default: return std::nullopt;
    }
}

void focusChanged(HWND h, State& s, bool focused) {
    s.focused = focused;
    InvalidateRect(h, nullptr, TRUE);
}

// Coordinates are sign-extended, so a point left of or above the window comes out negative.
POINT pointOf(LPARAM lp) { return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

}  // namespace

State* stateOf(HWND trackbar) { return states().find(trackbar); }

// Only the thumb codes carry the position, in the high word of wParam; every other code carries 0.
// A trackbar without a parent sends nothing.
void notify(HWND trackbar, int code) {
    const State* s = stateOf(trackbar);
    const bool withPosition = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    const WPARAM wp = MAKEWPARAM(code, withPosition && s ? s->pos : 0);
    if (const HWND parent = GetParent(trackbar)) SendMessageW(parent, WM_HSCROLL, wp, reinterpret_cast<LPARAM>(trackbar));
}

// Reports whether the clamped position differs from the old one and repaints only then. drag sends
// TB_THUMBTRACK only on true.
bool moveTo(HWND trackbar, State& s, int pos) {
    pos = clamped(s, pos);
    if (pos == s.pos) return false;
    s.pos = pos;
    InvalidateRect(trackbar, nullptr, TRUE);
    return true;
}

}  // namespace trackbar

LRESULT CALLBACK trackbarProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    using namespace trackbar;
    if (m == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        // Returning FALSE from WM_NCCREATE makes the creation of a vertical trackbar fail, so no
        // state is added for it.
        if (create && (create->style & TBS_VERT)) return FALSE;
        states().add(h);
        return DefWindowProcW(h, m, wp, lp);
    }
    State* s = stateOf(h);
    // Without a state, which happens once WM_NCDESTROY has erased it, only default handling is
    // left.
    if (!s) return DefWindowProcW(h, m, wp, lp);
    if (const std::optional<LRESULT> answer = trackbarMessage(h, *s, m, wp, lp)) return *answer;
    switch (m) {
    case WM_NCDESTROY:
        states().erase(h);
        return DefWindowProcW(h, m, wp, lp);
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS: focusChanged(h, *s, true); return 0;
    case WM_KILLFOCUS: focusChanged(h, *s, false); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: press(h, pointOf(lp)); return 0;
    case WM_MOUSEMOVE: drag(h, pointOf(lp)); return 0;
    case WM_LBUTTONUP: release(h); return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window gaining the capture; the trackbar taking the capture itself does
        // not end a drag or page press.
        if (reinterpret_cast<HWND>(lp) != h) captureLost(h);
        return 0;
    case WM_KEYDOWN: keyDown(h, wp); return 0;
    case WM_KEYUP: keyUp(h, wp); return 0;
    case WM_SIZE:
    case WM_ENABLE:
        InvalidateRect(h, nullptr, TRUE);
        return DefWindowProcW(h, m, wp, lp);
    case WM_ERASEBKGND: return 1;  // the paint fills the background, under the custom-draw stages
    case WM_PAINT: paint(h); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

namespace win32::testing {

std::optional<TrackbarState> trackbarState(HWND trackbar) {
    const win32impl::trackbar::State* s = win32impl::trackbar::stateOf(trackbar);
    // A window with no trackbar state gives nullopt.
    if (!s) return std::nullopt;
    return TrackbarState{s->min, s->max, s->pos, s->thumbLength, s->tracking};
}

}  // namespace win32::testing

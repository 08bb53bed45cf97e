// A trackbar's default handling of the mouse and the keys. A press on the thumb takes the
// capture and drags it: each move that changes the position sends TB_THUMBTRACK, the
// release TB_THUMBPOSITION and TB_ENDTRACK. A press beside the thumb moves one page toward
// the pointer (once: no repeat while held) and its release sends TB_ENDTRACK. Losing the
// capture ends either with TB_ENDTRACK. The arrow keys step a line, Page Up and Page Down a
// page, Home and End go to the ends; the key's release sends TB_ENDTRACK.
#include "internal_trackbar.h"

namespace win32impl::trackbar {

namespace {

bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

int centreOf(const RECT& thumb) { return (thumb.left + thumb.right - 1) / 2; }

// Ends a drag or a page press: the capture goes back, then TB_ENDTRACK.
void endTrack(HWND h, State& s, bool releaseCapture) {
    s.tracking = false;
    s.paging = false;
    if (releaseCapture && GetCapture() == h) ReleaseCapture();
    notify(h, TB_ENDTRACK);
}

// What a key does: the scroll code and the position it leads to; false for other keys.
bool keyAction(const State& s, WPARAM key, int& code, int& pos) {
    switch (key) {
    case VK_LEFT:
    case VK_UP: code = TB_LINEUP; pos = s.pos - s.line; return true;
    case VK_RIGHT:
    case VK_DOWN: code = TB_LINEDOWN; pos = s.pos + s.line; return true;
    case VK_PRIOR: code = TB_PAGEUP; pos = s.pos - s.page; return true;
    case VK_NEXT: code = TB_PAGEDOWN; pos = s.pos + s.page; return true;
    case VK_HOME: code = TB_TOP; pos = s.min; return true;
    case VK_END: code = TB_BOTTOM; pos = s.max; return true;
    default: return false;
    }
}

}  // namespace

void press(HWND h, POINT at) {
    SetFocus(h);
    State* s = stateOf(h);
    if (!s || s->tracking || s->paging) return;
    const RECT thumb = thumbRect(h, *s);
    if (inside(thumb, at)) {
        s->tracking = true;
        s->grab = at.x - centreOf(thumb);
        SetCapture(h);
        return;
    }
    const bool before = at.x < centreOf(thumb);
    s->paging = true;
    SetCapture(h);
    if (!(s = stateOf(h)) || !s->paging) return;
    moveTo(h, *s, before ? s->pos - s->page : s->pos + s->page);
    notify(h, before ? TB_PAGEUP : TB_PAGEDOWN);
}

void drag(HWND h, POINT at) {
    State* s = stateOf(h);
    if (!s || !s->tracking) return;
    if (moveTo(h, *s, positionAt(h, *s, at.x - s->grab))) notify(h, TB_THUMBTRACK);
}

void release(HWND h) {
    State* s = stateOf(h);
    if (!s) return;
    if (s->tracking) {
        s->tracking = false;  // the capture given back below must not end it a second time
        notify(h, TB_THUMBPOSITION);
        if (!(s = stateOf(h))) return;
        endTrack(h, *s, true);
    } else if (s->paging) {
        endTrack(h, *s, true);
    }
}

void captureLost(HWND h) {
    State* s = stateOf(h);
    if (s && (s->tracking || s->paging)) endTrack(h, *s, false);
}

void keyDown(HWND h, WPARAM key) {
    State* s = stateOf(h);
    int code = 0;
    int pos = 0;
    if (!s || !keyAction(*s, key, code, pos)) return;
    moveTo(h, *s, pos);
    notify(h, code);
}

void keyUp(HWND h, WPARAM key) {
    State* s = stateOf(h);
    int code = 0;
    int pos = 0;
    if (s && keyAction(*s, key, code, pos)) notify(h, TB_ENDTRACK);
}

}  // namespace win32impl::trackbar

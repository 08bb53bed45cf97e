// The state of a "msctls_trackbar32" control and what its window procedure, its input and
// its painting share: the range and position, the geometry of channel and thumb, and the
// notifications to the parent.
//
// A notification may end with the control destroyed, so callers look the state up again
// (stateOf) after each one instead of keeping a reference across it.
#pragma once

#include <commctrl.h>

namespace win32impl::trackbar {

constexpr int kChannelInset = 8;  // the channel's ends and the thumb centre's extremes
constexpr int kThumbWidth = 11;

struct State {
    int min = 0;
    int max = 100;
    int pos = 0;
    int thumbLength = 20;
    int line = 1;
    int page = 20;
    bool focused = false;
    // A press on the thumb drags it until the release; grab is the pointer's distance from
    // the thumb's centre at the press, kept while dragging.
    bool tracking = false;
    int grab = 0;
    // A press beside the thumb paged once; its release ends the scroll.
    bool paging = false;
};

// ---- trackbar_class.cpp ----
State* stateOf(HWND trackbar);
// Sends WM_HSCROLL with the code (and, for TB_THUMBPOSITION and TB_THUMBTRACK, the
// position) to the parent.
void notify(HWND trackbar, int code);
// Moves to pos brought into the range; true when the position changed. Repaints then.
bool moveTo(HWND trackbar, State& s, int pos);

// ---- trackbar_geometry.cpp ----
RECT channelRect(HWND trackbar);
RECT thumbRect(HWND trackbar, const State& s);
// The position whose thumb centre lies nearest to the client x.
int positionAt(HWND trackbar, const State& s, int x);

// ---- trackbar_input.cpp ----
void press(HWND trackbar, POINT at);
void drag(HWND trackbar, POINT at);
void release(HWND trackbar);
void captureLost(HWND trackbar);
void keyDown(HWND trackbar, WPARAM key);
void keyUp(HWND trackbar, WPARAM key);

// ---- trackbar_paint.cpp ----
void paint(HWND trackbar);

}  // namespace win32impl::trackbar

// The vertical scroll position of a window and the requests of WM_VSCROLL and the mouse
// wheel. Part of <windows.h>; include that.
#pragma once

// Scroll bars.
#define SB_HORZ 0
#define SB_VERT 1

// WM_VSCROLL requests (the low word of wParam).
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

// One notch of the mouse wheel; WM_MOUSEWHEEL carries a multiple of it in the high word.
#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))

extern "C" {

// The position of the window's vertical scroll bar (SB_VERT only; 0 for another bar or a
// dead window).
int WINAPI GetScrollPos(HWND hWnd, int nBar);
// Sets it, kept within the range the window gave it, and returns the previous position;
// with bRedraw the window is repainted. 0 for another bar or a dead window.
int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);

}  // extern "C"

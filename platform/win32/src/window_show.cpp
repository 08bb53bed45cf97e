// Showing and hiding windows: WM_SHOWWINDOW, then the change of place (which invalidates
// what is shown or uncovered). SW_SHOW and SW_SHOWNORMAL activate a top-level window and
// raise it; SW_SHOWNOACTIVATE does neither. Hiding the window that holds the focus (or an
// ancestor of it) takes the focus away; hiding the active window activates the next visible
// top-level window of the thread, or none.
#include "internal.h"
#include "internal_windows.h"

using namespace win32impl;

namespace {

// The focus lies in `h` or below it.
bool holdsFocus(HWND h) {
    Lock lock(windowState().mutex);
    const HWND focus = windowState().focus;
    return focus && (focus == h || isDescendant(h, focus));
}

HWND nextActive(HWND hidden) {
    Lock lock(windowState().mutex);
    for (HWND top : windowState().zOrder) {
        Window* w = findWindow(top);
        if (top != hidden && w && (w->style & WS_VISIBLE) && w->thread == GetCurrentThreadId()) return top;
    }
    return nullptr;
}

}  // namespace

extern "C" {

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    bool wasVisible = false;
    bool child = false;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        wasVisible = (w->style & WS_VISIBLE) != 0;
        child = w->parent != nullptr;
    }
    const bool show = nCmdShow != SW_HIDE;
    const bool activate = show && !child && nCmdShow != SW_SHOWNOACTIVATE;
    if (show == wasVisible) {
        if (activate) SetActiveWindow(hWnd);
        return wasVisible ? TRUE : FALSE;
    }
    SendMessageW(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (!activate) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    const bool wasActive = !show && GetActiveWindow() == hWnd;
    if (!show && holdsFocus(hWnd)) SetFocus(nullptr);
    SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, flags);
    if (wasActive) SetActiveWindow(nextActive(hWnd));
    return wasVisible ? TRUE : FALSE;
}

BOOL WINAPI CloseWindow(HWND hWnd) {
    bool child = false;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        child = w->parent != nullptr;
    }
    if (!child) ShowWindow(hWnd, SW_HIDE);
    return TRUE;
}

}  // extern "C"

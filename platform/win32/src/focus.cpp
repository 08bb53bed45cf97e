// Keyboard focus and mouse capture, one of each per process (host and plug-in share the
// main thread). SetFocus activates the window's top-level window first, then sends
// WM_KILLFOCUS to the window that loses the focus and WM_SETFOCUS to the one that gains it.
// Capture changes send WM_CAPTURECHANGED to the window that loses it. A window that is
// destroyed, disabled or hidden loses the focus and the capture without messages.
#include "internal.h"
#include "internal_windows.h"

#include <win32/testing_input.h>

using namespace win32impl;

namespace win32impl {

bool defaultInput(HWND h, UINT m, WPARAM wp, LPARAM, LRESULT* result) {
    switch (m) {
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE) SetFocus(h);
        *result = 0;
        return true;
    case WM_SYSCOMMAND:
        if ((wp & 0xFFF0) == SC_CLOSE) sendMessage(h, WM_CLOSE, 0, 0);
        *result = 0;
        return true;
    default:
        return false;
    }
}

}  // namespace win32impl

namespace win32::testing {

HWND focusWindow() { return GetFocus(); }
HWND captureWindow() { return GetCapture(); }

}  // namespace win32::testing

extern "C" {

HWND WINAPI SetFocus(HWND hWnd) {
    HWND top = nullptr;
    if (hWnd) {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return nullptr;
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        top = topLevelOf(w)->handle;
    }
    if (top && GetActiveWindow() != top) SetActiveWindow(top);
    HWND previous = nullptr;
    {
        Lock lock(windowState().mutex);
        previous = windowState().focus;
        if (previous && !findWindow(previous)) previous = nullptr;
        if (previous == hWnd) return previous;
    }
    if (previous) sendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    {
        Lock lock(windowState().mutex);
        if (hWnd && !findWindow(hWnd)) return previous;
        windowState().focus = hWnd;
    }
    if (hWnd) sendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND WINAPI GetFocus(void) {
    Lock lock(windowState().mutex);
    Window* w = findWindow(windowState().focus);
    return w && w->thread == GetCurrentThreadId() ? w->handle : nullptr;
}

HWND WINAPI SetCapture(HWND hWnd) {
    HWND previous = nullptr;
    {
        Lock lock(windowState().mutex);
        if (!findWindowOrFail(hWnd)) return nullptr;
        previous = windowState().capture;
        windowState().capture = hWnd;
    }
    if (previous && previous != hWnd && IsWindow(previous))
        sendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return previous;
}

HWND WINAPI GetCapture(void) {
    Lock lock(windowState().mutex);
    return findWindow(windowState().capture) ? windowState().capture : nullptr;
}

BOOL WINAPI ReleaseCapture(void) {
    HWND previous = nullptr;
    {
        Lock lock(windowState().mutex);
        previous = windowState().capture;
        windowState().capture = nullptr;
    }
    if (previous && IsWindow(previous)) sendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

}  // extern "C"

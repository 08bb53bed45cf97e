// The active window, one per thread as each thread's input state has its own. Activation
// raises the window to the top of the z-order and sends WM_NCACTIVATE and WM_ACTIVATE to
// the window that loses it and then to the one that gains it; the default procedure
// gives the newly active window the focus. A window that has been destroyed is no longer active.
#include "internal.h"
#include "internal_windows.h"

using namespace win32impl;

namespace {

thread_local HWND t_active = nullptr;

HWND liveActive() { return t_active != nullptr && IsWindow(t_active) ? t_active : nullptr; }

}  // namespace

extern "C" {

HWND WINAPI SetActiveWindow(HWND hWnd) {
    if (hWnd != nullptr) {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return nullptr;
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        hWnd = topLevelOf(w)->handle;  // a child activates its top-level window
        if (!topLevelOf(w)->messageOnly) raiseTopLevel(hWnd);
    }
    const HWND previous = liveActive();
    if (previous == hWnd) return previous;
    if (previous) {
        sendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        sendMessage(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hWnd));
    }
    t_active = hWnd;
    if (hWnd) {
        sendMessage(hWnd, WM_NCACTIVATE, TRUE, 0);
        sendMessage(hWnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
    }
    return previous;
}

HWND WINAPI GetActiveWindow(void) { return liveActive(); }

BOOL WINAPI SetForegroundWindow(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SetActiveWindow(hWnd);
    return TRUE;
}

HWND WINAPI GetForegroundWindow(void) { return liveActive(); }

}  // extern "C"

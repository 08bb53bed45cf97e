// The active window, one per thread as each thread's input state has its own. No
// activation messages are sent; a window that has been destroyed is no longer active.
#include <windows.h>

namespace {

thread_local HWND t_active = nullptr;

HWND liveActive() { return t_active != nullptr && IsWindow(t_active) ? t_active : nullptr; }

}  // namespace

extern "C" {

HWND WINAPI SetActiveWindow(HWND hWnd) {
    if (hWnd != nullptr) {
        if (!IsWindow(hWnd)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
    }
    const HWND previous = liveActive();
    t_active = hWnd;
    return previous;
}

HWND WINAPI GetActiveWindow(void) { return liveActive(); }

}  // extern "C"

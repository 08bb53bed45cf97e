// Enumerating windows (top-level windows in z-order), their class names and visibility.
// Every window here is made by CreateWindowExW, so every window is a Unicode window.
#include "internal.h"

#include <algorithm>
#include <cstring>

namespace {

// The name copied into a buffer of `capacity` units, cut to fit with its terminator, as
// Windows does; the count of units copied.
template <class Char>
int copyName(const std::basic_string<Char>& name, Char* buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const int count = std::min(static_cast<int>(name.size()), capacity - 1);
    std::copy_n(name.data(), count, buffer);
    buffer[count] = 0;
    return count;
}

// Depth first: each child, then its own children, in z-order.
bool enumerateDescendants(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
    for (HWND child : win32impl::childWindows(parent)) {
        if (!IsWindow(child)) continue;
        if (!callback(child, lParam)) return false;
        if (!enumerateDescendants(child, callback, lParam)) return false;
    }
    return true;
}

}  // namespace

extern "C" {

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (lpEnumFunc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (HWND window : win32impl::topLevelWindows()) {
        if (IsWindow(window) && !lpEnumFunc(window, lParam)) return FALSE;
    }
    return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (lpEnumFunc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hWndParent == nullptr) return EnumWindows(lpEnumFunc, lParam);
    return enumerateDescendants(hWndParent, lpEnumFunc, lParam) ? TRUE : FALSE;
}

// A window is visible when it and every parent up to its top-level window are.
BOOL WINAPI IsWindowVisible(HWND hWnd) {
    for (HWND window = hWnd;; window = GetParent(window)) {
        if (!IsWindow(window)) return FALSE;
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        if ((style & WS_VISIBLE) == 0) return FALSE;
        if ((style & WS_CHILD) == 0) return TRUE;
    }
}

BOOL WINAPI IsWindowUnicode(HWND hWnd) { return IsWindow(hWnd); }

int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount) {
    std::wstring name;
    if (!win32impl::windowClassName(hWnd, &name)) return 0;
    return copyName(name, lpClassName, nMaxCount);
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    std::wstring name;
    if (!win32impl::windowClassName(hWnd, &name)) return 0;
    return copyName(win32impl::utf16ToUtf8(name), lpClassName, nMaxCount);
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) { return GetWindowLongPtrW(hWnd, nIndex); }

}  // extern "C"

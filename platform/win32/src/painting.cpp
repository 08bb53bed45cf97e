// Paint passes over the window device contexts of gdi.cpp.
#include <windows.h>

#include <cstring>

extern "C" {

// Only checks the handle and takes a DC from GetDC. rcPaint stays zero and fErase FALSE.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    if (lpPaint == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::memset(lpPaint, 0, sizeof *lpPaint);
    lpPaint->hdc = GetDC(hWnd);
    return lpPaint->hdc;
}

// A pass without a DC ends with TRUE.
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (lpPaint == nullptr || lpPaint->hdc == nullptr) return TRUE;
    ReleaseDC(hWnd, lpPaint->hdc);
    return TRUE;
}

// Only checks the handle; a null handle passes. Nothing is recorded.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    if (hWnd != nullptr && !IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// The region is not looked at.
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) { return InvalidateRect(hWnd, nullptr, bErase); }

}  // extern "C"

// Walking the window tree and reading windows' classes and visibility. Part of
// <windows.h>; include that.
#pragma once

typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNOACTIVATE 4

extern "C" {

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL WINAPI IsWindowVisible(HWND hWnd);
BOOL WINAPI IsWindowUnicode(HWND hWnd);
int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount);
int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount);
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex);
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
// Minimises a top-level window (here: hides it; there is no minimised state); a child
// window stays as it is, as on Windows.
BOOL WINAPI CloseWindow(HWND hWnd);

}  // extern "C"

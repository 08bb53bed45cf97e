// The active window of a thread. Part of <windows.h>; include that.
#pragma once

extern "C" {

HWND WINAPI SetActiveWindow(HWND hWnd);
HWND WINAPI GetActiveWindow(void);

}  // extern "C"

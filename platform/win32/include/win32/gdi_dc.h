// Device contexts and the GDI objects selected into them. Part of <windows.h>; include that.
#pragma once

#define HGDI_ERROR ((HANDLE)(LONG_PTR)-1)

#define LOGPIXELSX 88
#define LOGPIXELSY 90

extern "C" {

HDC WINAPI GetDC(HWND hWnd);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
HDC WINAPI CreateCompatibleDC(HDC hdc);
BOOL WINAPI DeleteDC(HDC hdc);
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
BOOL WINAPI DeleteObject(HGDIOBJ ho);
int WINAPI GetDeviceCaps(HDC hdc, int index);

}  // extern "C"

// GDI objects (brushes, pens, stock objects) and drawing: fills, frames, lines, pixels and
// text. Part of <windows.h>; include that. Every call on a context is drawn onto the
// window's surface (or a memory context's bitmap) and written to the draw record
// (win32/testing_paint.h).
#pragma once

// Red fills the low byte, green the next, blue the third, and the top byte stays zero; RGB(0x12,
// 0x34, 0x56) is 0x00563412. Each argument is cast to BYTE first, so 256 wraps to 0.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
// These macros undo RGB: GetGValue(0x00563412) keeps the low 16 bits, 0x3412, and shifts right by
// 8 to get 0x34.
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
// Its top byte is set, which RGB never produces, so it cannot collide with a real colour.
#define CLR_INVALID 0xFFFFFFFF

// Stock objects
#define WHITE_BRUSH 0
// These are the indices GetStockObject takes. HOLLOW_BRUSH and NULL_BRUSH name the same object.
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// Pen styles
#define PS_SOLID 0
// These are the iStyle values of CreatePen.
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5

// Background modes
#define TRANSPARENT 1
#define OPAQUE 2

// Raster operations
#define SRCCOPY 0x00CC0020
#define PATCOPY 0x00F00021

// Region results (GetClipBox)
#define ERROR 0
// These are GetClipBox's results; ERROR is 0, so a zero result means failure.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

// ExtTextOut options
#define ETO_OPAQUE 0x0002
// These are bits for ExtTextOutW's options and may be combined.
#define ETO_CLIPPED 0x0004

// Polygon fill modes
#define ALTERNATE 1
#define WINDING 2

// DrawText formats
#define DT_TOP 0x00000000
// DT_TOP and DT_LEFT are zero, so they apply whenever no other vertical or horizontal bit is set.
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_END_ELLIPSIS 0x00008000

// lbColor is a COLORREF built as RGB packs it.
typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH;

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
HGDIOBJ WINAPI GetStockObject(int i);
HBRUSH WINAPI GetSysColorBrush(int nIndex);

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
int WINAPI GetClipBox(HDC hdc, LPRECT lprect);
BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc);
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL WINAPI LineTo(HDC hdc, int x, int y);
// apt points to cpt points, drawn in order.
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt);
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt);

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC hdc);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC hdc);
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI GetBkMode(HDC hdc);
int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format);
BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                        const INT* lpDx);
BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl);
BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm);

}  // extern "C"

#ifdef UNICODE
#define DrawText DrawTextW
#define ExtTextOut ExtTextOutW
#define GetTextExtentPoint32 GetTextExtentPoint32W
#define GetTextMetrics GetTextMetricsW
#endif

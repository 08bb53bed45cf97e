// The "msctls_trackbar32" window class: its styles, messages, scroll codes and the parts
// its custom-draw records name. Part of <commctrl.h>; include that (the custom-draw
// records and stages come from the tree view's part of it).
#pragma once

#define TRACKBAR_CLASSW L"msctls_trackbar32"

// Styles. Only horizontal trackbars exist here: a window made with TBS_VERT is refused.
#define TBS_HORZ 0x0000
#define TBS_VERT 0x0002
#define TBS_NOTICKS 0x0010
#define TBS_FIXEDLENGTH 0x0040  // TBM_SETTHUMBLENGTH works only with it
#define TBS_TRANSPARENTBKGND 0x1000

// Messages. Positions travel in lParam, a redraw flag in wParam.
#define TBM_GETPOS (WM_USER)
#define TBM_GETRANGEMIN (WM_USER + 1)
#define TBM_GETRANGEMAX (WM_USER + 2)
#define TBM_SETPOS (WM_USER + 5)
#define TBM_SETRANGE (WM_USER + 6)  // lParam MAKELONG(min, max)
#define TBM_SETRANGEMIN (WM_USER + 7)
#define TBM_SETRANGEMAX (WM_USER + 8)
#define TBM_SETPAGESIZE (WM_USER + 21)  // answers the previous size
#define TBM_SETLINESIZE (WM_USER + 23)  // answers the previous size
#define TBM_GETTHUMBRECT (WM_USER + 25)  // lParam a RECT*
#define TBM_GETCHANNELRECT (WM_USER + 26)  // lParam a RECT*
#define TBM_SETTHUMBLENGTH (WM_USER + 27)  // wParam the length in pixels
#define TBM_GETTHUMBLENGTH (WM_USER + 28)

// The scroll codes of the WM_HSCROLL the trackbar sends its parent: LOWORD(wParam) the
// code, HIWORD(wParam) the position for TB_THUMBPOSITION and TB_THUMBTRACK, lParam the
// trackbar.
#define TB_LINEUP 0
#define TB_LINEDOWN 1
#define TB_PAGEUP 2
#define TB_PAGEDOWN 3
#define TB_THUMBPOSITION 4
#define TB_THUMBTRACK 5
#define TB_TOP 6
#define TB_BOTTOM 7
#define TB_ENDTRACK 8

// The parts a custom-draw item record names (NMCUSTOMDRAW::dwItemSpec).
#define TBCD_TICS 0x0001
#define TBCD_THUMB 0x0002
#define TBCD_CHANNEL 0x0003

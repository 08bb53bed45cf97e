// The EDIT window class: styles, messages and notifications. Part of <windows.h>; include that.
#pragma once

// Edit styles. A single-line edit aligns its text left, centred or right; a multi-line edit
// wraps its lines at the client width unless ES_AUTOHSCROLL is set.
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L

// Messages to an edit. Positions are UTF-16 units of the text.
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_SCROLLCARET 0x00B7
#define EM_REPLACESEL 0x00C2

// Edit notifications (the high word of WM_COMMAND's wParam).
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300

// Dialog boxes from in-memory templates: the classic DLGTEMPLATE, the dialog class
// "#32770" and its default procedure, dialog units. Part of <windows.h>; include that.
#pragma once

#define DS_SETFONT 0x00000040L
#define DS_MODALFRAME 0x00000080L
#define DS_CENTER 0x00000800L

#define IDOK 1
#define IDCANCEL 2

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)

// The extra window bytes of the dialog class (DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER).
#define DLGWINDOWEXTRA 30

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#pragma pack(push, 2)
// The fixed head of a classic dialog template; the menu, class, title and (with
// DS_SETFONT) the font size and face follow it as WORD-aligned variable fields.
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE, *LPDLGTEMPLATE;
#pragma pack(pop)
typedef const DLGTEMPLATE* LPCDLGTEMPLATEW;

extern "C" {

// Creates a modeless dialog from a classic template. Templates with control items or in
// the extended form are refused (ERROR_INVALID_PARAMETER).
HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam);
// The default procedure of dialogs: runs the dialog procedure first, then the defaults.
LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);
// Dialog units of a dialog to pixels, through its font's average character size.
BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect);
// The dialog keyboard for a message meant for hDlg or one of its descendants: Tab and
// Shift+Tab move the focus among the tab stops, Enter sends WM_COMMAND(IDOK) and Escape
// WM_COMMAND(IDCANCEL), unless the focus control's WM_GETDLGCODE asks for those keys;
// any other message is translated and dispatched. False (nothing done) for other windows.
BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg);
// The next (or previous) WS_TABSTOP descendant of hDlg after hCtl, in z-order, that is
// visible and enabled, wrapping round; the first (or last) one for a null hCtl. Null
// when there is none.
HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

}  // extern "C"

#ifdef UNICODE
#define CreateDialogIndirectParam CreateDialogIndirectParamW
#define DefDlgProc DefDlgProcW
#define IsDialogMessage IsDialogMessageW
#endif

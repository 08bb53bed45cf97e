// The COMBOBOX window class (drop-down lists, and drop-down combo boxes with an EDIT child)
// and its list window "ComboLBox": the styles, messages, notifications and the record
// GetComboBoxInfo fills. Part of <windows.h>; include that.
#pragma once

// Combo box styles. Creating a CBS_SIMPLE combo box, a sorted one or a variable-height
// owner-drawn one fails with ERROR_INVALID_PARAMETER.
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L

// Messages to a combo box.
#define CB_GETEDITSEL 0x0140
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_RESETCONTENT 0x014B
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

// Combo box notifications (the high word of WM_COMMAND's wParam).
#define CBN_SELCHANGE 1
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// Messages to the list window: the row under a client point in the low word, 1 in the
// high word when the point lies outside the client area (the row is then the nearest).
#define LB_ITEMFROMPOINT 0x01A9
#define LB_ERR (-1)

// The owner-draw state of the combo box's field (as opposed to a row of its list).
#define ODS_COMBOBOXEDIT 0x1000

// The drop-down button's state in COMBOBOXINFO.
#define STATE_SYSTEM_PRESSED 0x00000008

typedef struct tagCOMBOBOXINFO {
    DWORD cbSize;       // sizeof(COMBOBOXINFO), set by the caller
    RECT rcItem;        // the field, in the combo box's client coordinates
    RECT rcButton;      // the drop-down button, likewise
    DWORD stateButton;  // STATE_SYSTEM_PRESSED while the list is open
    HWND hwndCombo;
    HWND hwndItem;  // the edit child; a drop-down list, which has none, gives itself
    HWND hwndList;  // the "ComboLBox" pop-up
} COMBOBOXINFO, *PCOMBOBOXINFO, *LPCOMBOBOXINFO;

extern "C" {

// Fills the record of a combo box; false (ERROR_INVALID_PARAMETER) for another window or a
// record whose cbSize is wrong.
BOOL WINAPI GetComboBoxInfo(HWND hwndCombo, PCOMBOBOXINFO pcbi);

}  // extern "C"

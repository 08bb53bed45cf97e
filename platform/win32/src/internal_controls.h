// The predefined window classes of the stand-in ("BUTTON", "COMBOBOX", "ComboLBox",
// "EDIT", "#32770", "SysTreeView32" and "msctls_trackbar32"): registered on first use as
// global classes, so they come back after win32::testing::reset().
#pragma once

#include "internal_windows.h"

namespace win32impl {

// The predefined class of that name, registered now if it is not yet (locked); null for
// any other name.
std::shared_ptr<WindowClass> predefinedClass(LPCWSTR name);

// The window procedures of the predefined classes.
LRESULT CALLBACK buttonProc(HWND h, UINT m, WPARAM wp, LPARAM lp);  // button_class.cpp
LRESULT CALLBACK comboBoxProc(HWND h, UINT m, WPARAM wp, LPARAM lp);  // combo_box_class.cpp
LRESULT CALLBACK comboListProc(HWND h, UINT m, WPARAM wp, LPARAM lp);  // combo_list_class.cpp
LRESULT CALLBACK editProc(HWND h, UINT m, WPARAM wp, LPARAM lp);  // edit_class.cpp
LRESULT CALLBACK treeViewProc(HWND h, UINT m, WPARAM wp, LPARAM lp);  // tree_view_class.cpp
LRESULT CALLBACK trackbarProc(HWND h, UINT m, WPARAM wp, LPARAM lp);  // trackbar_class.cpp

// The private bytes of the dialog class after DLGWINDOWEXTRA (dialog_manager.cpp).
constexpr int kDialogFontOffset = 32;   // HFONT from WM_SETFONT
constexpr int kDialogUnitsOffset = 40;  // base units: LONG x, LONG y
constexpr int kDialogTemplateFontOffset = 48;  // the font made from the template, deleted with the dialog
constexpr int kDialogClassExtra = 56;

}  // namespace win32impl

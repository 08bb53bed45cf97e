// Test hooks of the win32 stand-in: input as a user gives it, and what windows show.
// Pointer and key helpers put their messages in the target thread's queue, as real input
// arrives, and then pump the calling thread (win32::testing::pumpMessages), so a test
// sees every message the input leads to, painting included. Nothing here exists on Windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32::testing {

enum class Button { Left, Right };

// Modifier keys held for the length of one helper call (MK_SHIFT / MK_CONTROL in wParam;
// Alt has no such bit), GetKeyState, GetAsyncKeyState and TranslateMessage see them.
enum Keys : unsigned { NoKeys = 0, Shift = 1, Control = 2, Alt = 4 };

// ---- Pointer (screen pixels) ------------------------------------------------------
// Moves the pointer: WM_MOUSEMOVE to the window under it (or the capture), and
// WM_MOUSELEAVE to a window that asked for TME_LEAVE and is left. `keys` are held for the move.
void movePointer(POINT screenPoint, unsigned keys = NoKeys);
// Presses or releases a button where the pointer is. A second press within the double-click
// time and rectangle, on a window whose class has CS_DBLCLKS, is a WM_xBUTTONDBLCLK.
void pressButton(Button button, unsigned keys = NoKeys);
void releaseButton(Button button, unsigned keys = NoKeys);
// Moves to a point of the window's client area, presses and releases.
void click(HWND hwnd, POINT clientPoint, unsigned keys = NoKeys);
// Two clicks at once (no clock time between them).
void doubleClick(HWND hwnd, POINT clientPoint, unsigned keys = NoKeys);
void rightClick(HWND hwnd, POINT clientPoint, unsigned keys = NoKeys);
// Moves the pointer off the window, to a point outside every window.
void leave(HWND hwnd);
// A press and release where no window is: the active window gets WM_NCACTIVATE(FALSE) and
// WM_ACTIVATE(WA_INACTIVE), no window is active afterwards and the focus goes. A window
// holding the capture gets the press and release instead, and the activation stays.
void clickNowhere();

// ---- Keyboard ---------------------------------------------------------------------
// WM_KEYDOWN to the focus window, the WM_CHAR TranslateMessage makes of it, then WM_KEYUP.
void pressKey(int virtualKey, unsigned keys = NoKeys);
// Types each character of a UTF-8 text: letters, digits, space and the shifted digits
// as key presses (with Shift as needed), Enter for CR or LF, Tab; any other character
// as a WM_CHAR of its own, as an input method gives it.
void typeText(const std::string& utf8);

// ---- Close box --------------------------------------------------------------------
// Clicks the close box of a window with WS_SYSMENU: WM_SYSCOMMAND(SC_CLOSE), which the
// default procedure turns into WM_CLOSE. False (nothing sent) without a close box.
bool clickCloseBox(HWND hwnd);

// ---- Observation ------------------------------------------------------------------
// The window's text (WM_GETTEXT) as UTF-8.
std::string windowText(HWND hwnd);
// The first descendant of `root` (depth first, z-order) of that class (case-insensitive;
// empty: any) with that control id, or with that text.
HWND findChild(HWND root, const std::wstring& className, int controlId);
HWND findChild(HWND root, const std::wstring& className, const std::string& utf8Text);
// The controls inside `root`: its descendants with a control id (GWLP_ID not 0), the
// outermost only (a combo box's own edit field is part of the combo box), in the order they
// were created.
std::vector<HWND> controlsInCreationOrder(HWND root);
HWND focusWindow();
HWND captureWindow();
bool isEnabled(HWND hwnd);
// The window rectangle in screen pixels (empty for a dead window).
RECT rectOnScreen(HWND hwnd);

// The screen's size in pixels (1920 x 1080 until set); GetSystemMetrics reports it.
void setScreenSize(int width, int height);

// Puts the pointer, buttons, focus, capture, mouse tracking and double-click state back
// as at start. win32::testing::reset() calls it.
void resetInput();

}  // namespace win32::testing

// The state of a COMBOBOX and what its window procedure and its list window's procedure
// share: the rows, the choice, opening and closing the list, and the searches.
//
// Every step that notifies the parent may end with the combo box destroyed, so callers look
// the state up again (stateOf) after each notification instead of keeping a reference.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32impl::combo {

// The row height until the owner answers WM_MEASUREITEM, and the list's height limit.
constexpr int kDefaultItemHeight = 16;
constexpr int kMaxVisibleRows = 30;
constexpr int kButtonWidth = 17;  // the drop-down button at the field's right end, at the default row height

struct Item {
    std::wstring text;   // empty for an owner-drawn combo box without CBS_HASSTRINGS
    ULONG_PTR data = 0;  // what CB_ADDSTRING gave such a combo box
};

struct State {
    HWND combo = nullptr;
    HWND list = nullptr;
    std::vector<Item> items;
    int selected = -1;  // CB_GETCURSEL
    int hot = -1;       // the row the open list highlights
    int top = 0;        // the first row the list shows
    bool dropped = false;
    bool focused = false;
    HWND edit = nullptr;  // the CBS_DROPDOWN field's EDIT child; null in a drop-down list
    int itemHeight = kDefaultItemHeight;
    HFONT font = nullptr;
};

// The state of a live combo box, or null. Only the combo box's own thread uses it.
State* stateOf(HWND combo);
State& addState(HWND combo);
void eraseState(HWND combo);

bool ownerDrawn(HWND combo);
bool keepsStrings(HWND combo);  // rows carry text (not owner-drawn, or CBS_HASSTRINGS)

// Rows whose text matches, searched from the row after `start` round to `start` (-1: from
// the first row), case-insensitively; -1 when none.
int findPrefix(const State& s, int start, std::wstring_view prefix);
int findExact(const State& s, int start, std::wstring_view text);

// Geometry in the combo box's client coordinates.
RECT fieldRect(HWND combo);
RECT buttonRect(HWND combo);
// The drop-down button's width: it scales with the row height, as the rows do with the
// owner's scale (17 pixels at the default height).
int buttonWidth(const State& s);
// The list row under a point of the list's client area (LB_ITEMFROMPOINT's answer).
LRESULT itemFromPoint(const State& s, POINT p);
// Scrolls the list so the highlighted row is shown.
void showHot(State& s);

// Answers a message about the rows or the choice (combo_box_rows.cpp); false for any other.
bool rowMessage(HWND combo, State& s, UINT m, WPARAM wp, LPARAM lp, LRESULT* result);

// ---- combo_box_edit.cpp: the EDIT child of a CBS_DROPDOWN combo box ----
constexpr int kEditId = 1001;  // the edit child's control id
// Makes the edit child over the field; false when it cannot be made.
bool createEdit(HWND combo, State& s, HINSTANCE instance);
// Puts the row's text in the edit, all of it selected (a row without text leaves the edit
// as it is: its owner fills it); -1 empties the edit. Nothing without an edit child.
void showRowInEdit(HWND combo, int row);
// Answers what a CBS_DROPDOWN combo box passes to its edit (text, edit selection, focus)
// and the edit's notifications; false for any other message. A drop-down list answers
// CB_GETEDITSEL and CB_SETEDITSEL with CB_ERR here.
bool editMessage(HWND combo, State& s, UINT m, WPARAM wp, LPARAM lp, LRESULT* result);
// A key pressed in the edit child that the combo box takes instead (F4, Up, Down, and Enter
// and Escape while the list is open); false when the edit keeps it.
bool takeEditKey(HWND edit, WPARAM key);

// Sends the parent WM_COMMAND with the notification.
void notify(HWND combo, WORD code);
// Opens the list below the combo box (above it when the screen ends first): CBN_DROPDOWN,
// then the list is shown and takes the capture.
void openList(HWND combo);
// Closes the list. Accepting takes the highlighted row: CBN_SELENDOK, CBN_CLOSEUP and,
// when the choice changed, CBN_SELCHANGE; otherwise CBN_SELENDCANCEL, CBN_CLOSEUP.
void closeList(HWND combo, bool accept);
// A choice made while the list is closed (keys, type-ahead): CBN_SELENDOK, CBN_SELCHANGE;
// nothing when the row is already chosen or does not exist.
void chooseClosed(HWND combo, int row);
// A typed character: asks the combo box with WM_CHARTOITEM which row it leads to (-1: the
// first row after the current one beginning with it; -2: none), then highlights the row in
// the open list or chooses it in the closed one.
void typeAhead(HWND combo, WCHAR ch);
// The combo box's own answer to WM_CHARTOITEM: the first row after `current` whose text
// begins with the character, or -2 when none does.
LRESULT defaultCharToItem(const State& s, WCHAR ch, int current);

}  // namespace win32impl::combo

// The state of a "SysListView32" control in report view and what its window procedure, its
// painting and its label editor share. The columns live in the child header ("SysHeader32"):
// their widths and titles are the header items'.
//
// Every notification may end with items deleted or the control destroyed, so callers look
// the state up again (stateOf) and check the index after each one.
#pragma once

#include <commctrl.h>

#include <string>
#include <vector>

namespace win32impl::list {

constexpr int kTextMargin = 2;  // cell text inset from the cell's left edge
constexpr int kWheelRows = 3;   // rows one wheel notch scrolls

struct Item {
    std::vector<std::wstring> texts;  // by column; missing ones are empty
    UINT state = 0;
    LPARAM param = 0;
};

struct State {
    HWND list = nullptr;
    HWND header = nullptr;
    std::vector<Item> items;
    COLORREF background = CLR_INVALID;  // CLR_INVALID: the window colour
    HFONT font = nullptr;
    int rowHeight = 16;
    DWORD exStyle = 0;
    bool focused = false;
    // Label editing.
    HWND editor = nullptr;
    int editItem = -1;
    // Drag detection: armed by a press on an item, fired by a move beyond the drag size.
    int pressItem = -1;
    POINT pressAt{};
};

// ---- list_view_items.cpp ----
State* stateOf(HWND list);
State& addState(HWND list);
void eraseState(HWND list);
bool valid(const State& s, int index);
// Sends the parent WM_NOTIFY with the record (its header filled here); the parent's answer.
LRESULT notify(HWND list, UINT code, NMHDR& header);
// Sets the masked bits of the state of one item (-1: every item); LVN_ITEMCHANGED for each
// item that changes. A single-selection list first takes the selection (and, for any list,
// the focus) from the other items.
BOOL setItemState(HWND list, int index, UINT state, UINT mask);
int nextItem(const State& s, int start, UINT relation);
// Deletes one item (-1: all); an open label edit ends as cancelled first.
BOOL deleteItems(HWND list, int index);
std::wstring textOf(const Item& item, int column);

// ---- list_view_geometry.cpp ----
int columnCount(const State& s);
int columnWidth(const State& s, int column);
int columnsWidth(const State& s);
int headerHeight(HWND list, const State& s);  // 0 while the header is hidden
int topIndex(HWND list);
int rowsPerPage(HWND list, const State& s);
RECT rowRect(HWND list, const State& s, int index);  // the bounds of the columns, scrolled
// LVM_GETITEMRECT's parts: LVIR_BOUNDS, LVIR_LABEL (column 0), LVIR_ICON (no width at x 0).
bool itemRect(HWND list, const State& s, int index, int part, RECT* out);
void hitTest(HWND list, const State& s, LVHITTESTINFO& info);
int measureText(const State& s, const std::wstring& text);
void scrollTo(HWND list, const State& s, int row);
void ensureVisible(HWND list, const State& s, int index);
// Places the header over the top of the client area, as high as its font asks.
void layoutHeader(HWND list, State& s);
// The row height: the parent's WM_MEASUREITEM answer for an owner-drawn list, else the
// font's height + 4.
void measureRows(HWND list, State& s);

// ---- list_view_label_edit.cpp ----
// LVM_EDITLABELW: an EDIT child (hidden) with the item's text, then LVN_BEGINLABELEDITW; null
// when the item is dead or the parent refused. Otherwise the edit is placed over the label,
// shown, focused with its whole text selected. Enter and focus loss end the edit, Escape
// cancels it.
HWND beginLabelEdit(HWND list, int index);
// Ends the open edit: LVN_ENDLABELEDITW with the editor's text (null when cancelled); a
// nonzero answer to an accepted edit keeps the text as the item's.
void endLabelEdit(HWND list, bool accept);
// Puts the open editor over its item's label (after each change of its text).
void placeEditor(HWND list);

// ---- list_view_paint.cpp ----
void paint(HWND list);

}  // namespace win32impl::list

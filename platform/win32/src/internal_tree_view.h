// The state of a "SysTreeView32" control and what its window procedure, its painting and
// its label editor share: the items, the rows they show, the selection, expansion and the
// notifications to the parent.
//
// Every notification may end with items deleted or the control destroyed, so callers look
// items up again by handle (find) and the state again (stateOf) after each one instead of
// keeping pointers across it.
#pragma once

#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace win32impl::tree {

constexpr int kIndent = 19;      // the default and least step per level, and the width of a button cell
constexpr int kLabelMargin = 3;  // text inset inside its label rectangle
constexpr int kWheelRows = 3;    // rows one wheel notch scrolls

struct Item {
    std::uintptr_t id = 0;  // the HTREEITEM handed out; never reused in a control
    Item* parent = nullptr;
    std::vector<Item*> children;
    std::wstring text;
    LPARAM param = 0;
    std::optional<int> childrenFlag;  // cChildren as given; otherwise whether it has children
    bool expanded = false;
    // Its place among the shown rows, valid while rowListing is the state's rowsListing.
    mutable int row = 0;
    mutable unsigned rowListing = 0;

    HTREEITEM handle() const { return reinterpret_cast<HTREEITEM>(id); }
    bool mayExpand() const { return !children.empty() || childrenFlag.value_or(0) != 0; }
};

struct State {
    HWND tree = nullptr;
    // Looked up by handle for every row a paint draws: hashed, so a page costs the same
    // however many items the tree holds.
    std::unordered_map<std::uintptr_t, std::unique_ptr<Item>> items;
    std::vector<Item*> roots;
    // The shown rows, listed again only after an item is added, removed, expanded or
    // collapsed (rowsChanged): a paint and every scroll ask for them, and listing them walks
    // items spread over the heap.
    // Each listing numbers its rows in their items (Item::row), so a row is read, not counted.
    mutable std::vector<Item*> shownRows;
    mutable bool shownRowsKnown = false;
    mutable unsigned rowsListing = 0;
    std::uintptr_t nextId = 1;
    Item* selected = nullptr;
    COLORREF background = CLR_INVALID;  // CLR_INVALID: the window colour
    HFONT font = nullptr;
    int rowHeight = 16;
    int indent = kIndent;  // TVM_SETINDENT; the expand box and its lines scale with it
    bool focused = false;
    // Label editing.
    HWND editor = nullptr;
    std::uintptr_t editItem = 0;
    // Drag detection: armed by a press on an item, fired by a move beyond the drag size.
    std::uintptr_t pressItem = 0;
    POINT pressAt{};
    bool captureByPress = false;
};

// ---- tree_view_items.cpp ----
State* stateOf(HWND tree);
State& addState(HWND tree);
void eraseState(HWND tree);

// The live item of a handle, or null (TVI_ROOT, null, stale handles).
Item* find(State& s, HTREEITEM handle);
// Inserts an item as TVM_INSERTITEMW describes it; null when its parent is not an item.
Item* insert(State& s, const TVINSERTSTRUCTW& in);
// Removes an item and its subtree (all items for null); forgets the selection and the
// pressed item when they were among them. True when the selection was removed.
bool remove(State& s, Item* item);
// The siblings list an item lies in.
std::vector<Item*>& siblingsOf(State& s, Item* item);
int depthOf(const Item* item);
// The rows shown when scrolled to the top: every item whose ancestors are all expanded.
// Valid until the next rowsChanged: a caller that sends a notification meanwhile copies it.
const std::vector<Item*>& rows(const State& s);
// Every change of which items are shown calls it, so that rows lists them again.
void rowsChanged(State& s);
int rowOf(const State& s, const Item* item);  // -1 when not shown
// Item records as TVM_GETITEMW fills them and as TVM_SETITEMW applies them.
void fill(const State& s, const Item& item, TVITEMW& out);
void apply(Item& item, const TVITEMW& in);
// The record a notification carries of an item: handle, data and state (empty for null).
TVITEMW describe(const State& s, const Item* item);

// ---- tree_view_geometry.cpp ----
int firstVisibleRow(HWND tree);
int rowsPerPage(HWND tree, const State& s);
// The text rectangle (or the whole row) of a shown item in client coordinates; false when
// the item is not shown.
bool itemRect(HWND tree, const State& s, const Item& item, bool textOnly, RECT* out);
// The left edge of an item's label.
int labelLeft(HWND tree, const State& s, const Item& item);
int measureText(const State& s, const std::wstring& text);
void hitTest(HWND tree, const State& s, TVHITTESTINFO& info);
// Keeps the scroll position within what the rows allow.
void updateScrollLimit(HWND tree, const State& s);
// Scrolls so the item's row is shown.
void ensureVisible(HWND tree, const State& s, const Item& item);
void scrollTo(HWND tree, int row);
// Measures the row height of a font (tmHeight + 2).
int rowHeightOf(HFONT font);

// ---- tree_view_actions.cpp ----
// Sends the parent WM_NOTIFY with the record (its header filled here); the parent's answer.
LRESULT notify(HWND tree, UINT code, NMHDR& header);
// TVM_SELECTITEM(TVGN_CARET): TVN_SELCHANGINGW (which may refuse), then TVN_SELCHANGEDW.
BOOL select(HWND tree, HTREEITEM item, UINT cause);
// TVM_EXPAND: TVN_ITEMEXPANDINGW (which may refuse), then TVN_ITEMEXPANDEDW.
BOOL expand(HWND tree, HTREEITEM item, UINT action);
// TVM_DELETEITEM (TVI_ROOT or null: every item); TVN_SELCHANGEDW when the selection went.
BOOL deleteItem(HWND tree, HTREEITEM item);

// ---- tree_view_label_edit.cpp ----
// TVM_EDITLABELW: makes a hidden EDIT child, asks the parent (TVN_BEGINLABELEDITW, during
// which TVM_GETEDITCONTROL answers the EDIT), then places it over the item's label, shows
// it and selects its whole text; the edit, or null when the item is dead or the parent
// refused. Enter and focus loss end the edit, Escape cancels it.
HWND beginLabelEdit(HWND tree, HTREEITEM item);
// Places the open editor over its item's label, wide enough for its text, with
// SetWindowPos; after the start and after each change of its text.
void placeEditor(HWND tree);
// Ends the open edit: TVN_ENDLABELEDITW with the editor's text (null when cancelled); a
// nonzero answer to an accepted edit keeps the text as the item's label.
void endLabelEdit(HWND tree, bool accept);

// ---- tree_view_paint.cpp ----
void paint(HWND tree);

}  // namespace win32impl::tree

// The state of a "SysHeader32" control, shared by its window procedure and its painting.
#pragma once

#include <commctrl.h>

#include <string>
#include <vector>

namespace win32impl::header {

constexpr int kDividerReach = 4;  // pixels either side of an item's right edge that grab its divider
constexpr int kTextMargin = 6;    // title inset from the item's left edge

struct Item {
    int width = 0;
    std::wstring text;
    int format = HDF_LEFT | HDF_STRING;
};

struct State {
    std::vector<Item> items;
    HFONT font = nullptr;
    // A divider drag: the item, where the press was and the width then.
    int trackItem = -1;
    int trackFromX = 0;
    int trackFromWidth = 0;
    int trackWidth = 0;  // without HDS_FULLDRAG: the width the drag shows, applied at the release
    // A press on an item (HDS_BUTTONS), clicked when released over it.
    int pressItem = -1;
};

State* stateOf(HWND header);

// The item's rectangle in client coordinates: its left edge is the sum of the widths before it.
RECT itemRect(HWND header, const State& s, int index);

void paint(HWND header);

}  // namespace win32impl::header

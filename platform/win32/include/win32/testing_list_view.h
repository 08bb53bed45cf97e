// Test hook of the win32 stand-in: what a "SysListView32" control holds. Nothing here
// exists on Windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32::testing {

struct ListViewColumn {
    int width = 0;  // pixels, the header item's
    std::wstring title;
};

struct ListViewItem {
    std::vector<std::wstring> texts;  // by column, as set
    UINT state = 0;                   // LVIS_SELECTED, LVIS_FOCUSED
};

struct ListViewState {
    std::vector<ListViewColumn> columns;
    std::vector<ListViewItem> items;
    int topIndex = 0;
    int rowHeight = 0;
    HWND editor = nullptr;  // the open label editor, null when none
    int editItem = -1;
};

// Empty for a window that is not a list view.
ListViewState listViewState(HWND list);

}  // namespace win32::testing

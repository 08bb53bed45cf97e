// The row a list-like control (tree view, list view) scrolls to for a WM_VSCROLL request,
// from its first visible row, its rows per page and its row count; the first visible row
// itself for a request it does not take. The control keeps the result within its limits.
#pragma once

#include <windows.h>

namespace win32impl {

inline int scrolledRow(int request, int top, int page, int rowCount, int thumb) {
    switch (request) {
    case SB_LINEUP: return top - 1;
    case SB_LINEDOWN: return top + 1;
    case SB_PAGEUP: return top - page;
    case SB_PAGEDOWN: return top + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return rowCount;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return thumb;
    default: return top;
    }
}

}  // namespace win32impl

// The vertical scroll position each window keeps: a control that scrolls its rows reads it
// as its first visible row and sets the limit its rows allow.
#include "internal_windows.h"

#include <algorithm>

using namespace win32impl;

namespace win32impl {

void setScrollLimit(HWND h, int maxPos) {
    Lock lock(windowState().mutex);
    Window* w = findWindow(h);
    if (!w) return;
    w->scrollMax = std::max(0, maxPos);
    w->scrollPos = std::min(w->scrollPos, w->scrollMax);
}

}  // namespace win32impl

extern "C" {

int WINAPI GetScrollPos(HWND hWnd, int nBar) {
    Lock lock(windowState().mutex);
    const Window* w = findWindowOrFail(hWnd);
    return w && nBar == SB_VERT ? w->scrollPos : 0;
}

int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    int previous = 0;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w || nBar != SB_VERT) return 0;
        previous = w->scrollPos;
        w->scrollPos = std::clamp(nPos, 0, w->scrollMax);
    }
    if (bRedraw) InvalidateRect(hWnd, nullptr, TRUE);
    return previous;
}

}  // extern "C"

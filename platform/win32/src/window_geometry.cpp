// Window geometry: window and client rectangles, moving and sizing with WM_NCCALCSIZE,
// WM_WINDOWPOSCHANGED, WM_SIZE and WM_MOVE, coordinates, the top-level z-order, system
// metrics and colours.
#include "internal.h"
#include "internal_gdi.h"
#include "internal_windows.h"

#include <win32/testing_input.h>

#include <algorithm>
#include <atomic>

using namespace win32impl;

namespace {

// The caption's height at 96 dpi: it follows the screen's resolution, so that its text
// is as legible at every UI scale. The frames keep their sizes, which the dialogs' own
// layout counts in points.
constexpr int kCaptionHeight = 23;  // SM_CYCAPTION
// The frame widths are unscaled pixels. They are shared by defaultInsets and GetSystemMetrics.
constexpr int kDialogFrame = 3;     // SM_CXDLGFRAME
constexpr int kSizingFrame = 8;     // SM_CXFRAME with its padding
constexpr int kClientEdge = 2;      // SM_CXEDGE
// These are reported for SM_CXDOUBLECLK/SM_CYDOUBLECLK and SM_CXDRAG/SM_CYDRAG.
constexpr int kDoubleClickSize = 4;
constexpr int kDragSize = 4;

// Flags Windows itself puts in WINDOWPOS for DefWindowProc's WM_WINDOWPOSCHANGED.
constexpr UINT kNoClientSize = 0x0800;
// setWindowPos sets these flags when the client origin or size is unchanged, and defaultGeometry
// reads them to skip WM_MOVE or WM_SIZE.
constexpr UINT kNoClientMove = 0x1000;

// Atomic so that setScreenSize and GetSystemMetrics may run on different threads.
std::atomic<int> screenWidth{1920};
std::atomic<int> screenHeight{1080};

// Example: {0,0,10,10} moved by (5,-2) gives {5,-2,15,8}.
RECT offsetRect(RECT r, LONG dx, LONG dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

LONG width(const RECT& r) { return r.right - r.left; }
LONG height(const RECT& r) { return r.bottom - r.top; }

// Asks the window for its client area: rgrc[0] holds the proposed window rectangle in
// parent coordinates and comes back as the client rectangle.
RECT calculateClient(HWND h, const RECT& windowRect, bool sizing) {
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = windowRect;
    params.rgrc[1] = windowRect;
    params.rgrc[2] = windowRect;
    sendMessage(h, WM_NCCALCSIZE, sizing ? TRUE : FALSE, reinterpret_cast<LPARAM>(&params));
    // The result is made relative to the window's top-left corner. Example: window
    // {100,50,400,350} with 8-pixel insets comes back as {108,58,392,342}, which becomes
    // {8,8,292,292}.
    RECT client = offsetRect(params.rgrc[0], -windowRect.left, -windowRect.top);
    // Frames wider than the window give an empty client rather than a negative size. Example:
    // {0,0,10,10} with 8-pixel insets gives right 2, which is raised to 8, so the width is 0.
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    return client;
}

// Removes every occurrence of the handle, not only the first.
void removeFromZOrder(std::vector<HWND>& order, HWND h) { order.erase(std::remove(order.begin(), order.end(), h), order.end()); }

// The parent's client-coordinate point of a screen point (or the screen point itself).
POINT screenOriginOfClient(const Window& w) {
    // Returns the window's client top-left in screen coordinates, found by walking its ancestors.
    const RECT client = clientRectOnScreen(w);
    return POINT{client.left, client.top};
}

}  // namespace

namespace win32impl {

// Follows parent links upward. It stops at a parent handle with no record and returns the last
// window found, and a null argument returns null.
Window* topLevelOf(Window* w) {
    while (w && w->parent) {
        Window* p = findWindow(w->parent);
        if (!p) break;
        w = p;
    }
    return w;
}

// A child's rect is stored in its parent's client coordinates. This recurses through
// clientRectOnScreen, so each ancestor's client origin is added.
RECT windowRectOnScreen(const Window& w) {
    if (!w.parent) return w.rect;
    const Window* p = findWindow(w.parent);
    if (!p) return w.rect;
    const RECT parentClient = clientRectOnScreen(*p);
    return offsetRect(w.rect, parentClient.left, parentClient.top);
}

// The client rect is stored relative to the window's own top-left corner, as calculateClient
// produces it.
RECT clientRectOnScreen(const Window& w) {
    const RECT r = windowRectOnScreen(w);
    return offsetRect(w.client, r.left, r.top);
}

// The window counts as visible only if it and every ancestor have WS_VISIBLE. A parent handle with
// no record ends the walk with false.
bool isVisible(const Window& w) {
    const Window* v = &w;
    while (v) {
        if (!(v->style & WS_VISIBLE)) return false;
        if (!v->parent) return true;
        v = findWindow(v->parent);
    }
    return false;
}

// WS_CAPTION contains both WS_BORDER and WS_DLGFRAME, so the first test needs both bits. Example:
// WS_OVERLAPPEDWINDOW with WS_EX_CLIENTEDGE gives frame 8 + 2 = 10, so the insets are {10, 10 +
// caption, 10, 10}.
RECT defaultInsets(DWORD style, DWORD exStyle) {
    int frame = 0;
    int caption = 0;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        frame = (style & WS_THICKFRAME) ? kSizingFrame : kDialogFrame;
        caption = scaledForScreen(kCaptionHeight);
    } else if (style & WS_THICKFRAME) {
        frame = kSizingFrame;
    } else if (style & WS_DLGFRAME) {
        frame = kDialogFrame;
    } else if (style & WS_BORDER) {
        frame = 1;
    }
    if (exStyle & WS_EX_CLIENTEDGE) frame += kClientEdge;
    return RECT{frame, frame + caption, frame, frame};
}

// Called with the state mutex held. Each pass collects the windows owned by the previous level,
// and the loop ends on the first empty level.
void raiseTopLevel(HWND h) {
    auto& order = windowState().zOrder;
    // The window, above it the windows it owns, above those the windows they own, each
    // level in its own z-order; an ownership cycle (GWLP_HWNDPARENT can make one) is
    // followed once.
    std::vector<std::vector<HWND>> levels{{h}};
    // seen keeps a window from being collected twice, which ends an ownership cycle.
    std::vector<HWND> seen{h};
    while (!levels.back().empty()) {
        std::vector<HWND> next;
        // Walking the current z-order keeps each level in its existing relative order.
        for (HWND o : order) {
            Window* w = findWindow(o);
            if (!w || std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
            const auto& owners = levels.back();
            if (std::find(owners.begin(), owners.end(), w->owner) == owners.end()) continue;
            next.push_back(o);
            seen.push_back(o);
        }
        levels.push_back(std::move(next));
    }
    // Example: h owns A and A owns B, so the levels are {h},{A},{B},{}. The reversed levels make
    // front B, A, h, which goes to the top of the order.
    for (HWND r : seen) removeFromZOrder(order, r);
    std::vector<HWND> front;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) front.insert(front.end(), level->begin(), level->end());
    order.insert(order.begin(), front.begin(), front.end());
}

// Sizes a new window's client area; called by CreateWindowExW between WM_NCCREATE and WM_CREATE.
void setInitialClient(HWND h) {
    // The rect is read under the lock, which is released before WM_NCCALCSIZE so the window
    // procedure runs without it held. The second lookup is needed because the window may have been
    // destroyed meanwhile.
    RECT rect;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        rect = w->rect;
    }
    const RECT client = calculateClient(h, rect, false);
    Lock lock(windowState().mutex);
    if (Window* w = findWindow(h)) w->client = client;
}

}  // namespace win32impl

namespace {

// A snapshot taken before any message is sent, compared afterwards to decide on repaints and on
// the WINDOWPOS flags.
struct Change {
    RECT oldRect;
    RECT oldClient;
    bool wasVisible;
};

// SetWindowPos: WM_WINDOWPOSCHANGING, WM_NCCALCSIZE when the size or frame changes, the
// new place and z-order, the areas to repaint, WM_WINDOWPOSCHANGED (whose default gives
// WM_MOVE and WM_SIZE), and activation of a top-level window.
BOOL setWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags) {
    // WM_WINDOWPOSCHANGING handlers may rewrite x, y, cx and cy in this structure, and their
    // values are the ones applied.
    WINDOWPOS pos{h, after, x, y, cx, cy, flags};
    Change before{};
    bool child = false;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(h);
        if (!w) return FALSE;
        before = Change{w->rect, w->client, isVisible(*w)};
        child = w->parent != nullptr;
        // With SWP_NOMOVE or SWP_NOSIZE the current values are filled in, so the handler and the
        // later comparisons see real coordinates.
        if (flags & SWP_NOMOVE) {
            pos.x = w->rect.left;
            pos.y = w->rect.top;
        }
        if (flags & SWP_NOSIZE) {
            pos.cx = width(w->rect);
            pos.cy = height(w->rect);
        }
    }
    if (!(flags & SWP_NOSENDCHANGING)) sendMessage(h, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // Negative sizes are clamped only after the handler has had its say.
    pos.cx = std::max(0, pos.cx);
    pos.cy = std::max(0, pos.cy);
    const RECT newRect{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    const bool sized = width(newRect) != width(before.oldRect) || height(newRect) != height(before.oldRect);
    const bool moved = newRect.left != before.oldRect.left || newRect.top != before.oldRect.top;
    RECT client = before.oldClient;
    // A pure move keeps the old client rect, because it is relative to the window. Only a size or
    // frame change asks WM_NCCALCSIZE again.
    if (sized || (flags & SWP_FRAMECHANGED)) client = calculateClient(h, newRect, true);
    bool nowVisible = false;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        // The window may have been destroyed by a handler while the lock was released.
        if (!w) return FALSE;
        w->rect = newRect;
        w->client = client;
        if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
        if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
        // Only HWND_TOP and HWND_TOPMOST reorder anything here. A child goes to the front of its
        // parent's children list, and a message-only window is left out of the top-level order.
        if (!(flags & SWP_NOZORDER) && (after == HWND_TOP || after == HWND_TOPMOST)) {
            if (w->parent) {
                if (Window* p = findWindow(w->parent)) {
                    removeFromZOrder(p->children, h);
                    p->children.insert(p->children.begin(), h);
                }
            } else if (!w->messageOnly) {
                raiseTopLevel(h);
            }
        }
        nowVisible = isVisible(*w);
        const bool resized = sized || (flags & SWP_FRAMECHANGED);
        if (!(flags & SWP_NOREDRAW)) {
            // The whole window and its children are repainted when they become visible or change
            // size or frame. A plain move of an already visible window repaints nothing of its
            // own.
            if (nowVisible && (resized || !before.wasVisible)) {
                invalidate(*w, nullptr, true, Children::All);
                w->framePending = true;
            }
            // What the window covered before is uncovered in its parent.
            if (child && before.wasVisible && (moved || sized || !nowVisible)) {
                // before.oldRect is in the parent's client coordinates, like every child rect.
                if (Window* p = findWindow(w->parent)) invalidate(*p, &before.oldRect, true, Children::Default);
            }
        }
    }
    // WM_WINDOWPOSCHANGED reports the clamped rect actually applied, not the values asked for.
    pos.x = newRect.left;
    pos.y = newRect.top;
    pos.cx = width(newRect);
    pos.cy = height(newRect);
    pos.flags = flags;
    // Example: moving a window 10 pixels without resizing leaves the client rect equal but moved
    // true. Only kNoClientSize is set, so the default handling sends WM_MOVE and not WM_SIZE.
    if (client.left == before.oldClient.left && client.top == before.oldClient.top && !moved) pos.flags |= kNoClientMove;
    if (width(client) == width(before.oldClient) && height(client) == height(before.oldClient)) pos.flags |= kNoClientSize;
    sendMessage(h, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    // Only a visible top-level window is activated, and only when the z-order was allowed to
    // change or the window was shown. MoveWindow's flags therefore never activate.
    if (!child && nowVisible && !(flags & SWP_NOACTIVATE) &&
        (!(flags & SWP_NOZORDER) || (flags & SWP_SHOWWINDOW)))
        SetActiveWindow(h);
    return TRUE;
}

}  // namespace

namespace win32impl {

// DefWindowProcW's geometry messages.
bool defaultGeometry(HWND h, UINT m, WPARAM, LPARAM lp, LRESULT* result) {
    // Returns true when the message was handled here, with *result set. A false return leaves the
    // message to the caller.
    switch (m) {
    case WM_NCCALCSIZE: {
        RECT insets{};
        {
            Lock lock(windowState().mutex);
            Window* w = findWindow(h);
            if (!w) return true;
            insets = defaultInsets(w->style, w->exStyle);
        }
        // Both WM_NCCALCSIZE forms pass a RECT first at lParam, so shrinking it by the insets
        // serves both.
        auto* r = reinterpret_cast<RECT*>(lp);  // rgrc[0] of NCCALCSIZE_PARAMS or the RECT
        r->left += insets.left;
        r->top += insets.top;
        r->right -= insets.right;
        r->bottom -= insets.bottom;
        *result = 0;
        return true;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
        RECT client{};
        POINT origin{};
        {
            Lock lock(windowState().mutex);
            Window* w = findWindow(h);
            if (!w) return true;
            client = w->client;
            // WM_MOVE reports the client origin in parent coordinates: the window's corner plus
            // the client offset.
            origin = POINT{w->rect.left + client.left, w->rect.top + client.top};
        }
        // MAKELPARAM keeps only the low 16 bits of each coordinate.
        if (!(pos->flags & kNoClientMove)) sendMessage(h, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
        if (!(pos->flags & kNoClientSize))
            sendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width(client), height(client)));
        *result = 0;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace win32impl

namespace win32::testing {

// Changes only what SM_CXSCREEN and SM_CYSCREEN report. No window is moved.
void setScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

bool isEnabled(HWND hwnd) { return IsWindowEnabled(hwnd) != FALSE; }

RECT rectOnScreen(HWND hwnd) {
    RECT r{};
    // On failure GetWindowRect writes nothing, so an invalid handle yields the empty rect.
    GetWindowRect(hwnd, &r);
    return r;
}

}  // namespace win32::testing

extern "C" {

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpRect) return FALSE;
    *lpRect = windowRectOnScreen(*w);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpRect) return FALSE;
    *lpRect = RECT{0, 0, width(w->client), height(w->client)};
    return TRUE;
}

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    return setWindowPos(hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags);
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    // bRepaint FALSE becomes SWP_NOREDRAW, which skips every invalidation in setWindowPos.
    return setWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpwndpl) return FALSE;
    lpwndpl->flags = 0;
    // Only WS_VISIBLE is consulted. The normal position is the stored rect, which is
    // parent-relative for a child.
    lpwndpl->showCmd = (w->style & WS_VISIBLE) ? SW_SHOWNORMAL : SW_HIDE;
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition = w->rect;
    return TRUE;
}

int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
    Lock lock(windowState().mutex);
    POINT from{}, to{};
    if (hWndFrom) {
        Window* w = findWindowOrFail(hWndFrom);
        if (!w) return 0;
        // A null handle on either side stands for the screen, with origin 0,0.
        from = screenOriginOfClient(*w);
    }
    if (hWndTo) {
        Window* w = findWindowOrFail(hWndTo);
        if (!w) return 0;
        to = screenOriginOfClient(*w);
    }
    // Example: from a client origin at (100,50) to one at (20,10), dx is 80 and dy is 40, so the
    // point (5,5) becomes (85,45).
    const LONG dx = from.x - to.x;
    const LONG dy = from.y - to.y;
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    // The last error is cleared so that a zero return can be told apart from failure.
    SetLastError(ERROR_SUCCESS);
    // The delta is packed as two signed 16-bit halves, dx in the low word and dy in the high word.
    return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)), static_cast<WORD>(static_cast<SHORT>(dy)));
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpPoint) return FALSE;
    const POINT o = screenOriginOfClient(*w);
    lpPoint->x += o.x;
    lpPoint->y += o.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpPoint) return FALSE;
    const POINT o = screenOriginOfClient(*w);
    lpPoint->x -= o.x;
    lpPoint->y -= o.y;
    return TRUE;
}

HWND WINAPI GetDesktopWindow(void) {
    // The desktop is no window of ours: a fixed handle that no window record ever has.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10010));
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
    bool wasDisabled = false;
    bool changed = false;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        wasDisabled = (w->style & WS_DISABLED) != 0;
        // changed is true when the state flips. Example: a disabled window with bEnable TRUE gives
        // true == true.
        changed = wasDisabled == (bEnable != FALSE);
        if (bEnable) w->style &= ~WS_DISABLED; else w->style |= WS_DISABLED;
        // The return value is the previous disabled state. An unchanged state sends no WM_ENABLE
        // and repaints nothing.
        if (!changed) return wasDisabled ? TRUE : FALSE;
        // A window that loses its input loses the focus and the capture with it.
        if (!bEnable && windowState().focus && (windowState().focus == hWnd || isDescendant(hWnd, windowState().focus)))
            windowState().focus = nullptr;
        if (!bEnable && windowState().capture == hWnd) windowState().capture = nullptr;
        // Children::None repaints this window alone.
        if (isVisible(*w)) invalidate(*w, nullptr, true, Children::None);
    }
    // WM_ENABLE is sent only after the lock is released.
    sendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

int WINAPI GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXSCREEN: return screenWidth;
    case SM_CYSCREEN: return screenHeight;
    // The caption is the only metric that follows the screen's scale.
    case SM_CYCAPTION: return scaledForScreen(kCaptionHeight);
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE: return kClientEdge;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return kDoubleClickSize;
    case SM_CXDRAG:
    case SM_CYDRAG: return kDragSize;
    // Any metric not listed reads as 0.
    default: return 0;
    }
}

DWORD WINAPI GetSysColor(int nIndex) {
    switch (nIndex) {
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT: return RGB(0xFF, 0xFF, 0xFF);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_MENUTEXT:
    case COLOR_CAPTIONTEXT:
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
    case COLOR_ACTIVECAPTION: return RGB(0x00, 0x78, 0xD7);
    case COLOR_BTNFACE:
    case COLOR_MENU: return RGB(0xF0, 0xF0, 0xF0);
    case COLOR_BTNSHADOW: return RGB(0xA0, 0xA0, 0xA0);
    case COLOR_GRAYTEXT: return RGB(0x6D, 0x6D, 0x6D);
    case COLOR_INACTIVECAPTION: return RGB(0xBF, 0xCD, 0xDB);
    // Any colour index not listed gets a mid grey.
    default: return RGB(0xC0, 0xC0, 0xC0);
    }
}

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0) return -1;
    const long long product = static_cast<long long>(nNumber) * nNumerator;
    // Rounded half away from zero, as Windows does.
    long long q = (std::llabs(product) + std::llabs(static_cast<long long>(nDenominator)) / 2) /
                  std::llabs(static_cast<long long>(nDenominator));
    if ((product < 0) != (nDenominator < 0)) q = -q;
    // A result outside the int range also returns -1.
    if (q > INT32_MAX || q < INT32_MIN) return -1;
    return static_cast<int>(q);
}

BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
    // Right and bottom edges are outside.
    return lprc != nullptr && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Success follows whatever WM_SETTEXT returns, as handled by the window's procedure.
    return sendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        // The caller's buffer is emptied even on failure when it has room.
        if (lpString && nMaxCount > 0) lpString[0] = 0;
        return 0;
    }
    if (!lpString || nMaxCount <= 0) return 0;
    // nMaxCount includes the terminating zero, following the WM_GETTEXT convention.
    return static_cast<int>(sendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthW(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(sendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // extern "C"

// Window records: creating and destroying windows, their parents, owners and threads, and
// the reset of the whole window manager.
#include "internal.h"
#include "internal_gdi.h"
#include "internal_own_libraries.h"
#include "internal_windows.h"

#include <win32/testing.h>
#include <win32/testing_modal.h>
#include <win32/testing_gdi.h>
#include <win32/testing_input.h>
#include <win32/testing_paint.h>
#include <win32/testing_registry.h>
#include <ole/testing_drag_drop.h>

#include <algorithm>

namespace win32impl {

// Allocated on the heap and never deleted, so the state stays reachable during and after static
// destruction.
WindowState& windowState() {
    static WindowState* s = new WindowState;
    return *s;
}

Window* findWindow(HWND h) {
    auto& windows = windowState().windows;
    auto it = windows.find(windowKey(h));
    return it == windows.end() ? nullptr : it->second.get();
}

// Callers hold the window mutex; a miss also sets ERROR_INVALID_WINDOW_HANDLE.
Window* findWindowOrFail(HWND h) {
    Window* w = findWindow(h);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

// Walks parent links upward, so isDescendant(h, h) is false; the walk also stops at a parent whose
// record is gone.
bool isDescendant(HWND ancestor, HWND h) {
    Window* w = findWindow(h);
    while (w && w->parent) {
        if (w->parent == ancestor) return true;
        w = findWindow(w->parent);
    }
    return false;
}

// Removes a window and its subtree from the records without sending any message; the caller holds
// the window mutex.
void eraseWindowRecord(HWND h) {
    WindowState& s = windowState();
    Window* w = findWindow(h);
    if (!w) return;
    // A copy, because each child's erasure removes that child from this very vector.
    const std::vector<HWND> children = w->children;
    for (HWND c : children) eraseWindowRecord(c);
    // Looked up again after the recursion; a miss ends the erasure here.
    w = findWindow(h);
    if (!w) return;
    if (w->parent) {
        if (Window* p = findWindow(w->parent)) {
            auto& v = p->children;
            v.erase(std::remove(v.begin(), v.end(), h), v.end());
        }
    }
    // Owned windows keep their records; only their link to this owner is cleared.
    for (auto& [k, other] : s.windows)
        if (other->owner == h) other->owner = nullptr;
    s.zOrder.erase(std::remove(s.zOrder.begin(), s.zOrder.end(), h), s.zOrder.end());
    if (s.focus == h) s.focus = nullptr;
    if (s.capture == h) s.capture = nullptr;
    // Only top-level windows own a surface, so only they drop one.
    if (!w->parent) dropSurface(h);
    removeTimersOfWindow(h);
    // Keeps the class's window count in step with the records.
    if (w->cls) --w->cls->windowCount;
    // Erased last: w points into this entry and is dead afterwards.
    s.windows.erase(windowKey(h));
}

// Windows, classes, timers and the z-order go; each thread's queue is kept but emptied, so a queue
// a thread still holds stays valid.
void resetWindows() {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    s.windows.clear();
    s.classes.clear();
    s.timers.clear();
    s.zOrder.clear();
    s.focus = nullptr;
    s.capture = nullptr;
    for (auto& [tid, q] : s.queues) {
        q->posted.clear();
        q->input.clear();
        // Marks each pending cross-thread send done, so a sender waiting on it wakes at the notify
        // below and returns whatever result the item holds.
        for (auto& item : q->sent) item->done = true;
        q->sent.clear();
        q->quit = false;
        q->quitCode = 0;
    }
    s.changed.notify_all();
}

// ---- the window tree, read by the enumeration functions (window_tree.cpp) ----

std::vector<HWND> topLevelWindows() {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    std::vector<HWND> result;
    // zOrder holds top-level windows topmost first; windows already being destroyed are left out.
    for (HWND h : s.zOrder)
        if (Window* w = findWindow(h); w && !w->destroying) result.push_back(h);
    return result;
}

std::vector<HWND> childWindows(HWND parent) {
    Lock lock(windowState().mutex);
    Window* w = findWindow(parent);
    // Returned by copy so the caller can walk it after the lock is released; an unknown parent
    // gives an empty list.
    return w ? w->children : std::vector<HWND>{};
}

bool windowClassName(HWND h, std::wstring* name) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(h);
    if (!w) return false;
    *name = w->cls->name;
    return true;
}

}  // namespace win32impl

using namespace win32impl;

namespace {

// WM_DESTROY to the window and then, window by window, to its children (while they all
// still exist); then WM_NCDESTROY children first, and the records go.
void sendDestroy(HWND h) {
    // Setting destroying before WM_DESTROY makes a DestroyWindow call made inside the handler
    // return TRUE at once instead of starting again.
    std::vector<HWND> children;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        w->destroying = true;
    }
    // Sent with the mutex released, so the handler may call back into the window functions.
    sendMessage(h, WM_DESTROY, 0, 0);
    {
        Lock lock(windowState().mutex);
        // Children are read after WM_DESTROY, so the list reflects what the handler created or
        // destroyed.
        if (Window* w = findWindow(h)) children = w->children;
    }
    for (HWND c : children) sendDestroy(c);
}

// Post-order: each child gets WM_NCDESTROY and loses its record before its parent does.
void freeWindow(HWND h) {
    std::vector<HWND> children;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        children = w->children;
    }
    for (HWND c : children) freeWindow(c);
    // WM_NCDESTROY arrives while the record still exists, so the handler can still query the
    // window.
    sendMessage(h, WM_NCDESTROY, 0, 0);
    Lock lock(windowState().mutex);
    // eraseWindowRecord also takes any child created under h after the snapshot of children was
    // taken.
    eraseWindowRecord(h);
    // Wakes every waiter, so threads blocked on this window see it gone.
    windowState().changed.notify_all();
}

// The WM_SIZE and WM_MOVE a new window gets after WM_CREATE.
void announcePlace(HWND h) {
    RECT client{};
    POINT origin{};
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        client = w->client;
        // WM_MOVE reports the client area's origin: e.g. rect.left 100 and client.left 4 give x =
        // 104.
        origin = POINT{w->rect.left + client.left, w->rect.top + client.top};
    }
    // For a client of {0, 0, 784, 561}, the low word is 784 and the high word is 561.
    sendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    sendMessage(h, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

// Owned windows of this thread that are not already being destroyed are destroyed first; then
// WM_DESTROY runs top-down and WM_NCDESTROY bottom-up.
void destroyWindow(HWND h) {
    // Owned windows go first.
    std::vector<HWND> owned;
    {
        Lock lock(windowState().mutex);
        const DWORD me = GetCurrentThreadId();
        for (auto& [k, w] : windowState().windows)
            if (w->owner == h && w->thread == me && !w->destroying) owned.push_back(w->handle);
    }
    // Goes through DestroyWindow, which checks the handle again, since an earlier owned window's
    // destruction may already have removed this one.
    for (HWND o : owned) DestroyWindow(o);
    sendDestroy(h);
    freeWindow(h);
}

}  // namespace

// ---------------------------------------------------------------------------
namespace win32::testing {

// Counts every record, including message-only windows and windows in the middle of destruction.
int liveWindowCount() {
    Lock lock(windowState().mutex);
    return static_cast<int>(windowState().windows.size());
}

// Resets the window manager first, then each other subsystem in turn, and ends with ERROR_SUCCESS
// so no step's error stays as the last error.
void reset() {
    win32impl::resetWindows();
    resetInput();
    clearDrawLog();
    win32impl::resetClock();
    win32impl::resetDebugOutput();
    resetModal();
    clearDragEvents();
    win32impl::resetOwnLibraries();
    setScreenDpi(96);
    registry().reset();
    unmapAllDrives();
    SetLastError(ERROR_SUCCESS);
}

}  // namespace win32::testing

// ---------------------------------------------------------------------------
extern "C" {

HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X,
                            int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    // Lenient lookup: after an exact-instance or global class, a class of the same name from any
    // instance is accepted.
    std::shared_ptr<WindowClass> cls = findClass(lpClassName, hInstance, true);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool messageOnly = hWndParent == HWND_MESSAGE;
    Window* parentWindow = nullptr;
    if (hWndParent && !messageOnly) {
        parentWindow = findWindow(hWndParent);
        if (!parentWindow) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
    }
    const bool child = (dwStyle & WS_CHILD) != 0;
    // WS_CHILD with no parent fails, except for a message-only window.
    if (child && !parentWindow && !messageOnly) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }

    auto w = std::make_unique<Window>();
    // Handles come from a counter that steps by 2 and is not reset by resetWindows.
    const HWND h = reinterpret_cast<HWND>(s.nextWindow);
    s.nextWindow += 2;
    w->handle = h;
    w->cls = cls;
    w->proc = cls->proc;
    w->messageOnly = messageOnly;
    w->style = dwStyle;
    w->exStyle = dwExStyle;
    w->instance = hInstance;
    w->thread = GetCurrentThreadId();
    w->extra.assign(static_cast<std::size_t>(cls->wndExtra), 0);
    if (lpWindowName && !IS_INTRESOURCE(lpWindowName)) w->title = lpWindowName;
    // CW_USEDEFAULT in X places the window at 0,0 and ignores Y; in nWidth it gives an overlapped
    // window 800 by 600 and a child or popup 0 by 0, ignoring nHeight.
    const bool useDefaultPos = X == CW_USEDEFAULT;
    const bool useDefaultSize = nWidth == CW_USEDEFAULT;
    const LONG x = useDefaultPos ? 0 : X;
    const LONG y = useDefaultPos ? 0 : Y;
    LONG cx = nWidth, cy = nHeight;
    if (useDefaultSize) {
        const bool overlapped = !child && !(dwStyle & WS_POPUP);
        cx = overlapped ? 800 : 0;
        cy = overlapped ? 600 : 0;
    }
    w->rect = RECT{x, y, x + cx, y + cy};
    if (child) {
        w->parent = hWndParent;
        w->id = reinterpret_cast<LONG_PTR>(hMenu);
        parentWindow->children.push_back(h);  // a new child goes to the bottom of the z-order
    } else {
        w->id = reinterpret_cast<LONG_PTR>(hMenu);
        if (parentWindow) {  // the owner is the top-level window of hWndParent
            Window* top = parentWindow;
            // Climbs parent links; a missing parent record stops the climb at the last window
            // found.
            while (top->parent)
                if (Window* p = findWindow(top->parent)) top = p; else break;
            w->owner = top->handle;
        }
    }
    ++cls->windowCount;
    // Gives the creating thread a queue, so messages can be posted and sent to the new window.
    myQueue();
    // A new top-level window starts at the top of the z-order; owned ones stay above it.
    const bool topLevel = !child && !messageOnly;
    const bool visible = (dwStyle & WS_VISIBLE) != 0;
    w->style &= ~WS_VISIBLE;  // shown after WM_CREATE, as ShowWindow would
    s.windows.emplace(windowKey(h), std::move(w));
    if (topLevel) s.zOrder.insert(s.zOrder.begin(), h);

    CREATESTRUCTW cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = messageOnly ? HWND_MESSAGE : hWndParent;
    cs.cy = static_cast<int>(cy);
    cs.cx = static_cast<int>(cx);
    cs.y = static_cast<int>(y);
    cs.x = static_cast<int>(x);
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;
    // Released before any hook or message, so window procedures and hooks can call back into the
    // API.
    lock.unlock();

    if (creationHooksRefuse(h, &cs)) {  // no message has reached the window yet
        Lock relock(s.mutex);
        eraseWindowRecord(h);
        return nullptr;
    }
    // The IsWindow checks after each call cover a handler or hook that destroyed the window
    // itself.
    if (!IsWindow(h)) return nullptr;
    // A WM_NCCREATE result of 0 frees the window with WM_NCDESTROY only; no WM_DESTROY is sent.
    if (!sendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (IsWindow(h)) freeWindow(h);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    setInitialClient(h);
    if (!IsWindow(h)) return nullptr;
    // A WM_CREATE result of -1 runs the whole destruction, owned windows and WM_DESTROY included,
    // and creation fails.
    if (sendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow(h)) destroyWindow(h);
        return nullptr;
    }
    if (!IsWindow(h)) return nullptr;
    announcePlace(h);
    // Top-level windows are shown with activation unless WS_EX_NOACTIVATE is set; children and
    // message-only windows are shown without it.
    if (visible) ShowWindow(h, topLevel && !(dwExStyle & WS_EX_NOACTIVATE) ? SW_SHOW : SW_SHOWNOACTIVATE);
    return IsWindow(h) ? h : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
    {
        Lock lock(windowState().mutex);
        Window* w = findWindowOrFail(hWnd);
        if (!w) return FALSE;
        // Only the thread that created a window may destroy it.
        if (w->thread != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // Already being destroyed: success, without destroying twice.
        if (w->destroying) return TRUE;
    }
    destroyWindow(hWnd);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) {
    Lock lock(windowState().mutex);
    return findWindow(hWnd) != nullptr ? TRUE : FALSE;
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
    Lock lock(windowState().mutex);
    return isDescendant(hWndParent, hWnd) ? TRUE : FALSE;
}

HWND WINAPI GetParent(HWND hWnd) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return nullptr;
    // A child reports its parent and a popup its owner; an overlapped top-level window reports
    // null even when it has an owner.
    if (w->style & WS_CHILD) return w->parent;
    if (w->style & WS_POPUP) return w->owner;
    return nullptr;
}

DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    // Every window belongs to this process, so the process id is always the current one.
    if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
    return w->thread;
}

}  // extern "C"

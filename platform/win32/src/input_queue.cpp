// Mouse input: one pointer per process, hit-testing, mouse messages into the input queue
// of the target window's thread, double clicks, TME_LEAVE tracking, and the test hooks
// that give input as a user does.
//
// Hit-testing goes through the top-level windows in z-order, then into visible, enabled
// children (WS_EX_TRANSPARENT ones too), topmost first. A disabled child passes the
// pointer to its parent, as WindowFromPoint skips it; a disabled top-level window takes
// no mouse input at all. The capture window gets every mouse message. A point on a
// window's frame or caption gives no mouse message. The pointer starts outside every window.
#include "internal.h"
#include "internal_windows.h"

#include <win32/testing.h>
#include <win32/testing_input.h>
#include <win32/testing_system.h>

#include <cstdlib>

using namespace win32impl;

namespace {

// The point where the pointer starts, and where leave and clickNowhere send it.
constexpr POINT kNowhere{-30000, -30000};
// The same interval is what GetDoubleClickTime reports.
constexpr UINT kDoubleClickMs = 500;

// The last press that could begin a double click: its window, button message, screen point and
// tick time.
struct LastPress {
    HWND window = nullptr;
    UINT button = 0;  // WM_LBUTTONDOWN or WM_RBUTTONDOWN
    POINT at{};
    std::uint64_t timeMs = 0;
};

// Guarded by the window manager's mutex.
struct Pointer {
    POINT position = kNowhere;
    HWND tracking = nullptr;  // TME_LEAVE
    LastPress last;
};

Pointer& pointer() {
    static Pointer* p = new Pointer;
    return *p;
}

// Half-open: the right and bottom edges belong to the next rectangle.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

struct Hit {
    HWND window = nullptr;
    bool client = false;
    bool disabled = false;
};

// Children are tried in list order, and the first visible, enabled one whose window rectangle
// holds the point wins. A hit on its frame stops there as a non-client hit. A client hit searches
// that child's own children and falls back to the child. An empty Hit tells the caller to use the
// parent.
Hit hitChildren(Window& parent, POINT p) {
    for (HWND c : parent.children) {
        Window* child = findWindow(c);
        if (!child || !(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
        if (!contains(windowRectOnScreen(*child), p)) continue;
        if (contains(clientRectOnScreen(*child), p)) {
            Hit deeper = hitChildren(*child, p);
            return deeper.window ? deeper : Hit{child->handle, true, false};
        }
        return Hit{child->handle, false, false};
    }
    return Hit{};
}

// Locked.
Hit hitTest(POINT p) {
    for (HWND top : windowState().zOrder) {
        Window* w = findWindow(top);
        if (!w || !(w->style & WS_VISIBLE) || !contains(windowRectOnScreen(*w), p)) continue;
        if (w->style & WS_DISABLED) return Hit{top, false, true};
        if (!contains(clientRectOnScreen(*w), p)) return Hit{top, false, false};
        Hit child = hitChildren(*w, p);
        return child.window ? child : Hit{top, true, false};
    }
    return Hit{};
}

// The high bit of GetAsyncKeyState means the key is down now.
bool held(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

WPARAM mouseKeys() {
    WPARAM keys = 0;
    if (held(VK_LBUTTON)) keys |= MK_LBUTTON;
    if (held(VK_RBUTTON)) keys |= MK_RBUTTON;
    if (held(VK_SHIFT)) keys |= MK_SHIFT;
    if (held(VK_CONTROL)) keys |= MK_CONTROL;
    return keys;
}

// Locked. The window a mouse message goes to, or null.
HWND mouseTarget() {
    // A capture window gets the message wherever the pointer is, unless its handle no longer names
    // a window. Without capture, only a client hit on an enabled window is a target.
    if (windowState().capture && findWindow(windowState().capture)) return windowState().capture;
    const Hit hit = hitTest(pointer().position);
    return hit.client && !hit.disabled ? hit.window : nullptr;
}

// Locked.
void postMouse(HWND target, UINT message) {
    Window* w = findWindow(target);
    if (!w) return;
    const RECT client = clientRectOnScreen(*w);
    const POINT at = pointer().position;
    // The coordinates are relative to the client area and packed as signed 16-bit values. For
    // example, pointer x 90 with the client left at 100 gives -10, sent as 0xFFF6.
    postInput(target, message, mouseKeys(),
              MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(at.x - client.left)),
                         static_cast<WORD>(static_cast<SHORT>(at.y - client.top))));
}

// Holds the helper's modifier keys (those not already held) for its length.
class HeldKeys {
public:
    // Only modifiers that were up are pressed and recorded, so the destructor releases just those.
    // A Shift the test already holds stays down afterwards.
    explicit HeldKeys(unsigned keys) {
        if ((keys & win32::testing::Shift) && !held(VK_SHIFT)) press(VK_SHIFT);
        if ((keys & win32::testing::Control) && !held(VK_CONTROL)) press(VK_CONTROL);
        if ((keys & win32::testing::Alt) && !held(VK_MENU)) press(VK_MENU);
    }
    ~HeldKeys() {
        for (int vk : pressed_) win32::testing::setKeyDown(vk, false);
    }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    void press(int vk) {
        win32::testing::setKeyDown(vk, true);
        pressed_.push_back(vk);
    }
    std::vector<int> pressed_;
};

// Activates the top-level window under the pointer, as a press does.
void activateUnderPointer() {
    // SetActiveWindow is called after this block releases the window manager's mutex. During
    // capture nothing is activated, and a disabled hit or a WS_EX_NOACTIVATE window activates
    // nothing.
    HWND top = nullptr;
    {
        Lock lock(windowState().mutex);
        if (windowState().capture) return;
        const Hit hit = hitTest(pointer().position);
        Window* w = hit.window && !hit.disabled ? topLevelOf(findWindow(hit.window)) : nullptr;
        if (w && !(w->exStyle & WS_EX_NOACTIVATE)) top = w->handle;
    }
    if (top && GetActiveWindow() != top) SetActiveWindow(top);
}

UINT buttonMessage(win32::testing::Button button, bool down) {
    if (button == win32::testing::Button::Left) return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
}

}  // namespace

namespace win32impl {

// A message for a window that no longer exists, or whose thread has no queue, is dropped. The time
// and screen point are stamped here. notify_all wakes every thread waiting on the shared
// condition, not just the target's.
void postInput(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindow(h);
    if (!w) return;
    std::shared_ptr<Queue> q = queueOf(w->thread);
    if (!q) return;
    MSG msg{};
    msg.hwnd = h;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(tickMillis());
    msg.pt = pointer().position;
    q->input.push_back(msg);
    windowState().changed.notify_all();
}

POINT pointerPosition() { return pointer().position; }  // locked

}  // namespace win32impl

namespace win32::testing {

// Leaving is checked before the move is posted. A tracked window gets WM_MOUSELEAVE once the
// target changes, including to no target, and tracking then stops. Messages are pumped only after
// the lock is released.
void movePointer(POINT screenPoint, unsigned keys) {
    HeldKeys modifiers(keys);
    {
        Lock lock(windowState().mutex);
        pointer().position = screenPoint;
        const HWND target = mouseTarget();
        Pointer& p = pointer();
        if (p.tracking && p.tracking != target) {
            postInput(p.tracking, WM_MOUSELEAVE, 0, 0);
            p.tracking = nullptr;
        }
        if (target) postMouse(target, WM_MOUSEMOVE);
    }
    pumpMessages();
}

void pressButton(Button button, unsigned keys) {
    HeldKeys modifiers(keys);
    activateUnderPointer();
    {
        Lock lock(windowState().mutex);
        const HWND target = mouseTarget();
        // The button is marked down before the message is built, so its wParam includes MK_LBUTTON
        // or MK_RBUTTON.
        setKeyDown(button == Button::Left ? VK_LBUTTON : VK_RBUTTON, true);
        if (target) {
            UINT message = buttonMessage(button, true);
            LastPress& last = pointer().last;
            const POINT at = pointer().position;
            const std::uint64_t now = tickMillis();
            Window* w = findWindow(target);
            // A class without CS_DBLCLKS always gets plain button-down messages.
            const bool dblclks = w && (w->cls->style & CS_DBLCLKS);
            // The allowed drift on both axes is half of SM_CXDOUBLECLK. If that metric is 4,
            // presses at (10,10) then (12,11) make a double click, but (13,10) does not.
            const int half = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
            if (dblclks && last.window == target && last.button == message && now - last.timeMs <= kDoubleClickMs &&
                std::labs(at.x - last.at.x) <= half && std::labs(at.y - last.at.y) <= half) {
                message = message == WM_LBUTTONDOWN ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
                last = LastPress{};  // a third press starts over
            } else {
                last = LastPress{target, message, at, now};
            }
            postMouse(target, message);
        }
    }
    pumpMessages();
}

void releaseButton(Button button, unsigned keys) {
    HeldKeys modifiers(keys);
    {
        Lock lock(windowState().mutex);
        // The button is marked up first, so the release message's wParam no longer includes it.
        setKeyDown(button == Button::Left ? VK_LBUTTON : VK_RBUTTON, false);
        if (const HWND target = mouseTarget()) postMouse(target, buttonMessage(button, false));
    }
    pumpMessages();
}

// The pointer is moved to the point in screen coordinates and clicked there. The press goes to
// whatever window is on top at that point, which need not be hwnd.
void click(HWND hwnd, POINT clientPoint, unsigned keys) {
    ClientToScreen(hwnd, &clientPoint);
    movePointer(clientPoint);
    pressButton(Button::Left, keys);
    releaseButton(Button::Left, keys);
}

// Two clicks in a row make a double click only while they fall within kDoubleClickMs of tick time
// and the target class has CS_DBLCLKS.
void doubleClick(HWND hwnd, POINT clientPoint, unsigned keys) {
    click(hwnd, clientPoint, keys);
    click(hwnd, clientPoint, keys);
}

void rightClick(HWND hwnd, POINT clientPoint, unsigned keys) {
    ClientToScreen(hwnd, &clientPoint);
    movePointer(clientPoint);
    pressButton(Button::Right, keys);
    releaseButton(Button::Right, keys);
}

// Moves the pointer away from every window, whatever window is named, so a tracked window gets
// WM_MOUSELEAVE.
void leave(HWND) { movePointer(kNowhere); }

void clickNowhere() {
    movePointer(kNowhere);
    pressButton(Button::Left);
    // No window takes the activation: the active one loses it and the focus goes with it.
    if (GetCapture() == nullptr) {
        SetActiveWindow(nullptr);
        SetFocus(nullptr);
    }
    releaseButton(Button::Left);
}

// Returns false without sending anything if the window has no WS_SYSMENU.
bool clickCloseBox(HWND hwnd) {
    if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU)) return false;
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    pumpMessages();
    return true;
}

// Clears pointer position, leave tracking and the last press, together with focus and capture. Key
// state for the modifiers is left as it is.
void resetInput() {
    {
        Lock lock(windowState().mutex);
        pointer() = Pointer{};
        windowState().focus = nullptr;
        windowState().capture = nullptr;
    }
    setKeyDown(VK_LBUTTON, false);
    setKeyDown(VK_RBUTTON, false);
}

}  // namespace win32::testing

extern "C" {

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) {
    // A wrong cbSize fails, as with a null pointer.
    if (!lpEventTrack || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Lock lock(windowState().mutex);
    Pointer& p = pointer();
    // A query rewrites dwFlags and hwndTrack with the current tracking and ignores the other
    // flags.
    if (lpEventTrack->dwFlags & TME_QUERY) {
        lpEventTrack->dwFlags = p.tracking ? TME_LEAVE : 0;
        lpEventTrack->hwndTrack = p.tracking;
        return TRUE;
    }
    if (!findWindowOrFail(lpEventTrack->hwndTrack)) return FALSE;
    // A cancel only stops tracking the named window; cancelling a window that is not tracked still
    // succeeds.
    if (lpEventTrack->dwFlags & TME_CANCEL) {
        if ((lpEventTrack->dwFlags & TME_LEAVE) && p.tracking == lpEventTrack->hwndTrack) p.tracking = nullptr;
        return TRUE;
    }
    if (lpEventTrack->dwFlags & TME_LEAVE) {
        // A window the pointer is not over hears at once that it has been left.
        if (mouseTarget() == lpEventTrack->hwndTrack) p.tracking = lpEventTrack->hwndTrack;
        else postInput(lpEventTrack->hwndTrack, WM_MOUSELEAVE, 0, 0);
    }
    return TRUE;
}

// A disabled top-level window gives null, while a disabled child gives its parent, because
// hitChildren skips it.
HWND WINAPI WindowFromPoint(POINT Point) {
    Lock lock(windowState().mutex);
    const Hit hit = hitTest(Point);
    return hit.disabled ? nullptr : hit.window;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Lock lock(windowState().mutex);
    *lpPoint = pointer().position;
    return TRUE;
}

BOOL WINAPI GetCursorInfo(PCURSORINFO pci) {
    if (!pci || pci->cbSize != sizeof(CURSORINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The cursor is always reported as showing.
    pci->flags = CURSOR_SHOWING;
    pci->hCursor = GetCursor();
    Lock lock(windowState().mutex);
    pci->ptScreenPos = pointer().position;
    return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) { return kDoubleClickMs; }

}  // extern "C"

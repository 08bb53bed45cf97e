// The drag loop of DoDragDrop. A hidden window of the loop holds the capture, so every
// mouse message of the drag reaches it and no other window: a move carries the drag to
// the target under the pointer, a button change asks the drop source whether to go on,
// drop or cancel, and the release that drops is consumed. Each time the queue is empty the
// loop asks the modal driver (win32/modal.h) what happens next: a test's handler moves the
// pointer (dragTo), releases it (releaseDrag), presses Escape (cancelDrag) or drops at a
// window (dropDragged); with nothing scripted the driver cancels the drag and records it.
#include "internal_drag_targets.h"

#include <ole/testing_drag_drop.h>
#include <win32/modal.h>
#include <win32/testing.h>
#include <win32/testing_input.h>
#include <win32/testing_system.h>

#include <string_view>
#include <vector>

extern "C" {
const IID IID_IDropSource = {0x00000121, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

namespace {

constexpr wchar_t kLoopClass[] = L"OleDragLoop";

bool held(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// The key state OLE hands sources and targets.
DWORD keyState() {
    DWORD keys = 0;
    if (held(VK_LBUTTON)) keys |= MK_LBUTTON;
    if (held(VK_RBUTTON)) keys |= MK_RBUTTON;
    if (held(VK_SHIFT)) keys |= MK_SHIFT;
    if (held(VK_CONTROL)) keys |= MK_CONTROL;
    if (held(VK_MENU)) keys |= MK_ALT;
    return keys;
}

POINTL pointer() {
    POINT p{};
    GetCursorPos(&p);
    return POINTL{p.x, p.y};
}

class Drag {
public:
    Drag(IDataObject* data, IDropSource* source, DWORD allowed)
        : data_(data), source_(source), allowed_(allowed), keys_(keyState()) {}

    bool ended() const { return ended_; }
    HRESULT result() const { return ended_ && effect_ != DROPEFFECT_NONE ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL; }
    DWORD effect() const { return effect_; }

    // The pointer moved, or a button changed (`buttonChanged`): the source is asked when the
    // keys changed, then the drag follows the pointer.
    void pointerEvent(bool buttonChanged) {
        if (ended_) return;
        const DWORD keys = keyState();
        if (buttonChanged || keys != keys_) {
            keys_ = keys;
            ask(false);
        }
        if (!ended_ && !buttonChanged) follow();
    }

    // Asks the drop source whether the drag goes on, and drops or cancels as it answers.
    void ask(bool escape) {
        if (ended_) return;
        const HRESULT answer = source_->QueryContinueDrag(escape ? TRUE : FALSE, keys_);
        if (answer == DRAGDROP_S_DROP) drop();
        else if (answer == DRAGDROP_S_CANCEL) end(DROPEFFECT_NONE);
    }

    // The target under the pointer: entered when it changed, else dragged over.
    void follow() {
        const POINTL at = pointer();
        const HWND under = WindowFromPoint(POINT{at.x, at.y});
        oleimpl::TargetHit hit = under ? oleimpl::targetAt(under) : oleimpl::TargetHit{};
        if (hit.window == hover_.window() && hover_.active()) {
            if (hit.target) hit.target->Release();
            hover_.over(keys_, at, allowed_);
        } else {
            hover_.leave();
            if (hit.target) hover_.enter(hit, data_, keys_, at, allowed_);
        }
        source_->GiveFeedback(hover_.effect());
    }

    // At the pointer: the target gets the data when it answered an allowed effect.
    void drop() {
        if (!hover_.active() || hover_.effect() == DROPEFFECT_NONE) return end(DROPEFFECT_NONE);
        end(hover_.drop(data_, keys_, pointer(), allowed_));
    }

    // dropDragged: straight to the window, wherever the pointer is.
    DWORD dropAt(HWND hwnd, POINT clientPoint) {
        hover_.leave();
        const DWORD effect = win32::testing::dropData(hwnd, clientPoint, data_, allowed_);
        end(effect);
        return effect;
    }

    void end(DWORD effect) {
        if (ended_) return;
        hover_.leave();
        ended_ = true;
        effect_ = effect;
        oleimpl::record(effect != DROPEFFECT_NONE ? "end drop" : "end cancel");
    }

private:
    IDataObject* data_;
    IDropSource* source_;
    DWORD allowed_;
    DWORD keys_;
    oleimpl::Hover hover_;
    bool ended_ = false;
    DWORD effect_ = DROPEFFECT_NONE;
};

// The drags running on this thread, innermost last (a drop handler may start another).
thread_local std::vector<Drag*> drags;

Drag* running() { return drags.empty() || drags.back()->ended() ? nullptr : drags.back(); }

bool isLoopWindow(HWND window) {
    WCHAR name[32] = {};
    return window && GetClassNameW(window, name, 32) > 0 && std::wstring_view(name) == kLoopClass;
}

// Each loop window serves its own drag (GWLP_USERDATA) until that drag ends.
LRESULT CALLBACK loopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Drag* drag = reinterpret_cast<Drag*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (drag && drag->ended()) drag = nullptr;
    switch (message) {
    case WM_MOUSEMOVE:
        if (drag) drag->pointerEvent(false);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        if (drag) drag->pointerEvent(true);
        return 0;
    case WM_CAPTURECHANGED:  // another window took the mouse: the drag cannot go on
        if (drag && !isLoopWindow(reinterpret_cast<HWND>(lParam))) drag->end(DROPEFFECT_NONE);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The drag's hidden window, which holds the capture for the length of the drag.
HWND createLoopWindow(Drag& drag) {
    WNDCLASSW loopClass{};
    loopClass.lpfnWndProc = loopProc;
    loopClass.lpszClassName = kLoopClass;
    RegisterClassW(&loopClass);  // again after the window manager was reset
    const HWND window = CreateWindowExW(0, kLoopClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&drag));
    return window;
}

// The window the drag starts from: the one holding the capture, the focus or the activation.
HWND sourceWindow() {
    if (const HWND w = GetCapture()) return w;
    if (const HWND w = GetFocus()) return w;
    return GetActiveWindow();
}

// Delivers what is queued; false when WM_QUIT arrived (put back for the outer loop).
bool pump() {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

}  // namespace

extern "C" HRESULT WINAPI DoDragDrop(LPDATAOBJECT pDataObj, LPDROPSOURCE pDropSource, DWORD dwOKEffects,
                                     LPDWORD pdwEffect) {
    if (!pDataObj || !pDropSource || !pdwEffect) return E_INVALIDARG;
    *pdwEffect = DROPEFFECT_NONE;
    const HWND source = sourceWindow();
    oleimpl::record("drag start " + (source ? oleimpl::windowName(source) : std::string("nowhere")) + " effects " +
                    oleimpl::effectNames(dwOKEffects));
    Drag drag(pDataObj, pDropSource, dwOKEffects);
    drags.push_back(&drag);
    const HWND loopWindow = createLoopWindow(drag);
    if (loopWindow) SetCapture(loopWindow);  // the window that held it hears WM_CAPTURECHANGED
    drag.follow();
    while (!drag.ended() && pump()) {
        using win32::detail::ModalKind;
        if (win32::detail::modalIdle(source, ModalKind::DragAndDrop).end) break;
    }
    drag.end(DROPEFFECT_NONE);  // unanswered, or ended by WM_QUIT
    drags.pop_back();
    if (loopWindow) {
        if (GetCapture() == loopWindow) ReleaseCapture();
        DestroyWindow(loopWindow);
    }
    // The button that dropped is up, and no window heard it go up.
    win32::testing::setKeyDown(VK_LBUTTON, false);
    win32::testing::setKeyDown(VK_RBUTTON, false);
    *pdwEffect = drag.effect();
    return drag.result();
}

namespace win32::testing {

DWORD dropDragged(HWND hwnd, POINT clientPoint) {
    Drag* drag = running();
    return drag ? drag->dropAt(hwnd, clientPoint) : DROPEFFECT_NONE;
}

void dragTo(POINT screenPoint, unsigned keys) {
    if (running()) movePointer(screenPoint, keys);
}

void releaseDrag() {
    if (running()) releaseButton(Button::Left);
}

void cancelDrag() {
    if (Drag* drag = running()) drag->ask(true);
}

}  // namespace win32::testing

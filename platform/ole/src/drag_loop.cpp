// The drag loop of DoDragDrop: a modal loop that delivers the queue's messages and, each
// time it is idle, asks the modal driver (win32/modal.h) what happens next. A test's
// handler drops the data with win32::testing::dropDragged; with nothing scripted the driver
// cancels the drag and records it.
#include <ole/testing_drag_drop.h>
#include <win32/modal.h>

#include <vector>

extern "C" {
const IID IID_IDropSource = {0x00000121, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

namespace {

struct Drag {
    IDataObject* data;
    DWORD allowed;
    bool ended = false;
    DWORD effect = DROPEFFECT_NONE;
};

// The drags running on this thread, innermost last (a drop handler may start another).
thread_local std::vector<Drag*> drags;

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
    Drag drag{pDataObj, dwOKEffects};
    drags.push_back(&drag);
    const HWND window = sourceWindow();
    while (!drag.ended && pump()) {
        const win32::detail::ModalAnswer answer = win32::detail::modalIdle(window, win32::detail::ModalKind::DragAndDrop);
        if (answer.end) break;
    }
    drags.pop_back();
    if (!drag.ended || drag.effect == DROPEFFECT_NONE) return DRAGDROP_S_CANCEL;
    *pdwEffect = drag.effect;
    return DRAGDROP_S_DROP;
}

namespace win32::testing {

DWORD dropDragged(HWND hwnd, POINT clientPoint) {
    if (drags.empty() || drags.back()->ended) return DROPEFFECT_NONE;
    Drag& drag = *drags.back();
    drag.ended = true;  // released over the window, whatever the target answers
    drag.effect = dropData(hwnd, clientPoint, drag.data, drag.allowed);
    return drag.effect;
}

}  // namespace win32::testing

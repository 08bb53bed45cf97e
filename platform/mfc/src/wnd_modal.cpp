// The modal loop of CWnd, over PeekMessageW: the modal driver answers it whenever its
// queue is empty, so it never blocks.
#include "internal.h"

#include <win32/modal.h>

namespace {

// PreTranslateMessage of each attached window from the target up to (and including) `top`.
BOOL walkPreTranslate(HWND top, MSG* msg) {
    for (HWND h = msg->hwnd; h != nullptr; h = ::GetParent(h)) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(h); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        if (h == top) break;
    }
    return FALSE;
}

}  // namespace

int CWnd::RunModalLoop(DWORD dwFlags) {
    m_nFlags |= WF_MODALLOOP;
    bool showPending = (dwFlags & MLF_SHOWONIDLE) != 0;
    const HWND self = m_hWnd;
    MSG msg{};
    while (ContinueModal() && IsWindow(self)) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (showPending) {
                ShowWindow(SW_SHOWNORMAL);
                ::UpdateWindow(self);
                showPending = false;
            }
            const win32::detail::ModalAnswer answer = win32::detail::modalIdle(self, win32::detail::ModalKind::Dialog);
            if (answer.end && ContinueModal() && IsWindow(self)) EndModalLoop(answer.result);
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside this one
            m_nModalResult = -1;
            break;
        }
        if (!walkPreTranslate(self, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    m_nFlags &= ~WF_MODALLOOP;
    return m_nModalResult;
}

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) m_nFlags &= ~WF_CONTINUEMODAL;
}

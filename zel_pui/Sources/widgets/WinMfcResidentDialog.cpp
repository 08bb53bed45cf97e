/*
 * Runs a modal loop on a dialog window that already exists, unlike CDialog's DoModal, which
 * creates and destroys the window each run. PreModal turns modeless operation off and disables the
 * owner's top-level window; DoModal also disables the owner and the main window. It then calls
 * beforeModalLoop, runs the loop, and hides the window. Finally it enables only what it disabled,
 * in reverse order, and restores the flags.
 */
#include "zel_pui/Sources/widgets/WinMfcResidentDialog.h"

#include <afx/app.h>

namespace zel::pui {

namespace {

constexpr UINT kHideAfterRun = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

}  // namespace

HWND WinMfcResidentDialog::PreModal() {
    if (CWinApp* app = AfxGetApp()) app->EnableModeless(FALSE);
    HWND top = nullptr;
    const HWND owner = GetSafeOwner_(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr, &top);
    // Only a window that was enabled is recorded, so PostModal never enables one that was already
    // off.
    if (top != nullptr && top != owner && ::IsWindowEnabled(top)) {
        ::EnableWindow(top, FALSE);
        disabledTop_ = top;
    }
    return owner;
}

void WinMfcResidentDialog::PostModal() {
    // The window may have been destroyed during the run.
    if (disabledTop_ != nullptr && ::IsWindow(disabledTop_)) ::EnableWindow(disabledTop_, TRUE);
    disabledTop_ = nullptr;
    if (CWinApp* app = AfxGetApp()) app->EnableModeless(TRUE);
}

INT_PTR WinMfcResidentDialog::DoModal() {
    const HWND owner = PreModal();
    bool ownerDisabled = false;
    HWND mainDisabled = nullptr;
    if (owner != nullptr && owner != ::GetDesktopWindow() && ::IsWindowEnabled(owner)) {
        ::EnableWindow(owner, FALSE);
        ownerDisabled = true;
        CWinApp* app = AfxGetApp();
        const HWND main = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
        if (main != nullptr && ::IsWindowEnabled(main)) {
            ::EnableWindow(main, FALSE);
            mainDisabled = main;
        }
    }
    beforeModalLoop();

    const DWORD savedFlags = m_nFlags;
    // Without WF_CONTINUEMODAL no loop runs, and the current m_nModalResult is returned.
    if (m_nFlags & WF_CONTINUEMODAL) {
        try {
            // Template 20 has no DS_NOIDLEMSG, so the loop always sends its idle messages.
            RunModalLoop(MLF_SHOWONIDLE);
            if (::IsWindow(m_hWnd)) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, kHideAfterRun);
        } catch (...) {
            m_nModalResult = -1;
        }
    }

    if (mainDisabled != nullptr) ::EnableWindow(mainDisabled, TRUE);
    if (ownerDisabled) ::EnableWindow(owner, TRUE);
    if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
    PostModal();
    // Ending the loop clears WF_CONTINUEMODAL; restoring the saved flags lets the next DoModal
    // loop again.
    m_nFlags = savedFlags;
    return m_nModalResult;
}

}  // namespace zel::pui

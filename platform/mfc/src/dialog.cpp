// Modeless dialogs from templates: the dialog procedure hands WM_INITDIALOG to the object;
// everything else reaches it through AfxWndProc, which the creation hook installed.
#include "internal.h"

namespace {

const LPCWSTR kDialogResource = MAKEINTRESOURCEW(5);  // RT_DIALOG

INT_PTR CALLBACK dialogProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    // Returning FALSE leaves every message but WM_INITDIALOG to the system dialog manager.
    if (message != WM_INITDIALOG) return FALSE;
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    // The object is found because the creation hook attached it before this first dialog message;
    // without a CDialog attached, TRUE lets the system set the default focus.
    return dialog ? dialog->OnInitDialog() : TRUE;
}

}  // namespace

// WM_CLOSE is the dialog's own, so its default handling (IDCANCEL, OnCancel) is over when
// a class that overrides OnWndMsg sees the message come back.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_WM_CLOSE()
    ON_COMMAND(IDOK, OnOKCommand)
    ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(nIDTemplate), kDialogResource);
    // A template missing from the module holding this code gives FALSE with no window made.
    if (found == nullptr) return FALSE;
    const auto* dialogTemplate = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, found)));
    return dialogTemplate != nullptr && CreateIndirect(dialogTemplate, pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEW lpDialogTemplate, CWnd* pParentWnd) {
    // A dialog already holding a window is never created a second time.
    if (m_hWnd != nullptr) return FALSE;
    const HWND owner = GetSafeOwner_(pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr);
    HWND hWnd = nullptr;
    {
        // The hook lives only within these braces, so it attaches this object to the dialog window
        // and to no window made later.
        afximpl::CreationHook hook(this);
        hWnd = CreateDialogIndirectParamW(AfxGetResourceHandle(), lpDialogTemplate, owner, &dialogProc,
                                          reinterpret_cast<LPARAM>(this));
    }
    // If creation failed after the hook attached a handle that no longer exists, detaching drops
    // the stale permanent entry and clears m_hWnd.
    if (hWnd == nullptr && m_hWnd != nullptr && !IsWindow(m_hWnd)) Detach();
    if (hWnd != nullptr) m_nFlags |= WF_CONTINUEMODAL;  // a modal run may start
    return hWnd != nullptr;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    // A running or ready modal loop is ended; a modeless dialog is only hidden, and it is never
    // destroyed here.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    ShowWindow(SW_HIDE);
}

// IsDialogMessageW gives the dialog its keyboard handling (Tab, arrows, Enter and Escape) before
// normal dispatch.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessageW(m_hWnd, pMsg); }

HWND CDialog::PreModal() {
    // Modeless windows are disabled for the modal run; PostModal undoes this on every return path,
    // including the failure to create.
    if (CWinApp* app = AfxGetApp()) app->EnableModeless(FALSE);
    return GetSafeOwner_(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, nullptr);
}

void CDialog::PostModal() {
    if (CWinApp* app = AfxGetApp()) app->EnableModeless(TRUE);
}

INT_PTR CDialog::DoModal() {
    const HWND owner = PreModal();
    // Only a window made by this call is destroyed at the end; a dialog created beforehand keeps
    // its window.
    const bool createHere = m_hWnd == nullptr;
    if (createHere && !Create(m_nIDTemplate, CWnd::FromHandle(owner))) {
        PostModal();
        return -1;
    }
    // The owner is disabled only when it is enabled and is not the desktop, so re-enabling
    // afterwards restores just what was changed.
    const bool disableOwner = owner != nullptr && owner != ::GetDesktopWindow() && ::IsWindowEnabled(owner);
    if (disableOwner) ::EnableWindow(owner, FALSE);
    const DWORD savedFlags = m_nFlags;
    if (m_nFlags & WF_CONTINUEMODAL) {
        // -1 stays the result when the loop ends without EndDialog setting one.
        m_nModalResult = -1;
        RunModalLoop(MLF_SHOWONIDLE);
        if (IsWindow(m_hWnd))
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
    if (disableOwner) ::EnableWindow(owner, TRUE);
    // Activation goes back to the owner before the dialog is destroyed, so it does not land on
    // some other window.
    if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
    if (createHere && IsWindow(m_hWnd)) DestroyWindow();
    PostModal();
    // Restoring the flags brings back the WF_CONTINUEMODAL set at creation, so a kept window can
    // run modally again.
    m_nFlags = savedFlags;
    return m_nModalResult;
}

void CDialog::OnOK() {
    // When the data exchange fails, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// The MFC side of the modal dialog: its commands and its modal run on a window that
// exists before the run and stays after it.
#include <afx/app.h>

#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

constexpr UINT kHideAfterRun = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

bool takesTextFocus(const Widget& widget) {
    return (widget.type() == kTextFieldType || widget.type() == kComboBoxType) && widget.enabled();
}

}  // namespace

WinMfcModalDialog::WinMfcModalDialog(ModalDialog* owner, CWnd* parent) : CDialog(20, parent), owner_(owner) {}

void WinMfcModalDialog::OnOK() {
    if (owner_ != nullptr) {
        ModalDialog::Activity acting(owner_);
        owner_->onDefault();
    }
    CDialog::OnOK();
}

void WinMfcModalDialog::OnCancel() {
    if (owner_ != nullptr) {
        ModalDialog::Activity acting(owner_);
        owner_->onCancel();
    }
    CDialog::OnCancel();
}

HWND WinMfcModalDialog::PreModal() {
    if (CWinApp* app = AfxGetApp()) app->EnableModeless(FALSE);
    HWND top = nullptr;
    const HWND owner = GetSafeOwner_(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr, &top);
    if (top != nullptr && top != owner && ::IsWindowEnabled(top)) {
        ::EnableWindow(top, FALSE);
        disabledTop_ = top;
    }
    return owner;
}

void WinMfcModalDialog::PostModal() {
    if (disabledTop_ != nullptr && ::IsWindow(disabledTop_)) ::EnableWindow(disabledTop_, TRUE);
    disabledTop_ = nullptr;
    if (CWinApp* app = AfxGetApp()) app->EnableModeless(TRUE);
}

void WinMfcModalDialog::focusFirstTextEntry() {
    if (owner_ == nullptr) return;
    for (Widget* widget : owner_->widgets()) {
        if (widget == nullptr || !takesTextFocus(*widget)) continue;
        if (auto* text = dynamic_cast<SelectsAllText*>(widget)) text->selectAllText();
        return;
    }
}

INT_PTR WinMfcModalDialog::DoModal() {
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
    focusFirstTextEntry();

    const DWORD savedFlags = m_nFlags;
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
    m_nFlags = savedFlags;
    return m_nModalResult;
}

}  // namespace zel::pui

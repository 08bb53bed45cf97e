// CDialog: a modeless dialog from a template of the module's resources. IDOK and IDCANCEL
// (the close box sends IDCANCEL) end it through the virtual OnOK and OnCancel.
#pragma once
#include <afx/wnd.h>

class CDialog : public CWnd {
public:
    // A dialog for the module's RT_DIALOG template nIDTemplate (0: none, for Create only),
    // owned by pParentWnd's window (or the main window) when it runs modally.
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr)
        : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}
    // Creates the dialog from the module's RT_DIALOG resource nIDTemplate, owned by the
    // parent's window (or the main window); false when the template is missing.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATEW lpDialogTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL OnInitDialog() { return TRUE; }
    // Records the result, ends a running modal loop and hides the dialog.
    virtual void EndDialog(int nResult);
    // Runs the dialog modally: creates its window from the template when it has none (and
    // destroys it afterwards), disables the owner, runs the modal loop showing the window
    // when first idle, hides it, enables the owner again. Returns the modal result, -1
    // when the window cannot be made.
    virtual INT_PTR DoModal();
    // Before and after a modal run: modeless windows of the application are turned off and
    // on again; PreModal returns the owner.
    virtual HWND PreModal();
    virtual void PostModal();
    // Enter and Escape, Tab among the controls (IsDialogMessageW).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // No data exchange: always succeeds.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE) {
        (void)bSaveAndValidate;
        return TRUE;
    }

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    void OnOKCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }

    DECLARE_MESSAGE_MAP()
};

// CDialog: a modeless dialog from a template of the module's resources. IDOK and IDCANCEL
// (the close box sends IDCANCEL) end it through the virtual OnOK and OnCancel.
#pragma once
#include <afx/wnd.h>

class CDialog : public CWnd {
public:
    // Creates the dialog from the module's RT_DIALOG resource nIDTemplate, owned by the
    // parent's window (or the main window); false when the template is missing.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATEW lpDialogTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL OnInitDialog() { return TRUE; }
    // Records the result and hides the dialog.
    virtual void EndDialog(int nResult);
    // No data exchange: always succeeds.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE) {
        (void)bSaveAndValidate;
        return TRUE;
    }

    int m_nModalResult = -1;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    void OnOKCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }

    DECLARE_MESSAGE_MAP()
};

// An MFC dialog on template 20 whose window exists before its modal runs and stays after
// them: the modal dialogs and the modal pop-up panels run their loops on it any number of
// times, hiding it afterwards instead of destroying it.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class WinMfcResidentDialog : public ContainedWindowProc<CDialog> {
public:
    explicit WinMfcResidentDialog(CWnd* parent) : ContainedWindowProc<CDialog>(kTemplate, parent) {}

    // The template shared by the modal dialogs and the pop-up panels.
    static constexpr UINT kTemplate = 20;

    // Disables the owner (and the application's main window), runs the modal loop on the
    // window that exists already (shown when the loop first goes idle), hides it without
    // activating anything and enables what it disabled; neither creates nor destroys the
    // window. -1 when the loop threw.
    INT_PTR DoModal() override;

protected:
    // Turns the application's modeless operation off and remembers the top-level window
    // of the owner, which it disables when enabled; returns the owner.
    HWND PreModal() override;
    // Enables the remembered top-level window if it still exists and turns the modeless
    // operation back on.
    void PostModal() override;
    // What the dialog does once its owners are disabled, right before the loop.
    virtual void beforeModalLoop() {}

private:
    HWND disabledTop_ = nullptr;  // the top-level window PreModal turned off
};

}  // namespace zel::pui

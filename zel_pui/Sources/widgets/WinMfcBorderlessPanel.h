// The MFC dialog of a pop-up panel: template 20 made frameless, painting its one-pixel
// frame, reporting changes of activation to its pop-up and running a modal pop-up's loop
// on its existing window.
#pragma once
#include "zel_pui/Sources/widgets/WinMfcResidentDialog.h"

namespace zel::pui {

class BorderlessPanel;

class WinMfcBorderlessPanel : public WinMfcResidentDialog {
public:
    WinMfcBorderlessPanel(BorderlessPanel* panel, CWnd* parent) : WinMfcResidentDialog(parent), panel_(panel) {}
    // The pop-up is going away: later messages reach nothing of it.
    void forgetPanel() { panel_ = nullptr; }

protected:
    // WM_PAINT draws the frame, then the default processing; WM_NCACTIVATE reports the
    // new activation after the default processing.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Also arms the modal loop, which a close while no run was on may have ended before.
    HWND PreModal() override {
        m_nFlags |= WF_CONTINUEMODAL;
        return WinMfcResidentDialog::PreModal();
    }
    // The dialog owns itself: its object goes with its window, which its owner (a modal
    // dialog closing) may destroy before the pop-up goes; the pop-up then forgets it.
    void PostNcDestroy() override;

private:
    void paintFrame();

    BorderlessPanel* panel_;  // not owned
};

}  // namespace zel::pui

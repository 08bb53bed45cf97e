// The control of a stepper: a plain child window that paints both halves and their arrows
// itself, off-screen, in the theme's button colours, and hands its presses to the stepper.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class Stepper;

class WinMfcStepper : public ContainedWindowProc<CWnd> {
public:
    explicit WinMfcStepper(Stepper* stepper) : stepper_(stepper) {}

    Stepper* stepper() const { return stepper_; }
    // The stepper is going: the messages of the window's destruction reach nothing.
    void forgetStepper() { stepper_ = nullptr; }

    // Focus changes reach the stepper after their default handling, and repaint it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    Stepper* stepper_;  // not owned
};

}  // namespace zel::pui

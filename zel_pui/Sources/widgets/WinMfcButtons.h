// The owner-drawn controls of buttons: one paints the caption, one the picture. Both pass
// mouse and focus messages to their button's mix-ins and track hovering for the paint.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class Button;

// What both controls share: the message handlers and the mouse tracking.
class WinMfcButtonBase : public ContainedWindowProc<CButton> {
public:
    explicit WinMfcButtonBase(Button* button, bool invalidatesOnClick)
        : button_(button), invalidatesOnClick_(invalidatesOnClick) {}

    Button* button() const { return button_; }

protected:
    void OnSetFocusReflect();
    void OnKillFocusReflect();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    void press(UINT flags, CPoint point);
    void invalidateAfterClick();

    Button* button_;  // not owned
    bool invalidatesOnClick_;
};

class WinMfcTextButton : public WinMfcButtonBase {
public:
    explicit WinMfcTextButton(Button* button) : WinMfcButtonBase(button, true) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class WinMfcImageButton : public WinMfcButtonBase {
public:
    explicit WinMfcImageButton(Button* button) : WinMfcButtonBase(button, false) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};

// The modifier mask of mouse messages: 1 Shift, 2 Alt, 4 Control.
int mouseModifiers(UINT flags);

}  // namespace zel::pui

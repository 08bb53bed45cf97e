/*
 * Passes the mouse and focus messages of the owner-drawn button controls to their Button, each
 * handler first checking that a button is attached and then calling Default() for the control's
 * own processing. Mouse flags become a modifier mask through mouseModifiers. The text control
 * repaints after every press and release, while the picture control does not. The left double
 * click and the left release may end the button's life, so they hold an EventScope and check
 * m_hWnd before touching the window again.
 */
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"

namespace zel::pui {

// Shift and Control come from the message flags. Alt is read from the key state, where a negative
// value means the key is down: Shift with Alt gives 1 | 2 = 3.
int mouseModifiers(UINT flags) {
    int mask = 0;
    if ((flags & MK_SHIFT) != 0) mask |= 1;
    if ((flags & MK_CONTROL) != 0) mask |= 4;
    if (GetKeyState(VK_MENU) < 0) mask |= 2;
    return mask;
}

BEGIN_MESSAGE_MAP(WinMfcButtonBase, CButton)
    ON_CONTROL_REFLECT(BN_SETFOCUS, OnSetFocusReflect)
    ON_CONTROL_REFLECT(BN_KILLFOCUS, OnKillFocusReflect)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

void WinMfcButtonBase::OnSetFocusReflect() {
    if (button_ != nullptr) button_->focused();
}

void WinMfcButtonBase::OnKillFocusReflect() {
    if (button_ != nullptr) button_->blurred();
}

// Only a control built with invalidatesOnClick_ repaints. FALSE skips the erase, which
// OnEraseBkgnd turns into nothing anyway.
void WinMfcButtonBase::invalidateAfterClick() {
    if (invalidatesOnClick_) ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

// Guarded like the left release: the scope holds the button through doubleClick, and m_hWnd is
// checked before each later use of the window.
void WinMfcButtonBase::OnLButtonDblClk(UINT, CPoint) {
    if (button_ != nullptr) {
        Widget::EventScope scope(button_);
        button_->doubleClick();
        if (m_hWnd != nullptr) invalidateAfterClick();
    }
    if (m_hWnd != nullptr) Default();
}

// Shared by both presses: the button gets the client point and modifiers before the default
// processing.
void WinMfcButtonBase::press(UINT flags, CPoint point) {
    if (button_ != nullptr) {
        button_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
        invalidateAfterClick();
    }
    Default();
}

void WinMfcButtonBase::OnLButtonDown(UINT flags, CPoint point) { press(flags, point); }

void WinMfcButtonBase::OnRButtonDown(UINT flags, CPoint point) { press(flags, point); }

void WinMfcButtonBase::OnLButtonUp(UINT flags, CPoint) {
    // The click may drop the last handle of this button: the scope keeps the button until
    // the handler is done with it, and a retired button has lost its control window.
    if (button_ != nullptr) {
        Widget::EventScope scope(button_);
        button_->mouseUp(mouseModifiers(flags));
        button_->click();
        if (m_hWnd != nullptr) invalidateAfterClick();
    }
    if (m_hWnd != nullptr) Default();
}

// Unlike the left release, this runs no click and holds no scope.
void WinMfcButtonBase::OnRButtonUp(UINT flags, CPoint) {
    if (button_ != nullptr) {
        button_->mouseUp(mouseModifiers(flags));
        invalidateAfterClick();
    }
    Default();
}

// Repaints only when trackMouseMove returns true; other moves still get the default processing.
void WinMfcButtonBase::OnMouseMove(UINT flags, CPoint point) {
    if (button_ != nullptr && trackMouseMove(*button_, *button_, m_hWnd, flags, point))
        ::InvalidateRgn(m_hWnd, nullptr, FALSE);
    Default();
}

// A leave always repaints while a button is attached.
void WinMfcButtonBase::OnMouseLeave() {
    if (button_ != nullptr) {
        trackMouseLeave(*button_, *button_);
        ::InvalidateRgn(m_hWnd, nullptr, FALSE);
    }
    Default();
}

}  // namespace zel::pui

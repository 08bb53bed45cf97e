/*
 * Routes the stepper control's window messages to its Stepper. Painting goes whole to paintStepper
 * on the paint context. Left and right presses and releases reach the stepper's mouse handling
 * around the default processing. Moves and leaves feed the hover tracking and repaint. Focus
 * changes are reported after the base's own dispatch. Each handler here checks stepper_ before
 * reaching the stepper, so once forgetStepper clears it, the messages of the window's destruction
 * reach no stepper.
 */
#include "zel_pui/Sources/widgets/WinMfcStepper.h"

#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/Stepper.h"
#include "zel_pui/Sources/widgets/StepperPainting.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcStepper, CWnd)
    ON_WM_DRAWITEM()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL WinMfcStepper::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const BOOL handled = CWnd::OnWndMsg(message, wParam, lParam, result);
    // The base's result is returned either way. The stepper hears of focus only while it is still
    // attached and the window still has a handle.
    if (stepper_ == nullptr || m_hWnd == nullptr) return handled;
    if (message == WM_SETFOCUS) {
        stepper_->focused();
    } else if (message == WM_KILLFOCUS) {
        // Queues a full repaint, background included, so the next paint draws the control without
        // its focus.
        Invalidate(TRUE);
        stepper_->blurred();
    }
    return handled;
}

void WinMfcStepper::OnPaint() {
    if (stepper_ == nullptr) {
        // Without a stepper the window paints as a plain window.
        Default();
        return;
    }
    CPaintDC paint(this);
    paintStepper(*stepper_, paint.GetSafeHdc(), m_hWnd);
}

void WinMfcStepper::OnLButtonDown(UINT flags, CPoint point) {
    // The default handling runs first, then the press reaches the stepper inside an event scope.
    // The control takes the focus last, and only if the press left its window alive.
    Default();
    if (stepper_ == nullptr) return;
    Widget::EventScope scope(stepper_);
    stepper_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    if (m_hWnd != nullptr) SetFocus();
}

void WinMfcStepper::OnLButtonUp(UINT flags, CPoint) {
    Default();
    if (stepper_ != nullptr) stepper_->mouseUp(mouseModifiers(flags));
}

void WinMfcStepper::OnRButtonDown(UINT flags, CPoint point) {
    if (stepper_ != nullptr) {
        Widget::EventScope scope(stepper_);
        stepper_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    }
    // Here the stepper hears the press before the default handling, which is skipped when the
    // press destroyed the window.
    if (m_hWnd != nullptr) Default();
}

void WinMfcStepper::OnRButtonUp(UINT flags, CPoint) {
    if (stepper_ != nullptr) stepper_->mouseUp(mouseModifiers(flags));
    Default();
}

void WinMfcStepper::OnMouseMove(UINT flags, CPoint point) {
    Default();
    // The hover state repaints the control.
    if (stepper_ != nullptr && trackMouseMove(*stepper_, *stepper_, m_hWnd, flags, point)) Invalidate(TRUE);
}

void WinMfcStepper::OnMouseLeave() {
    if (stepper_ != nullptr) trackMouseLeave(*stepper_, *stepper_);
    Default();
    Invalidate(TRUE);
}

}  // namespace zel::pui

/*
 * Runs the check box and radio button controls. The message map routes reflected focus
 * notifications and mouse messages to handlers. Each handler forwards to the widget's focus, blur,
 * click and mouse mix-ins only while it has a widget, then falls to default handling. A
 * left-button release runs in a fixed order: mouse-up, then the subclass's released() to set the
 * new state, then the click callback, then a hover repaint. createChoiceControl makes the
 * owner-drawn control that all three kinds use.
 */
#include "zel_pui/Sources/widgets/ChoiceControls.h"

#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/ControlRect.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

// BN_SETFOCUS and BN_KILLFOCUS reach the button only because createChoiceControl gives it
// BS_NOTIFY.
BEGIN_MESSAGE_MAP(WinMfcChoiceControl, CButton)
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

void WinMfcChoiceControl::repaintIfHovering() {
    // Only controls built with repaintsOnHover (the image radio button) repaint on hover; FALSE
    // skips erasing, which OnEraseBkgnd also suppresses.
    if (repaintsOnHover_ && m_hWnd != nullptr) ::InvalidateRgn(m_hWnd, nullptr, FALSE);
}

void WinMfcChoiceControl::OnSetFocusReflect() {
    if (widget_ != nullptr) focus_->focused();
}

void WinMfcChoiceControl::OnKillFocusReflect() {
    if (widget_ != nullptr) blur_->blurred();
}

void WinMfcChoiceControl::OnLButtonDblClk(UINT, CPoint) {
    if (widget_ != nullptr) {
        // The callback may drop the widget's last handle: the scope keeps it until here.
        Widget::EventScope scope(widget_);
        click_->doubleClick();
    }
    // Default runs only when the window still exists after the callback.
    if (m_hWnd != nullptr) Default();
}

void WinMfcChoiceControl::OnLButtonDown(UINT flags, CPoint point) {
    // The point is in client coordinates, and the modifiers come from the message flags.
    if (widget_ != nullptr) mouse_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

// A right press reports the same mouse-down as a left one, but a right release (below) never
// changes state or clicks.
void WinMfcChoiceControl::OnRButtonDown(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void WinMfcChoiceControl::OnLButtonUp(UINT flags, CPoint) {
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        mouse_->mouseUp(mouseModifiers(flags));
        // The state changes before the click, so the callback reads the new value; e.g. a checked
        // box becomes 0 and the callback sees 0.
        released();
        click_->click();
        repaintIfHovering();
    }
    if (m_hWnd != nullptr) Default();
}

void WinMfcChoiceControl::OnRButtonUp(UINT flags, CPoint) {
    if (widget_ != nullptr) mouse_->mouseUp(mouseModifiers(flags));
    Default();
}

void WinMfcChoiceControl::OnMouseMove(UINT flags, CPoint point) {
    // It repaints only when trackMouseMove returns true, and Default runs either way.
    if (widget_ != nullptr && trackMouseMove(*widget_, *mouse_, m_hWnd, flags, point)) repaintIfHovering();
    Default();
}

void WinMfcChoiceControl::OnMouseLeave() {
    if (widget_ != nullptr) {
        trackMouseLeave(*widget_, *mouse_);
        repaintIfHovering();
    }
    Default();
}

WinMfcCheckbox::WinMfcCheckbox(Checkbox* checkbox) : WinMfcChoiceControl(checkbox, false), checkbox_(checkbox) {}

// 1 becomes 0; 0, -1 or any other value becomes 1.
void WinMfcCheckbox::released() { checkbox_->setState(checkbox_->state() == 1 ? 0 : 1); }

WinMfcTextRadioButton::WinMfcTextRadioButton(RadioButton* radio) : WinMfcChoiceControl(radio, false), radio_(radio) {}

// A release always sets 1; it never clears a checked radio button.
void WinMfcTextRadioButton::released() { radio_->setState(1); }

WinMfcImageRadioButton::WinMfcImageRadioButton(RadioButton* radio)
    : WinMfcChoiceControl(radio, true), radio_(radio) {}

void WinMfcImageRadioButton::released() { radio_->setState(1); }

void createChoiceControl(Widget& widget, CButton& control, const CStringW& caption, Window* window) {
    // window is dereferenced, so it must not be null; callers check this before calling.
    const RECT rect = roundedControlRect(widget, window);
    // BS_OWNERDRAW makes Windows call the subclass's DrawItem for every paint, and the widget's id
    // becomes the control id.
    control.Create(caption, WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_OWNERDRAW, rect, window->platformWindow(),
                   static_cast<UINT>(widget.id()));
}

}  // namespace zel::pui

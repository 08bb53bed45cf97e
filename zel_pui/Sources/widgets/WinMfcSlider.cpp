/*
 * Forwards a trackbar's messages to its slider widget. Scroll notifications become value-changing
 * events, and mouse, focus, paint and custom-draw messages go to the widget or to shared helpers.
 * Where the trackbar's default handling may run the value-changing callback, an event scope holds
 * the widget, and the widget hears of the event only if the control still has a window. With no
 * widget, most messages get default handling only.
 */
#include "zel_pui/Sources/widgets/WinMfcSlider.h"

#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/Slider.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcSlider, CSliderCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_WM_HSCROLL_REFLECT()
    ON_WM_VSCROLL_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_SETFOCUS, OnSetFocus)
    ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

void WinMfcSlider::OnCustomDraw(NMHDR* header, LRESULT* result) {
    *result = widget_ != nullptr ? customDrawSlider(*widget_, *this, *reinterpret_cast<NMCUSTOMDRAW*>(header))
                                 : CDRF_DODEFAULT;
}

// The code and position are not used; every scroll notification reports valueChanging.
void WinMfcSlider::HScroll(UINT, UINT) {
    if (widget_ == nullptr) return;
    // The callback may drop the slider's last handle: the scope keeps it until here.
    Widget::EventScope scope(widget_);
    widget_->valueChanging();
}

// Vertical scrolls are handled the same way as horizontal ones.
void WinMfcSlider::VScroll(UINT code, UINT pos) { HScroll(code, pos); }

void WinMfcSlider::OnPaint() {
    if (widget_ == nullptr) {
        Default();
        return;
    }
    // paintSlider does all the painting, and Default is not called.
    paintSlider(*widget_, m_hWnd);
}

// The trackbar's default handling of a mouse message notifies the slider's value-changing
// callback, which may drop the slider: the callers keep it with an event scope, and go on
// only while the control still stands.
bool WinMfcSlider::controlSurvivesDefault() {
    Default();
    // A null m_hWnd means the control's window was destroyed during the default handling.
    return m_hWnd != nullptr;
}

void WinMfcSlider::OnLButtonDown(UINT flags, CPoint point) {
    if (widget_ == nullptr) {
        Default();
        return;
    }
    Widget::EventScope scope(widget_);
    // The press is reported after the trackbar has already handled it.
    if (controlSurvivesDefault()) widget_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
}

void WinMfcSlider::OnLButtonUp(UINT flags, CPoint) {
    if (widget_ == nullptr) {
        Default();
        return;
    }
    Widget::EventScope scope(widget_);
    if (!controlSurvivesDefault()) return;
    // mouseUp comes before click.
    widget_->mouseUp(mouseModifiers(flags));
    widget_->click();
}

void WinMfcSlider::OnLButtonDblClk(UINT, CPoint) {
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        widget_->doubleClick();
    }
    // The double click is reported first; Default is skipped if that destroyed the window.
    if (m_hWnd != nullptr) Default();
}

void WinMfcSlider::OnRButtonDown(UINT flags, CPoint point) {
    // Right-button messages are reported without a scope, and Default always runs.
    if (widget_ != nullptr) widget_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcSlider::OnRButtonUp(UINT flags, CPoint) {
    if (widget_ != nullptr) widget_->mouseUp(mouseModifiers(flags));
    Default();
}

void WinMfcSlider::OnMouseMove(UINT flags, CPoint point) {
    if (widget_ == nullptr) {
        Default();
        return;
    }
    Widget::EventScope scope(widget_);
    if (controlSurvivesDefault()) trackMouseMove(*widget_, *widget_, m_hWnd, flags, point);
}

void WinMfcSlider::OnMouseLeave() {
    if (widget_ != nullptr) trackMouseLeave(*widget_, *widget_);
    Default();
}

LRESULT WinMfcSlider::OnSetFocus(WPARAM, LPARAM) {
    // Default runs first, so the control has taken focus before the widget is told.
    const LRESULT result = Default();
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        widget_->focused();
    }
    return result;
}

LRESULT WinMfcSlider::OnKillFocus(WPARAM, LPARAM) {
    const LRESULT result = Default();
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        widget_->blurred();
    }
    return result;
}

}  // namespace zel::pui

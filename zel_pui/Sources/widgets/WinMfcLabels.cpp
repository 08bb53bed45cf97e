#include "zel_pui/Sources/widgets/WinMfcLabels.h"

#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcLabelBase, CButton)
    ON_CONTROL_REFLECT(BN_SETFOCUS, OnSetFocusReflect)
    ON_CONTROL_REFLECT(BN_KILLFOCUS, OnKillFocusReflect)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

void WinMfcLabelBase::repaint() { ::InvalidateRgn(m_hWnd, nullptr, FALSE); }

void WinMfcLabelBase::OnSetFocusReflect() {
    if (label_ != nullptr) label_->focused();
}

void WinMfcLabelBase::OnKillFocusReflect() {
    if (label_ != nullptr) label_->blurred();
}

void WinMfcLabelBase::OnLButtonDblClk(UINT, CPoint) {
    if (label_ != nullptr) {
        Widget::EventScope scope(label_);
        label_->doubleClick();
    }
    if (m_hWnd != nullptr) Default();
}

void WinMfcLabelBase::OnLButtonDown(UINT flags, CPoint point) {
    if (label_ != nullptr) label_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcLabelBase::OnRButtonDown(UINT flags, CPoint point) {
    if (label_ != nullptr) label_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcLabelBase::OnLButtonUp(UINT flags, CPoint) {
    // The click may drop the last handle of this label: the scope keeps the label until
    // the handler is done with it, and a retired label has lost its control window.
    if (label_ != nullptr) {
        Widget::EventScope scope(label_);
        label_->mouseUp(mouseModifiers(flags));
        label_->click();
    }
    if (m_hWnd != nullptr) Default();
}

void WinMfcLabelBase::OnRButtonUp(UINT flags, CPoint) {
    if (label_ != nullptr) label_->mouseUp(mouseModifiers(flags));
    Default();
}

void WinMfcLabelBase::OnMouseMove(UINT flags, CPoint point) {
    if (label_ != nullptr && trackMouseMove(*label_, *label_, m_hWnd, flags, point) && image_) repaint();
    Default();
}

void WinMfcLabelBase::OnMouseLeave() {
    if (label_ != nullptr) {
        label_->setMouseInside(false);
        label_->cancelTooltips();
        if (image_) repaint();
    }
    Default();
}

}  // namespace zel::pui

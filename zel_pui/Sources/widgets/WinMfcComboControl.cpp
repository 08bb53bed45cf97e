#include "zel_pui/Sources/widgets/WinMfcComboControl.h"

#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcComboControl, CComboBox)
    ON_CONTROL_REFLECT(CBN_SETFOCUS, OnSetFocusReflect)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

void WinMfcComboControl::forgetWidget() {
    widget_ = nullptr;
    focus_ = nullptr;
    mouse_ = nullptr;
}

void WinMfcComboControl::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = popupRowHeight(widget_); }

void WinMfcComboControl::OnSetFocusReflect() {
    if (widget_ != nullptr) focus_->focused();
}

void WinMfcComboControl::OnLButtonDown(UINT flags, CPoint point) {
    if (widget_ != nullptr) mouse_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

void WinMfcComboControl::OnRButtonDown(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void WinMfcComboControl::OnLButtonUp(UINT flags, CPoint) {
    if (widget_ != nullptr) mouse_->mouseUp(mouseModifiers(flags));
    Default();
}

void WinMfcComboControl::OnRButtonUp(UINT flags, CPoint point) { OnLButtonUp(flags, point); }

void WinMfcComboControl::OnMouseMove(UINT flags, CPoint point) {
    if (widget_ != nullptr) trackMouseMove(*widget_, *mouse_, m_hWnd, flags, point);
    Default();
}

void WinMfcComboControl::OnMouseLeave() {
    if (widget_ != nullptr) trackMouseLeave(*widget_, *mouse_);
    Default();
}

}  // namespace zel::pui

#include "zel_pui/Sources/widgets/WinMfcLabels.h"

#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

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

WinMfcLabelBase::~WinMfcLabelBase() { delete dropTarget_; }

BOOL WinMfcLabelBase::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const BOOL created = CButton::Create(caption, style, rect, parent, id);
    dropTarget_ = new WinMfcDragDropTarget;
    dropTarget_->registerWidget(label_);
    return created;
}

void WinMfcLabelBase::repaint() { ::InvalidateRgn(m_hWnd, nullptr, FALSE); }

void WinMfcLabelBase::drag() {
    // The drag runs a modal loop, in which a drop may drop the last handle of the label.
    Widget::EventScope scope(label_);
    const std::string data = label_->dragData();
    dragPressed(*label_, data.empty() ? label_->text() : data);
}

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
    // The text control starts its drag on a later move while pressed.
    if (label_ != nullptr && image_ && label_->draggable()) drag();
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
    const bool moved = label_ != nullptr && trackMouseMove(*label_, *label_, m_hWnd, flags, point);
    if (moved && image_) repaint();
    Default();
    if (moved && !image_ && label_->mouseIsDown() && label_->draggable()) drag();
}

void WinMfcLabelBase::OnMouseLeave() {
    if (label_ != nullptr) {
        trackMouseLeave(*label_, *label_);
        if (image_) repaint();
    }
    Default();
}

}  // namespace zel::pui

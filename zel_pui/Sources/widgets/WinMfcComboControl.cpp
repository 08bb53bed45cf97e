/*
 * Gives both owner-drawn combo controls the row height, the focus callback and the mouse handling.
 * Each handler calls into the widget only while owner() returns it, through the FocusableWidget or
 * CustomEventsWidget cast. The mouse handlers always finish with the default handling.
 */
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

void WinMfcComboControl::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = popupRowHeight(owner()); }

void WinMfcComboControl::OnSetFocusReflect() {
    // Only a widget that is a FocusableWidget hears of the focus.
    if (auto* focusable = dynamic_cast<FocusableWidget*>(owner())) focusable->focused();
}

void WinMfcComboControl::OnLButtonDown(UINT flags, CPoint point) {
    if (CustomEventsWidget* mouse = mouseEvents()) mouse->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    Default();
}

// A right press reports the same mouseDown as a left one.
void WinMfcComboControl::OnRButtonDown(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void WinMfcComboControl::OnLButtonUp(UINT flags, CPoint) {
    if (CustomEventsWidget* mouse = mouseEvents()) mouse->mouseUp(mouseModifiers(flags));
    Default();
}

// A right release reports the same mouseUp as a left one.
void WinMfcComboControl::OnRButtonUp(UINT flags, CPoint point) { OnLButtonUp(flags, point); }

void WinMfcComboControl::OnMouseMove(UINT flags, CPoint point) {
    if (CustomEventsWidget* mouse = mouseEvents()) trackMouseMove(*owner(), *mouse, m_hWnd, flags, point);
    Default();
}

void WinMfcComboControl::OnMouseLeave() {
    if (CustomEventsWidget* mouse = mouseEvents()) trackMouseLeave(*owner(), *mouse);
    Default();
}

}  // namespace zel::pui

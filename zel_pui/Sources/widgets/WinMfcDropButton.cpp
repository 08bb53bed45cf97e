/*
 * Wires an owner-drawn button to its widget: Create makes the window and then binds a drop target
 * that the button owns. Reflected focus notifications reach the widget's focus or blur events only
 * when the widget implements those mix-ins.
 */
#include "zel_pui/Sources/widgets/WinMfcDropButton.h"

#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcDropButton, CButton)
    ON_CONTROL_REFLECT(BN_SETFOCUS, OnSetFocusReflect)
    ON_CONTROL_REFLECT(BN_KILLFOCUS, OnKillFocusReflect)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

WinMfcDropButton::~WinMfcDropButton() { delete dropTarget_; }

BOOL WinMfcDropButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const BOOL created = CButton::Create(caption, style, rect, parent, id);
    // The target is made whatever CButton::Create returned; registerWidget reaches the window
    // through widget_ and binds nothing when widget_ has no created control.
    dropTarget_ = new WinMfcDragDropTarget;
    dropTarget_->registerWidget(widget_);
    return created;
}

void WinMfcDropButton::OnSetFocusReflect() {
    // A widget that is not a FocusableWidget gets no event; the same goes for blur below.
    if (auto* focusable = dynamic_cast<FocusableWidget*>(widget_)) focusable->focused();
}

void WinMfcDropButton::OnKillFocusReflect() {
    if (auto* blurrable = dynamic_cast<BlurrableWidget*>(widget_)) blurrable->blurred();
}

}  // namespace zel::pui

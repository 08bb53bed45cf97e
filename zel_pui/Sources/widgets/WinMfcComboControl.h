// What the owner-drawn combo boxes of the popup menu and the combo box handle alike: the
// row height, the focus arriving, and the mouse messages passed to their widget's mouse
// mix-in with hover tracking. Each handler works only while the control has its widget;
// the mouse handlers then always run the default handling.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class WinMfcComboControl : public CComboBox {
public:
    template <class Owner>
    explicit WinMfcComboControl(Owner* owner) : widget_(owner), focus_(owner), mouse_(owner) {}

    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    // Stops calling into the widget (it is going).
    void forgetWidget();

    void OnSetFocusReflect();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    Widget* widget_;  // none of these owned: the one widget, seen through its mix-ins
    FocusableWidget* focus_;
    CustomEventsWidget* mouse_;
};

}  // namespace zel::pui

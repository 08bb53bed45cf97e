// What the owner-drawn combo boxes of the popup menu and the combo box handle alike: the
// row height, the focus arriving, and the mouse messages passed to their widget's mouse
// mix-in with hover tracking. Each handler works only while the control has its widget;
// the mouse handlers then always run the default handling. The concrete control keeps the
// widget (owner()), so there is one pointer to forget when the widget goes.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class WinMfcComboControl : public ContainedWindowProc<CComboBox> {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    // The widget the control serves; null once it has gone.
    virtual Widget* owner() const = 0;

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
    // The owner's mouse mix-in; null once it has gone.
    CustomEventsWidget* mouseEvents() const { return dynamic_cast<CustomEventsWidget*>(owner()); }
};

}  // namespace zel::pui

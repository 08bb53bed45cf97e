// The owner-drawn controls of check boxes and radio buttons. They pass focus and mouse
// messages to their widget's mix-ins, track hovering, and on a left-button release let
// the widget take its new state before the click fires.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class Checkbox;
class RadioButton;
class Window;

// The message handling both kinds share; each handler works only while the control has
// its widget, and default handling always follows.
class WinMfcChoiceControl : public ContainedWindowProc<CButton> {
public:
    template <class Owner>
    WinMfcChoiceControl(Owner* owner, bool repaintsOnHover)
        : widget_(owner), click_(owner), focus_(owner), blur_(owner), mouse_(owner), repaintsOnHover_(repaintsOnHover) {}

protected:
    // What a left-button release does to the state before the click fires.
    virtual void released() = 0;

    void OnSetFocusReflect();
    void OnKillFocusReflect();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    void repaintIfHovering();

    Widget* widget_;  // none of these owned: the one widget, seen through its mix-ins
    ClickWidget* click_;
    FocusableWidget* focus_;
    BlurrableWidget* blur_;
    CustomEventsWidget* mouse_;
    bool repaintsOnHover_;
};

class WinMfcCheckbox : public WinMfcChoiceControl {
public:
    explicit WinMfcCheckbox(Checkbox* checkbox);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    void released() override;
    Checkbox* checkbox_;
};

class WinMfcTextRadioButton : public WinMfcChoiceControl {
public:
    explicit WinMfcTextRadioButton(RadioButton* radio);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    void released() override;
    RadioButton* radio_;
};

// Shows its picture on a face shaded for checked; paints neither focus nor default style.
class WinMfcImageRadioButton : public WinMfcChoiceControl {
public:
    explicit WinMfcImageRadioButton(RadioButton* radio);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    void released() override;
    RadioButton* radio_;
};

// Creates the owner-drawn control of the widget in the window's content view, at its
// frame in that window rounded half away from zero, with the widget's id.
void createChoiceControl(Widget& widget, CButton& control, const CStringW& caption, Window* window);

}  // namespace zel::pui

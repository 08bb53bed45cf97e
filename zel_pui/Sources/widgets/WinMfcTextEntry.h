// The edit control text fields and text views share: it reports focus, blur and text
// changes to its widget's mix-ins, answers the colour request with the themed background,
// draws the frame after the default painting, shows tooltips and commits the value when
// it loses the focus. The concrete controls filter keys and size the client area.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class WinMfcTextEntry : public ContainedWindowProc<CEdit> {
public:
    // `widerBands`: the frame's bands grow above scale 2.01 (text fields only).
    template <class Owner>
    WinMfcTextEntry(Owner* owner, bool widerBands)
        : widget_(owner), focus_(owner), blur_(owner), changed_(owner), changing_(owner), widerBands_(widerBands) {}
    ~WinMfcTextEntry() override;

protected:
    // Whether the framework's globals are up: without them the control is a plain edit.
    static bool frameworkUp();
    // Runs the base's handling, then what follows it for every message: the loss of the
    // focus commits (unless the framework is setting a text) and a print gets the frame.
    BOOL dispatchToBase(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    void OnSetFocusReflect();
    void OnKillFocusReflect();
    BOOL OnChangeReflect();
    HBRUSH CtlColor(CDC* dc, UINT colorType);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    Widget* widget_;  // none of these owned: the one widget, seen through its mix-ins
    FocusableWidget* focus_;
    BlurrableWidget* blur_;
    ValueChangedWidget* changed_;
    ValueChangingWidget* changing_;

private:
    void drawFrame(HDC dc);

    bool widerBands_;
    bool mouseOver_ = false;
    HBRUSH brush_ = nullptr;  // owned; replaced at every colour request
};

}  // namespace zel::pui

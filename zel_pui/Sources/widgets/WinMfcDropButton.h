// The owner-drawn button control of a widget that takes dropped text (labels, colour
// wells): registered for drops on its widget when it is made, its focus changes reported
// as the widget's focus and blur events, its background left to its own painting.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class Widget;
class WinMfcDragDropTarget;

class WinMfcDropButton : public ContainedWindowProc<CButton> {
public:
    explicit WinMfcDropButton(Widget* widget) : widget_(widget) {}
    ~WinMfcDropButton() override;

    // Creates the button window, then registers it for text drops on the widget.
    BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

protected:
    void OnSetFocusReflect();
    void OnKillFocusReflect();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    DECLARE_MESSAGE_MAP()

private:
    Widget* widget_;  // not owned
    WinMfcDragDropTarget* dropTarget_ = nullptr;  // owned
};

}  // namespace zel::pui

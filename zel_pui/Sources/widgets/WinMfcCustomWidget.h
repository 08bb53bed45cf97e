// The control of a custom widget: a plain child window that paints the theme background
// and runs the widget's draw callback, hands its mouse messages to the widget's mouse
// mix-in, drags the widget's text and takes text drops.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class CustomWidget;
class WinMfcDragDropTarget;

class WinMfcCustomWidget : public ContainedWindowProc<CWnd> {
public:
    explicit WinMfcCustomWidget(CustomWidget* widget) : widget_(widget) {}
    ~WinMfcCustomWidget() override;

    CustomWidget* widget() const { return widget_; }
    // The widget is going: the messages of the window's destruction reach nothing.
    void forgetWidget() { widget_ = nullptr; }

    // Creates the window, then registers it for text drops on the widget.
    BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr) override;
    using CWnd::CreateEx;
    // While the draw callback runs, paints and erasures are answered without drawing, so
    // that nothing the callback does repaints the control halfway; focus changes reach the
    // widget after their default handling.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    // Drags the drag data, or the text when there is none; the press ends when it returns
    // (the drag's loop took the release).
    void drag(UINT flags);

    CustomWidget* widget_;  // not owned
    WinMfcDragDropTarget* dropTarget_ = nullptr;  // owned
};

}  // namespace zel::pui

/*
 * Hosts a custom widget in a plain window. It paints the theme background and then the widget's
 * draw callback. Button, move and leave messages become the widget's mouse events, and focus
 * changes are reported after the default handling. A drop target is registered at creation, and
 * the first move with the button held starts a text drag.
 */
#include "zel_pui/Sources/widgets/WinMfcCustomWidget.h"

#include "aip/Illustrator.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/ControlPainting.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcButtons.h"
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

namespace zel::pui {

BEGIN_MESSAGE_MAP(WinMfcCustomWidget, CWnd)
    ON_WM_DRAWITEM()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

WinMfcCustomWidget::~WinMfcCustomWidget() { delete dropTarget_; }

// The drop target is replaced on each call and registered even when creation failed.
BOOL WinMfcCustomWidget::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                                  int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    const BOOL created = CWnd::CreateEx(exStyle, className, windowName, style, x, y, width, height, parent, idOrMenu, param);
    delete dropTarget_;
    dropTarget_ = new WinMfcDragDropTarget;
    dropTarget_->registerWidget(widget_);
    return created;
}

// While the widget is drawing, paint and erase messages are swallowed; erase reports 1, meaning
// the background counts as done.
BOOL WinMfcCustomWidget::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (widget_ != nullptr && widget_->isDrawing() && (message == WM_PAINT || message == WM_ERASEBKGND)) {
        *result = message == WM_ERASEBKGND ? 1 : 0;
        return TRUE;
    }
    const BOOL handled = CWnd::OnWndMsg(message, wParam, lParam, result);
    if (widget_ != nullptr && message == WM_SETFOCUS) widget_->focused();
    if (widget_ != nullptr && message == WM_KILLFOCUS) widget_->blurred();
    return handled;
}

BOOL WinMfcCustomWidget::OnEraseBkgnd(CDC* dc) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // Always returns TRUE, so the system never erases with the class brush, even when the widget
    // does not fill its background.
    if (widget_ == nullptr || !widget_->fillsBackground() || app == nullptr || dc == nullptr) return TRUE;
    const zel::aip::Color background = app->uiThemeColor(themeContextOf(widget_->window()), 10);
    RECT clip{};
    GetClipBox(dc->GetSafeHdc(), &clip);
    const COLORREF previous = SetBkColor(dc->GetSafeHdc(), background.asCOLORREF());
    fillRect(dc->GetSafeHdc(), clip, background);
    SetBkColor(dc->GetSafeHdc(), previous);
    return TRUE;
}

void WinMfcCustomWidget::OnPaint() {
    Default();  // validates the control and, through WM_ERASEBKGND, paints its background
    if (widget_ == nullptr || widget_->drawCallback() == nullptr) return;
    Widget::EventScope scope(widget_);
    // GetWindowDC covers the whole window, with its origin at the window's corner. The DC is
    // detached before release so the CDC does not free it as well.
    HDC dc = ::GetWindowDC(m_hWnd);
    CDC context;
    context.Attach(dc);
    widget_->runDrawCallback(&context);
    context.Detach();
    ::ReleaseDC(m_hWnd, dc);
}

void WinMfcCustomWidget::OnLButtonDown(UINT flags, CPoint point) {
    if (widget_ == nullptr) {
        Default();
        return;
    }
    Widget::EventScope scope(widget_);
    // Focus is taken before mouseDown, so the callback sees the widget focused.
    if (widget_->focusOnClick()) widget_->focus();
    widget_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    // Default runs only while the control still has a window after the callback.
    if (m_hWnd != nullptr) Default();
    // A press in a pop-up closes every pop-up, as a click in a menu would.
    if (widget_->window() != nullptr && widget_->window()->type() == kBorderlessPanelWindow) BorderlessPanel::closeAll();
}

void WinMfcCustomWidget::OnLButtonUp(UINT flags, CPoint) {
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        widget_->mouseUp(mouseModifiers(flags));
    }
    if (m_hWnd != nullptr) Default();
}

void WinMfcCustomWidget::OnRButtonDown(UINT flags, CPoint point) {
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        widget_->mouseDown(zel::aip::Point(point.x, point.y), mouseModifiers(flags));
    }
    if (m_hWnd != nullptr) Default();
}

void WinMfcCustomWidget::OnRButtonUp(UINT flags, CPoint point) { OnLButtonUp(flags, point); }

void WinMfcCustomWidget::OnMouseMove(UINT flags, CPoint point) {
    if (widget_ == nullptr) {
        Default();
        return;
    }
    Widget::EventScope scope(widget_);
    // Read before tracking, so enter fires only when the pointer was outside and the move counted.
    const bool entering = !widget_->mouseInside();
    const bool moved = trackMouseMove(*widget_, *widget_, m_hWnd, flags, point);
    if (moved && entering) widget_->fireMouseEnter();
    if (m_hWnd != nullptr) Default();
    // No distance threshold: the first move while pressed starts the drag.
    if (moved && m_hWnd != nullptr && widget_->mouseIsDown() && widget_->draggable()) drag(flags);
}

void WinMfcCustomWidget::OnMouseLeave() {
    if (widget_ != nullptr) {
        Widget::EventScope scope(widget_);
        trackMouseLeave(*widget_, *widget_);
        widget_->fireMouseLeave();
    }
    if (m_hWnd != nullptr) Default();
}

void WinMfcCustomWidget::drag(UINT flags) {
    const std::string data = widget_->dragData();
    dragText(data.empty() ? widget_->text() : data);
    // If the widget still holds the press, mouseUp is sent with the button flags cleared, so the
    // press does not stay open after the drag.
    if (widget_->mouseIsDown()) widget_->mouseUp(mouseModifiers(flags & ~(MK_LBUTTON | MK_RBUTTON)));
}

}  // namespace zel::pui

/*
 * Ties a Window object to its MFC content view: createContentView makes the WinMfcView, tags it
 * with the owner property and links the view and the Window to each other. The Window keeps an
 * owned list of widgets it does not own. It moves widgets between windows, destroys their controls
 * on removal, and refreshes or invalidates them in list order. The view paints the theme's panel
 * background and closes pop-up panels on clicks. It deletes its own object when its window goes,
 * so the Window destroys it only through the handle.
 */
#include "zel_pui/Sources/ui/Window.h"

#include "aip/Illustrator.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

bool isDialogWindow(const Window* window) {
    return window != nullptr && (window->type() == kModalDialogWindow || window->type() == kFloatingDialogWindow);
}

// Only modal and floating dialogs get kDialogContext; panels, borderless panels and a null window
// get kPanelContext.
int themeContextOf(const Window* window) { return isDialogWindow(window) ? kDialogContext : kPanelContext; }

Window::Window(CWnd* contentView) : widgets_(new utils::List<Widget*>), contentView_(contentView) {}

Window::~Window() {
    // The widgets are not owned, so clearing the list frees none of them.
    widgets_->clear();
    delete widgets_;
    // Through the handle: a content view deletes its own object as its window goes.
    if (contentView_ != nullptr && contentView_->GetSafeHwnd() != nullptr) ::DestroyWindow(contentView_->GetSafeHwnd());
}

zel::aip::Rect Window::frame() const {
    if (contentView_ == nullptr) return zel::aip::Rect();
    RECT rect{};
    contentView_->GetWindowRect(&rect);
    return zel::aip::Rect(rect);
}

void Window::addWidget(Widget* widget) {
    if (widget == nullptr) return;
    Window* current = widget->window();
    // A widget in another window is removed there first, and that also destroys its control.
    if (current != nullptr && current != this) current->removeWidget(widget);
    // A second attach would make a second control and leak the first.
    if (current != this || !widget->controlCreated()) widget->setWindow(this);
    // The contains check keeps each widget listed once, even when it is added twice.
    if (!widgets_->contains(widget)) widgets_->pushBack(widget);
    // Boxes keep their place so that the controls added after them are drawn over them.
    CWnd* control = widget->platformWindow();
    if (control != nullptr && control->GetSafeHwnd() != nullptr && widget->type() != kBoxType)
        control->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void Window::removeWidget(Widget* widget) {
    if (widget == nullptr) return;
    // The widget is told first, while it still has its window and its control.
    widget->detachedFromWindow(this);
    widgets_->removeAll(widget);
    if (CWnd* control = widget->platformWindow()) control->DestroyWindow();
}

void Window::refreshWidgets() {
    for (Widget* widget : *widgets_) widget->refresh();
}

bool Window::isVisible() const {
    if (contentView_ == nullptr) return false;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    // A showCmd of 0 is SW_HIDE. Any other show state counts as visible, minimised included.
    GetWindowPlacement(contentView_->GetSafeHwnd(), &placement);
    return placement.showCmd != 0;
}

void Window::invalidateWidgets() {
    for (Widget* widget : *widgets_) {
        if (widget != nullptr) widget->invalidate();
    }
}

double Window::scaleFactor() const {
    if (contentView_ == nullptr || contentView_->GetSafeHwnd() == nullptr) return 1.0;
    HDC dc = GetDC(contentView_->GetSafeHwnd());
    if (dc == nullptr) return 1.0;
    // At 144 DPI the ratio is 1.5, at 120 it is 1.25 and at 192 it is 2.0. The thresholds sit just
    // under each step to absorb rounding.
    const double ratio = GetDeviceCaps(dc, LOGPIXELSY) / 96.0;
    ReleaseDC(contentView_->GetSafeHwnd(), dc);
    if (ratio > 1.99) return 2.0;
    if (ratio > 1.49) return 1.5;
    if (ratio > 1.24) return 1.25;
    return 1.0;
}

BEGIN_MESSAGE_MAP(WinMfcView, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL WinMfcView::OnEraseBkgnd(CDC* dc) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // Without a host a default-constructed Color is painted.
    const zel::aip::Color color = app != nullptr ? app->uiThemeColor(kPanelContext, 10) : zel::aip::Color();
    HBRUSH brush = CreateSolidBrush(color.asCOLORREF());
    HGDIOBJ previous = SelectObject(dc->m_hDC, brush);
    RECT clip{};
    GetClipBox(dc->m_hDC, &clip);
    // Only the clip box is filled, with the selected brush through PATCOPY; returning TRUE tells
    // Windows the background is erased.
    PatBlt(dc->m_hDC, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, PATCOPY);
    SelectObject(dc->m_hDC, previous);
    DeleteObject(brush);
    return TRUE;
}

void WinMfcView::OnLButtonDown(UINT, CPoint) {
    // Default handling runs first. Pop-up panels then close, unless this view belongs to a
    // borderless panel itself.
    Default();
    if (window_ != nullptr && window_->type() != kBorderlessPanelWindow) BorderlessPanel::closeAll();
}

Window* createContentView(CWnd* parent, std::int32_t type, void* owner) {
    auto* view = new WinMfcView;
    RECT client{};
    // The view covers the parent's client area as it is at creation; `parent` must not be null.
    GetClientRect(parent->GetSafeHwnd(), &client);
    if (!view->CreateEx(WS_EX_COMPOSITED, nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client, parent, 0)) {
        delete view;  // without a window it cannot delete itself
        view = nullptr;
    }
    // The owner property is set only when the view's window exists.
    if (view != nullptr && owner != nullptr) SetPropW(view->GetSafeHwnd(), kWindowIdProperty, owner);
    // A Window is returned even when the view failed, with a null content view. Its frame() is
    // then empty and isVisible() false.
    auto* window = new Window(view);
    window->setType(type);
    if (view != nullptr) view->setWindow(window);
    return window;
}

void repaintWithTheme(Window* window) {
    if (window == nullptr) return;
    // FALSE means the background is not erased before the repaint; the widgets refresh after the
    // invalidation.
    if (CWnd* view = window->platformWindow()) view->InvalidateRgn(nullptr, FALSE);
    window->refreshWidgets();
}

}  // namespace zel::pui

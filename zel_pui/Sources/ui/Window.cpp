#include "zel_pui/Sources/ui/Window.h"

#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

Window::Window(CWnd* contentView) : widgets_(new utils::List<Widget*>), contentView_(contentView) {}

Window::~Window() {
    widgets_->clear();
    delete widgets_;
    if (contentView_ != nullptr) contentView_->DestroyWindow();
}

void Window::refreshWidgets() {
    for (Widget* widget : *widgets_) widget->refresh();
}

void repaintWithTheme(Window* window) {
    if (window == nullptr) return;
    if (CWnd* view = window->platformWindow()) view->InvalidateRgn(nullptr, FALSE);
    window->refreshWidgets();
}

}  // namespace zel::pui

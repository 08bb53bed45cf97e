// The platform window of a panel, dialog or pop-up: its content view, the MFC child
// window that holds the widget controls, and the widgets placed in it.
#pragma once
#include <afxwin.h>

#include "core/utils/List.h"

namespace zel::pui {

class Widget;

class Window {
public:
    explicit Window(CWnd* contentView);
    // Empties and frees the widget list, then destroys the content view's window.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual CWnd* platformWindow() const { return contentView_; }
    // Each listed widget follows a change of the host's theme, in list order.
    virtual void refreshWidgets();

private:
    utils::List<Widget*>* widgets_;  // owned list; the widgets are not owned
    CWnd* contentView_;
};

// What a dialog or pop-up does when the host's theme changes: its content view repaints
// its background (without erasing) and its widgets follow.
void repaintWithTheme(Window* window);

}  // namespace zel::pui

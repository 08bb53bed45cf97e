// The one pop-up window that shows the widgets' tooltips, shared by every widget of the
// plug-in: made, hidden, the first time a widget is placed in a window, and deleted by
// the UI layer's shutdown. It paints the tooltip text of the widget it is told to show.
#pragma once
#include <afxwin.h>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class Widget;

class WinMfcTooltip : public ContainedWindowProc<CDialog> {
public:
    // The shared window, or null while none was made.
    static WinMfcTooltip* shared();
    // Makes the shared window from dialog template 20, owned by the host's main window:
    // a bare pop-up without text, hidden.
    static void createShared(HWND appWindow);
    // Destroys and deletes the shared window; nothing when there is none.
    static void destroyShared();

    Widget* widget() const { return widget_; }
    void setWidget(Widget* widget) { widget_ = widget; }

protected:
    // Paints the whole tooltip: background, frame and the widget's text.
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    static WinMfcTooltip* shared_;
    Widget* widget_ = nullptr;
};

// The tooltip font (Tahoma, 8 points at the context's scaled DPI); the caller deletes it.
HFONT createTooltipFont(HDC dc);
// Text layout of tooltips: word wrap, no prefix characters.
constexpr UINT kTooltipTextFormat = DT_WORDBREAK | DT_NOPREFIX;

}  // namespace zel::pui

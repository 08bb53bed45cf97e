// A frameless pop-up panel, shown next to the widget that opened it. Every pop-up is
// registered in the UI globals while it exists; the walks over that registry live here,
// beside the refresh of the control bars.
#pragma once
#include <afxwin.h>

namespace zel::pui {

class Window;

class BorderlessPanel {
public:
    // Leaves the registry, then destroys its window and dialog.
    virtual ~BorderlessPanel();

    // Ends a modal pop-up's modal loop, hides any other; nothing without a dialog.
    void close();
    // close on every registered pop-up.
    static void closeAll();
    // After a change of the host's theme: every registered pop-up repaints its background
    // and its widgets follow.
    static void refreshAll();

protected:
    Window* window_ = nullptr;   // owned
    CDialog* dialog_ = nullptr;  // owned; the pop-up's top-level window
    bool modal_ = false;
};

// After a change of the host's theme: the widgets of every registered control bar follow it.
void refreshAllControlBars();

}  // namespace zel::pui

// The one pop-up window that shows the widgets' tooltips, shared by every widget of the
// plug-in and made the first time a widget needs it.
#pragma once
#include <afxwin.h>

namespace zel::pui {

class WinMfcTooltip : public CDialog {
public:
    // The shared window, or null while none was made.
    static WinMfcTooltip* shared();
    // Destroys and deletes the shared window; nothing when there is none.
    static void destroyShared();

protected:
    static WinMfcTooltip* shared_;
};

}  // namespace zel::pui

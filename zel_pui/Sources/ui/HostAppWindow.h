// The host application's main window, which owns the plug-in's dialogs and takes the
// focus a widget gives away.
#pragma once
#include <windows.h>

namespace zel::pui {

// Acquires "AI Context Suite" when it is not held yet; whether it is held.
bool holdContextSuite();

// Through "AI Context Suite"; null when the host cannot say.
HWND hostAppWindow();

}  // namespace zel::pui

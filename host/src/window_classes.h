// The window classes of the host's own windows (the application window, panel frames, the
// colour picker).
#pragma once
#include <windows.h>

namespace aihost {

// Registers the class unless it is registered: a class outlives an application, and the
// stand-in's tests may forget every class between cases, so each creation asks. False when
// the class can be neither found nor registered.
bool ensureWindowClass(const wchar_t* name, WNDPROC proc);

}  // namespace aihost

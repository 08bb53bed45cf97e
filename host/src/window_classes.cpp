/*
 * Registers a window class on first use: an existing class is found through GetClassInfoExW with a
 * null instance, otherwise a class holding only the procedure and the name is registered.
 */
#include "window_classes.h"

namespace aihost {

bool ensureWindowClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(nullptr, name, &existing)) return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = proc;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

}  // namespace aihost

// Drops tests make: another application's drag entering a window, moving over it and
// released there, run through the target the window registered.
#include "internal_drag_targets.h"

#include <ole/testing_drag_drop.h>

namespace win32::testing {

DWORD dropData(HWND hwnd, POINT clientPoint, IDataObject* data, DWORD allowedEffects) {
    // The target may belong to an ancestor window. Even so, the point is converted from hwnd's own
    // client coordinates.
    const oleimpl::TargetHit hit = oleimpl::targetAt(hwnd);
    if (!hit.target) return DROPEFFECT_NONE;
    POINT screen = clientPoint;
    ClientToScreen(hwnd, &screen);
    const POINTL at{screen.x, screen.y};
    oleimpl::Hover hover;
    // The drag enters and moves over the target as if the left button were held.
    hover.enter(hit, data, MK_LBUTTON, at, allowedEffects);
    // The target gets a single DragOver at the same point, and the drop goes ahead only when it
    // answers an effect.
    if (!hover.active() || hover.over(MK_LBUTTON, at, allowedEffects) == DROPEFFECT_NONE) {
        hover.leave();
        return DROPEFFECT_NONE;
    }
    // Keys are 0 at the drop because the button has just been released.
    return hover.drop(data, 0, at, allowedEffects);
}

DWORD dropText(HWND hwnd, POINT clientPoint, const std::string& utf8, DWORD allowedEffects) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    // One extra unit holds the terminating NUL, which the zero fill already provides. An empty
    // string gives 2 bytes, just the NUL.
    std::string bytes((static_cast<std::size_t>(units) + 1) * sizeof(WCHAR), '\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), reinterpret_cast<WCHAR*>(bytes.data()),
                        units);
    IDataObject* data = makeDataObject({{CF_UNICODETEXT, bytes}});
    const DWORD effect = dropData(hwnd, clientPoint, data, allowedEffects);
    // The data object is released after the drop, so a target that keeps it must take its own
    // reference.
    data->Release();
    return effect;
}

}  // namespace win32::testing

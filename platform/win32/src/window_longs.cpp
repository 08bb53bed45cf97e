// The values of a window read and set by index: GetWindowLongPtrW and friends over the
// window record and its extra bytes.
#include "internal_windows.h"

#include <cstring>
#include <optional>

using namespace win32impl;

namespace {

// The value of type T at `index` of the window's extra bytes, replaced by `replacement` when
// one is given; nothing (and ERROR_INVALID_INDEX) when the bytes do not hold it.
template <class T>
std::optional<T> exchangeExtra(Window& w, int index, const T* replacement) {
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > w.extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return std::nullopt;
    }
    T old;
    std::memcpy(&old, w.extra.data() + index, sizeof old);
    if (replacement != nullptr) std::memcpy(w.extra.data() + index, replacement, sizeof *replacement);
    return old;
}

// A 32-bit value by index: the extra bytes for 0 and up, else the pointer-sized value.
template <class Fallback>
LONG exchangeLong(HWND hWnd, int nIndex, const LONG* replacement, Fallback&& fallback) {
    if (nIndex == GWLP_WNDPROC || nIndex == GWLP_HINSTANCE || nIndex == GWLP_HWNDPARENT) {
        SetLastError(ERROR_INVALID_INDEX);  // pointer-sized: only the Ptr functions on 64-bit
        return 0;
    }
    if (nIndex < 0) return static_cast<LONG>(fallback());
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    return exchangeExtra<LONG>(*w, nIndex, replacement).value_or(0);
}

// A new owner must be a live top-level window that the window does not already own,
// directly or through others: an ownership cycle would make destroying either window
// destroy the other without end. Refused with ERROR_INVALID_PARAMETER (locked).
bool ownerAcceptable(HWND h, HWND owner) {
    if (owner == nullptr) return true;
    Window* o = findWindow(owner);
    if (!o || (o->style & WS_CHILD)) {
        SetLastError(o ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    for (Window* step = o; step; step = step->owner ? findWindow(step->owner) : nullptr) {
        if (step->handle == h) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" {

LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    switch (nIndex) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWLP_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA: return w->userData;
    default: return exchangeExtra<LONG_PTR>(*w, nIndex, nullptr).value_or(0);
    }
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return 0;
    LONG_PTR old = 0;
    switch (nIndex) {
    case GWLP_WNDPROC:
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(dwNewLong);
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(dwNewLong);
        return old;
    case GWLP_HWNDPARENT:
        if (w->style & WS_CHILD) {  // as on Windows, this does not reparent a child
            return reinterpret_cast<LONG_PTR>(w->parent);
        }
        old = reinterpret_cast<LONG_PTR>(w->owner);
        if (!ownerAcceptable(hWnd, reinterpret_cast<HWND>(dwNewLong))) return 0;
        w->owner = reinterpret_cast<HWND>(dwNewLong);
        return old;
    case GWLP_ID:
        old = w->id;
        w->id = dwNewLong;
        return old;
    case GWL_STYLE:
        old = static_cast<LONG>(w->style);
        w->style = static_cast<DWORD>(dwNewLong);
        return old;
    case GWL_EXSTYLE:
        old = static_cast<LONG>(w->exStyle);
        w->exStyle = static_cast<DWORD>(dwNewLong);
        return old;
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = dwNewLong;
        return old;
    default: return exchangeExtra<LONG_PTR>(*w, nIndex, &dwNewLong).value_or(0);
    }
}

LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex) {
    return exchangeLong(hWnd, nIndex, nullptr, [&] { return GetWindowLongPtrW(hWnd, nIndex); });
}

LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
    return exchangeLong(hWnd, nIndex, &dwNewLong, [&] { return SetWindowLongPtrW(hWnd, nIndex, dwNewLong); });
}

}  // extern "C"

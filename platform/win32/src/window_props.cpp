// Window properties: named (or atom-keyed) handles kept with a window.
#include "internal.h"
#include "internal_windows.h"

using namespace win32impl;

namespace {

// The key under which a property is stored: its name (case-insensitive), or its atom. Locked.
std::wstring propKey(LPCWSTR name) {
    // A pointer value that IS_INTRESOURCE accepts carries an atom in its low word rather than
    // text, so it is turned into a key without being read.
    if (IS_INTRESOURCE(name)) {
        const ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        // An atom with a name is keyed by that name's text, as atomName gives it.
        if (const std::wstring* atomText = atomName(atom)) return *atomText;
        // An atom without a name gets U+0001 followed by its decimal value, e.g. atom 0xC005 gives
        // U+0001 then "49157".
        return std::wstring(1, L'\x1') + std::to_wstring(atom);
    }
    return upperAscii(name);
}

}  // namespace

extern "C" {

BOOL WINAPI SetPropW(HWND hWnd, LPCWSTR lpString, HANDLE hData) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w) return FALSE;
    // A string name must be non-empty; any nonzero atom is accepted, named or not.
    if (!lpString || (!IS_INTRESOURCE(lpString) && lpString[0] == 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Assigning replaces the handle already stored under the same key.
    w->props[propKey(lpString)] = hData;
    return TRUE;
}

HANDLE WINAPI GetPropW(HWND hWnd, LPCWSTR lpString) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpString) return nullptr;
    auto it = w->props.find(propKey(lpString));
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE WINAPI RemovePropW(HWND hWnd, LPCWSTR lpString) {
    Lock lock(windowState().mutex);
    Window* w = findWindowOrFail(hWnd);
    if (!w || !lpString) return nullptr;
    auto it = w->props.find(propKey(lpString));
    if (it == w->props.end()) return nullptr;
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

}  // extern "C"

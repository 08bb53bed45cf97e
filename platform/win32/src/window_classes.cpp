// Window classes and the atom table they share with registered window messages.
#include "internal.h"
#include "internal_controls.h"
#include "internal_windows.h"

#include <algorithm>

namespace win32impl {

// Names are stored upper-cased, so lookups ignore ASCII case: "Button" and "BUTTON" get the same
// atom. Class names and RegisterWindowMessageW draw on this one table. Both registerClass and
// RegisterWindowMessageW take the state mutex before calling.
ATOM addAtom(std::wstring_view name) {
    WindowState& s = windowState();
    const std::wstring upper = upperAscii(name);
    auto it = s.atoms.find(upper);
    if (it != s.atoms.end()) return it->second;
    // Once the counter reaches 0xFFFF no new atom is given out and 0 is returned. A name that is
    // already known still finds its atom above.
    if (s.nextAtom == 0xFFFF) return 0;
    const ATOM atom = s.nextAtom++;
    s.atoms.emplace(upper, atom);
    s.atomNames.emplace(atom, upper);
    return atom;
}

// Returns null for an atom that addAtom never gave out. Otherwise the pointer refers to the
// upper-cased name held in the table.
const std::wstring* atomName(ATOM atom) {
    const WindowState& s = windowState();
    auto it = s.atomNames.find(atom);
    return it == s.atomNames.end() ? nullptr : &it->second;
}

// Search order for a string name: a class of the same instance first, then any CS_GLOBALCLASS
// class, then any class of that name when lenient, and at last predefinedClass. With lenient set,
// an integer atom matches a class of any instance.
std::shared_ptr<WindowClass> findClass(LPCWSTR name, HINSTANCE instance, bool lenient) {
    WindowState& s = windowState();
    if (!name) return nullptr;
    // A pointer value small enough to be an integer resource carries an atom instead of text.
    if (IS_INTRESOURCE(name)) {
        const ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        for (auto& c : s.classes)
            if (c->atom == atom && (c->instance == instance || (c->style & CS_GLOBALCLASS) || lenient)) return c;
        return nullptr;
    }
    for (auto& c : s.classes)
        if (equalsNoCase(c->name, name) && c->instance == instance) return c;
    for (auto& c : s.classes)
        if (equalsNoCase(c->name, name) && (c->style & CS_GLOBALCLASS)) return c;
    if (lenient)
        for (auto& c : s.classes)
            if (equalsNoCase(c->name, name)) return c;
    return predefinedClass(name);
}

}  // namespace win32impl

namespace {

using win32impl::Lock;
using win32impl::WindowClass;
using win32impl::WindowState;
using win32impl::windowState;

// Validates the description, refuses duplicates, then builds the class record under the state
// mutex and appends it to the shared class list.
ATOM registerClass(const WNDCLASSEXW& wc) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    // Rejected: a missing, atom-valued or empty name, negative extra-byte counts, and names longer
    // than 255 characters.
    if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || wc.lpszClassName[0] == 0 || wc.cbClsExtra < 0 ||
        wc.cbWndExtra < 0 || win32impl::wideLength(wc.lpszClassName) > 255) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Two classes of the same name clash when they share an instance or when either one is global.
    // Distinct instances may each have a private class of that name.
    for (auto& c : s.classes) {
        if (win32impl::equalsNoCase(c->name, wc.lpszClassName) &&
            (c->instance == wc.hInstance || (c->style & CS_GLOBALCLASS) || (wc.style & CS_GLOBALCLASS))) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    }
    auto c = std::make_shared<WindowClass>();
    c->name = wc.lpszClassName;
    c->atom = win32impl::addAtom(c->name);
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->clsExtra = wc.cbClsExtra;
    c->wndExtra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->iconSmall = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    // A text menu name is copied into the class so it outlives the caller's buffer. menuName then
    // points at that copy. An integer resource id is kept as given.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuNameText = wc.lpszMenuName;
        c->menuName = c->menuNameText.c_str();
    } else {
        c->menuName = wc.lpszMenuName;
    }
    // The class's extra bytes start as cbClsExtra zeros.
    c->classExtra.assign(static_cast<std::size_t>(wc.cbClsExtra), 0);
    s.classes.push_back(c);
    return c->atom;
}

}  // namespace

// ---------------------------------------------------------------------------
extern "C" {

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpwcx) {
    // cbSize must equal the structure's size exactly, or the call fails with
    // ERROR_INVALID_PARAMETER.
    if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return registerClass(*lpwcx);
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass) {
    if (!lpWndClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Zero-initialisation leaves hIconSm null, since WNDCLASSW has no small icon.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = lpWndClass->style;
    wc.lpfnWndProc = lpWndClass->lpfnWndProc;
    wc.cbClsExtra = lpWndClass->cbClsExtra;
    wc.cbWndExtra = lpWndClass->cbWndExtra;
    wc.hInstance = lpWndClass->hInstance;
    wc.hIcon = lpWndClass->hIcon;
    wc.hCursor = lpWndClass->hCursor;
    wc.hbrBackground = lpWndClass->hbrBackground;
    wc.lpszMenuName = lpWndClass->lpszMenuName;
    wc.lpszClassName = lpWndClass->lpszClassName;
    return registerClass(wc);
}

BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
    WindowState& s = windowState();
    Lock lock(s.mutex);
    // A null instance makes the lookup lenient, so a class of any instance can be found.
    std::shared_ptr<WindowClass> c = win32impl::findClass(lpClassName, hInstance, hInstance == nullptr);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class is not removed while windowCount says windows of it still exist.
    if (c->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    s.classes.erase(std::remove(s.classes.begin(), s.classes.end(), c), s.classes.end());
    return TRUE;
}

BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx) {
    Lock lock(windowState().mutex);
    std::shared_ptr<WindowClass> c = win32impl::findClass(lpszClass, hInstance, hInstance == nullptr);
    if (!c || !lpwcx) {
        // A found class with a null output pointer is a parameter error. Otherwise the class is
        // unknown.
        SetLastError(c ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    lpwcx->cbSize = sizeof(WNDCLASSEXW);
    lpwcx->style = c->style;
    lpwcx->lpfnWndProc = c->proc;
    lpwcx->cbClsExtra = c->clsExtra;
    lpwcx->cbWndExtra = c->wndExtra;
    lpwcx->hInstance = c->instance;
    lpwcx->hIcon = c->icon;
    lpwcx->hCursor = c->cursor;
    lpwcx->hbrBackground = c->background;
    lpwcx->lpszMenuName = c->menuName;
    // The name handed back is the caller's own pointer, whether text or atom, not the stored name.
    lpwcx->lpszClassName = lpszClass;
    lpwcx->hIconSm = c->iconSmall;
    // The class atom doubles as the nonzero BOOL for success.
    return c->atom;
}

UINT WINAPI RegisterWindowMessageW(LPCWSTR lpString) {
    if (!lpString || IS_INTRESOURCE(lpString) || lpString[0] == 0 || win32impl::wideLength(lpString) > 255) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Lock lock(windowState().mutex);
    // The same string always yields the same message number, and a string equal to a class name
    // yields that class's atom.
    const ATOM atom = win32impl::addAtom(lpString);
    // A zero atom means the table is full.
    if (!atom) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return atom;
}

}  // extern "C"

// Keys: TranslateMessage's characters, GetKeyState, and the test hooks that press keys
// and type text. Key messages go to the focus window (or, with no focus, to the thread's
// active window), none to a disabled one.
//
// TranslateMessage knows one layout (US): letters (upper case with Shift), digits and
// their shifted symbols, space, Enter (13), Escape (27), Tab (9) and Backspace (8).
// With Control held, a letter gives its control character (A = 1 ... Z = 26), Enter gives
// LF (10) and Backspace DEL (127); other keys with Control give no character.
#include "internal.h"
#include "internal_windows.h"

#include <win32/testing.h>
#include <win32/testing_input.h>
#include <win32/testing_system.h>

using namespace win32impl;

namespace {

constexpr wchar_t kShiftedDigits[] = L")!@#$%^&*(";

bool held(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

WCHAR charForKey(WPARAM vk) {
    const bool shift = held(VK_SHIFT);
    if (held(VK_CONTROL)) {
        if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(vk - 'A' + 1);
        if (vk == VK_RETURN) return 10;
        if (vk == VK_BACK) return 127;
        return 0;
    }
    if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<WCHAR>(vk);
    if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(shift ? vk : vk - 'A' + 'a');
    switch (vk) {
    case VK_SPACE: return L' ';
    case VK_RETURN: return L'\r';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_ESCAPE: return 27;
    default: return 0;
    }
}

// The window key messages go to now, or null.
HWND keyTarget() {
    HWND target = GetFocus();
    if (!target) target = GetActiveWindow();
    if (!target) return nullptr;
    Lock lock(windowState().mutex);
    for (Window* w = findWindow(target); w; w = w->parent ? findWindow(w->parent) : nullptr)
        if (w->style & WS_DISABLED) return nullptr;
    return target;
}

void postKey(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND target = keyTarget();
    if (!target) return;
    Lock lock(windowState().mutex);
    postInput(target, message, wParam, lParam);
}

}  // namespace

namespace win32::testing {

void pressKey(int virtualKey, unsigned keys) {
    std::vector<int> pressed;
    for (auto [flag, vk] : {std::pair{unsigned(Shift), VK_SHIFT}, std::pair{unsigned(Control), VK_CONTROL}}) {
        if ((keys & flag) && !held(vk)) {
            setKeyDown(vk, true);
            pressed.push_back(vk);
        }
    }
    setKeyDown(virtualKey, true);
    postKey(WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    pumpMessages();
    setKeyDown(virtualKey, false);
    postKey(WM_KEYUP, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(0xC0000001u));
    pumpMessages();
    for (int vk : pressed) setKeyDown(vk, false);
}

void typeText(const std::string& utf8) {
    const std::wstring text = utf8ToUtf16(utf8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= L'a' && c <= L'z') pressKey(c - L'a' + 'A');
        else if (c >= L'A' && c <= L'Z') pressKey(c, Shift);
        else if (c >= L'0' && c <= L'9') pressKey(c);
        else if (c == L' ') pressKey(VK_SPACE);
        else if (c == L'\t') pressKey(VK_TAB);
        else if (c == L'\r' || c == L'\n') {
            pressKey(VK_RETURN);
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else if (const wchar_t* s = std::wcschr(kShiftedDigits, c); s && c != 0) {
            pressKey('0' + static_cast<int>(s - kShiftedDigits), Shift);
        } else {
            postKey(WM_CHAR, c, 1);
            pumpMessages();
        }
    }
}

}  // namespace win32::testing

extern "C" {

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg) return FALSE;
    const UINT m = lpMsg->message;
    if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) return FALSE;
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
        const WCHAR c = charForKey(lpMsg->wParam);
        if (c) {
            Lock lock(windowState().mutex);
            if (Window* w = findWindow(lpMsg->hwnd)) {
                if (auto q = queueOf(w->thread))
                    postTo(*q, lpMsg->hwnd, m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, c, lpMsg->lParam);
            }
        }
    }
    return TRUE;
}

SHORT WINAPI GetKeyState(int nVirtKey) { return GetAsyncKeyState(nVirtKey); }

}  // extern "C"

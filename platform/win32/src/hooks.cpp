// The CBT hook of each thread, called with HCBT_CREATEWND when the thread creates a
// window: after the window exists and before its first message (WM_NCCREATE), so a hook
// can subclass it, as a class library attaches its window objects. Hooks installed later
// are called first; CallNextHookEx passes on to the one installed before.
#include "internal.h"
#include "internal_windows.h"

#include <algorithm>
#include <atomic>

using namespace win32impl;

namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

thread_local std::vector<Hook> t_hooks;  // most recent first

std::atomic<std::uintptr_t> nextHook{0x30000};

LRESULT callFrom(std::size_t index, int code, WPARAM wParam, LPARAM lParam) {
    if (index >= t_hooks.size()) return 0;
    return t_hooks[index].proc(code, wParam, lParam);
}

}  // namespace

namespace win32impl {

bool creationHooksRefuse(HWND h, CREATESTRUCTW* cs) {
    if (t_hooks.empty()) return false;
    CBT_CREATEWNDW create{cs, HWND_TOP};
    return callFrom(0, HCBT_CREATEWND, reinterpret_cast<WPARAM>(h), reinterpret_cast<LPARAM>(&create)) != 0;
}

}  // namespace win32impl

extern "C" {

HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId) {
    if (idHook != WH_CBT) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    // Only thread hooks of the calling thread: there are no other processes to hook.
    if (lpfn == nullptr || dwThreadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HHOOK handle = reinterpret_cast<HHOOK>(nextHook.fetch_add(2));
    t_hooks.insert(t_hooks.begin(), Hook{handle, lpfn});
    return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
    const auto it = std::find_if(t_hooks.begin(), t_hooks.end(), [&](const Hook& h) { return h.handle == hhk; });
    if (it == t_hooks.end()) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    t_hooks.erase(it);
    return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    const auto it = std::find_if(t_hooks.begin(), t_hooks.end(), [&](const Hook& h) { return h.handle == hhk; });
    if (it == t_hooks.end()) return 0;
    return callFrom(static_cast<std::size_t>(it - t_hooks.begin()) + 1, nCode, wParam, lParam);
}

}  // extern "C"

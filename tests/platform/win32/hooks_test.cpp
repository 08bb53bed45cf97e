// The CBT hook at window creation: what it sees, subclassing from it, refusing, the chain.
#include "window_fixture.h"

namespace winmgr_test {
namespace {

class Hooks : public WindowTest {};

std::vector<std::string> g_calls;
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;
WNDPROC g_original = nullptr;

LRESULT CALLBACK subclassed(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_NCCREATE) g_calls.push_back("subclassed WM_NCCREATE");
    return CallWindowProcW(g_original, h, m, wp, lp);
}

LRESULT CALLBACK firstHook(int code, WPARAM wp, LPARAM lp) {
    g_calls.push_back("first");
    if (code == HCBT_CREATEWND) {
        const HWND h = reinterpret_cast<HWND>(wp);
        const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lp);
        EXPECT_TRUE(IsWindow(h));
        EXPECT_EQ(create->lpcs->cx, 40);
        EXPECT_EQ(GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE, 0);
        g_original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassed)));
    }
    return CallNextHookEx(g_first, code, wp, lp);
}

LRESULT CALLBACK refusingHook(int code, WPARAM wp, LPARAM lp) {
    g_calls.push_back("second");
    return code == HCBT_CREATEWND ? 1 : CallNextHookEx(g_second, code, wp, lp);
}

// The hook must be in place before topLevel() runs, because HCBT_CREATEWND arrives during
// creation, ahead of WM_NCCREATE, while the handle already exists.
TEST_F(Hooks, TheHookSeesTheWindowBeforeItsFirstMessageAndMaySubclassIt) {
    g_calls.clear();
    g_first = SetWindowsHookExW(WH_CBT, firstHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_first, nullptr);
    HWND h = topLevel({0, 0, 40, 30});
    ASSERT_NE(h, nullptr);
    // The hook runs first and swaps in subclassed(), so the first message the new window gets goes
    // through subclassed() and is recorded after "first".
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "subclassed WM_NCCREATE"}));
    // subclassed() passes every message on to g_original, so the class procedure still logs
    // WM_NCCREATE as its first message.
    EXPECT_EQ(messageLog().front().message, static_cast<UINT>(WM_NCCREATE));  // the class procedure came next
    EXPECT_TRUE(UnhookWindowsHookEx(g_first));
    // A handle that has already been unhooked is refused, and the reason is left in the last
    // error.
    EXPECT_FALSE(UnhookWindowsHookEx(g_first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_HANDLE));
}

// Hooks on one thread form a chain that starts with the most recently installed one.
TEST_F(Hooks, TheLastHookComesFirstAndMayRefuseTheWindow) {
    g_calls.clear();
    g_first = SetWindowsHookExW(WH_CBT, firstHook, nullptr, GetCurrentThreadId());
    // Installed after firstHook, so refusingHook is called first.
    g_second = SetWindowsHookExW(WH_CBT, refusingHook, nullptr, GetCurrentThreadId());
    const int before = win32::testing::liveWindowCount();
    // refusingHook returns 1 for HCBT_CREATEWND and does not call CallNextHookEx, so firstHook
    // never runs and creation fails.
    EXPECT_EQ(topLevel({0, 0, 40, 30}), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second"}));
    // A refused window gets no message at all, not even WM_NCCREATE, and it does not remain among
    // the live windows.
    EXPECT_TRUE(messageLog().empty());
    EXPECT_EQ(win32::testing::liveWindowCount(), before);
    // The handles are removed here so that later tests start with no hooks on the thread.
    UnhookWindowsHookEx(g_second);
    UnhookWindowsHookEx(g_first);
}

TEST_F(Hooks, OnlyCbtHooksOfTheCallingThreadAreTaken) {
    // A filter type other than WH_CBT is refused with ERROR_INVALID_HOOK_FILTER.
    EXPECT_EQ(SetWindowsHookExW(2, firstHook, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_FILTER));
    // Thread id 0 asks for a hook on every thread, and only the calling thread is accepted.
    EXPECT_EQ(SetWindowsHookExW(WH_CBT, firstHook, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A null hook handle at the end of a chain gives 0, the same result as having no further hook.
    EXPECT_EQ(CallNextHookEx(nullptr, HCBT_CREATEWND, 0, 0), 0);
}

}  // namespace
}  // namespace winmgr_test

// Window classes, windows, the window procedure, user data, properties, destruction,
// and calls on dead handles.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// One entry per message reaching either test procedure, kept in arrival order so tests can check
// sequences across windows.
struct Logged {
    HWND hwnd;
    UINT message;
};

// Shared by both procedures; it is cleared in SetUp and by tests right before the calls they
// inspect.
std::vector<Logged> g_log;
// Holds the lpCreateParams seen at the most recent WM_NCCREATE or WM_CREATE.
LPVOID g_createParams = nullptr;

// Logs each message before handling it, so the log also holds messages that the default procedure
// then acts on.
LRESULT CALLBACK LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_log.push_back({hwnd, message});
    switch (message) {
    case WM_NCCREATE:
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        g_createParams = cs->lpCreateParams;
        // Stored at WM_NCCREATE, the first message, so the user data is already set before
        // WM_CREATE and before CreateWindowExW returns.
        if (message == WM_NCCREATE) SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        break;
    }
    // A private message answered with wParam + lParam, so a returned sum proves this procedure
    // ran: 40 + 2 = 42.
    case WM_USER + 1:
        return static_cast<LRESULT>(wParam + lParam);
    }
    // Everything else, including WM_CLOSE and the text messages, goes to the default procedure.
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK FailCreateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_log.push_back({hwnd, message});
    // Returning -1 from WM_CREATE makes CreateWindowExW fail and tear down the half-made window.
    if (message == WM_CREATE) return -1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears windows and classes. Without it this registration would fail as a duplicate,
        // since every test registers the same name.
        win32::testing::reset();
        g_log.clear();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = LoggingProc;
        // Two extra slots, at offsets 0 and sizeof(LONG_PTR); offset 2*sizeof(LONG_PTR) is past
        // the end and is refused.
        wc.cbWndExtra = 2 * sizeof(LONG_PTR);
        wc.lpszClassName = L"ZelTestWindow";
        atom = RegisterClassExW(&wc);
        ASSERT_NE(atom, 0);
    }
    // Reset again so windows left by a failed test don't reach the next one.
    void TearDown() override { win32::testing::reset(); }

    // Every window gets the same class, title, position (10,20) and size 300x200; param becomes
    // lpCreateParams.
    HWND create(HWND parent = nullptr, DWORD style = WS_OVERLAPPEDWINDOW, LPVOID param = nullptr) {
        return CreateWindowExW(0, L"ZelTestWindow", L"title", style, 10, 20, 300, 200, parent, nullptr, nullptr,
                               param);
    }

    // Picks one window's messages out of the shared log, keeping their order.
    std::vector<UINT> messagesFor(HWND h) const {
        std::vector<UINT> out;
        for (const auto& l : g_log)
            if (l.hwnd == h) out.push_back(l.message);
        return out;
    }

    // The atom returned by the registration, used to create by atom and compared with
    // GetClassInfoExW.
    ATOM atom = 0;
};

}  // namespace

TEST_F(Windows, CreateSendsNcCreateCalcSizeCreateThenSizeAndMoveWithCreateParams) {
    int marker = 7;
    HWND h = create(nullptr, WS_OVERLAPPEDWINDOW, &marker);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsWindow(h));
    // Creation order: WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, then WM_SIZE and WM_MOVE for the
    // initial placement.
    EXPECT_EQ(messagesFor(h), (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(g_createParams, &marker);
    // User data holds the pointer because the procedure stored it at WM_NCCREATE.
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&marker));
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&LoggingProc));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    DWORD pid = 0;
    // The window belongs to the creating thread and process.
    EXPECT_EQ(GetWindowThreadProcessId(h, &pid), GetCurrentThreadId());
    EXPECT_EQ(pid, GetCurrentProcessId());
    EXPECT_EQ(win32::testing::liveWindowCount(), 1);
}

TEST_F(Windows, CreateByClassAtomAndTitleThroughDefWindowProc) {
    // The atom is passed as a class name, in the form MAKEINTATOM produces.
    HWND h = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(atom)), L"Hello", 0, 0, 0, 10,
                             10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0), 5);
    WCHAR buffer[4];
    // A 4-character buffer takes "Hel" and the null; the return is 3, the number of characters
    // copied.
    EXPECT_EQ(SendMessageW(h, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_EQ(std::wstring(buffer), L"Hel");
    // DefWindowProcW keeps the new title, so the length becomes 3.
    EXPECT_TRUE(SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Bye")));
    EXPECT_EQ(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0), 3);
}

TEST_F(Windows, SendMessageCallsTheProcedureSynchronously) {
    HWND h = create();
    ASSERT_NE(h, nullptr);
    // Cleared after creation so the log holds only the sent message.
    g_log.clear();
    EXPECT_EQ(SendMessageW(h, WM_USER + 1, 40, 2), 42);
    // The entry is already there when SendMessageW returns, so the procedure ran before the call
    // came back.
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0].message, static_cast<UINT>(WM_USER + 1));
}

TEST_F(Windows, UserDataExtraBytesAndStyles) {
    HWND h = create();
    // SetWindowLongPtrW returns the previous value: 0 for fresh user data, then the 1234 set
    // before.
    EXPECT_EQ(SetWindowLongPtrW(h, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(SetWindowLongPtrW(h, GWLP_USERDATA, 99), 1234);
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_USERDATA), 99);
    // Offset 0 is the first extra slot and holds a full 64-bit value.
    EXPECT_EQ(SetWindowLongPtrW(h, 0, 0x1122334455667788LL), 0);
    EXPECT_EQ(GetWindowLongPtrW(h, 0), 0x1122334455667788LL);
    EXPECT_EQ(SetWindowLongPtrW(h, sizeof(LONG_PTR), 5), 0);
    EXPECT_EQ(GetWindowLongPtrW(h, sizeof(LONG_PTR)), 5);
    SetLastError(0);
    // One past the last slot returns 0 and sets ERROR_INVALID_INDEX; only the error tells this
    // apart from a stored 0.
    EXPECT_EQ(GetWindowLongPtrW(h, 2 * sizeof(LONG_PTR)), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    SetWindowLongPtrW(h, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindowLongW(h, GWL_EXSTYLE), static_cast<LONG>(WS_EX_TOOLWINDOW));
}

TEST_F(Windows, SubclassingThroughWndProc) {
    HWND h = create();
    // Static because the lambda must have no captures to convert to a WNDPROC with unary plus;
    // seen is reset so a rerun starts from 0.
    static WNDPROC previous = nullptr;
    static int seen = 0;
    seen = 0;
    // Replacing GWLP_WNDPROC returns the old procedure, and the new one forwards every message to
    // it.
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_USER + 1) ++seen;
            return CallWindowProcW(previous, w, m, wp, lp);
        })));
    EXPECT_EQ(previous, &LoggingProc);
    // The sum 1 + 2 = 3 comes back through the chain from LoggingProc, and the count shows that
    // the new procedure saw the message first.
    EXPECT_EQ(SendMessageW(h, WM_USER + 1, 1, 2), 3);
    EXPECT_EQ(seen, 1);
}

TEST_F(Windows, PropertiesByNameCaseInsensitiveAndByAtom) {
    HWND h = create();
    int a = 0, b = 0;
    EXPECT_TRUE(SetPropW(h, L"ZelThis", &a));
    EXPECT_EQ(GetPropW(h, L"ZelThis"), &a);
    // Lookup ignores case.
    EXPECT_EQ(GetPropW(h, L"zelthis"), &a);
    EXPECT_EQ(GetPropW(h, L"Other"), nullptr);
    // Setting an existing name replaces its value rather than adding a second entry.
    EXPECT_TRUE(SetPropW(h, L"ZelThis", &b));
    EXPECT_EQ(GetPropW(h, L"ZelThis"), &b);
    // Registering a window message yields an atom; passed through MAKEINTRESOURCEW, it names a
    // property.
    const UINT atom = RegisterWindowMessageW(L"ZelPropAtom");
    EXPECT_TRUE(SetPropW(h, MAKEINTRESOURCEW(atom), &a));
    EXPECT_EQ(GetPropW(h, L"ZelPropAtom"), &a);  // the atom stands for its name
    EXPECT_EQ(RemovePropW(h, L"ZelThis"), &b);
    EXPECT_EQ(GetPropW(h, L"ZelThis"), nullptr);
    // Removing returns the stored value once; a second removal finds nothing.
    EXPECT_EQ(RemovePropW(h, L"ZelThis"), nullptr);
}

TEST_F(Windows, ParentsOwnersAndMessageOnlyWindows) {
    HWND top = create();
    HWND child = create(top, WS_CHILD | WS_VISIBLE);
    // A popup given a child as hWndParent is owned by that child's top-level window.
    HWND popup = create(child, WS_POPUP);
    HWND overlappedOwned = create(top, WS_OVERLAPPED);
    HWND messageOnly = create(HWND_MESSAGE, 0);
    ASSERT_TRUE(top && child && popup && overlappedOwned && messageOnly);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(popup), top);  // owner: the top-level window of hWndParent
    // An owned WS_OVERLAPPED window reports no parent, because GetParent gives the owner only for
    // WS_POPUP.
    EXPECT_EQ(GetParent(overlappedOwned), nullptr);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetParent(messageOnly), nullptr);
    EXPECT_TRUE(IsChild(top, child));
    // Ownership is not parenthood, so the popup is not a child of top.
    EXPECT_FALSE(IsChild(top, popup));
    // A message-only window still takes posted messages that PeekMessageW can remove.
    EXPECT_TRUE(PostMessageW(messageOnly, WM_USER + 1, 1, 1));
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, messageOnly, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, messageOnly);
    SetLastError(0);
    // WS_CHILD with no parent is refused with its own error.
    EXPECT_EQ(CreateWindowExW(0, L"ZelTestWindow", L"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
}

TEST_F(Windows, DestroySendsDestroyTopDownAndNcDestroyChildrenFirst) {
    HWND top = create();
    HWND child1 = create(top, WS_CHILD);
    HWND grandchild = create(child1, WS_CHILD);
    HWND child2 = create(top, WS_CHILD);
    g_log.clear();
    EXPECT_TRUE(DestroyWindow(top));
    // WM_DESTROY goes to the parent first, then to the children depth-first in creation order.
    // WM_NCDESTROY goes to the children first, so each window's children are gone before its own
    // final message.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {top, WM_DESTROY},          {child1, WM_DESTROY},     {grandchild, WM_DESTROY}, {child2, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child1, WM_NCDESTROY},   {child2, WM_NCDESTROY},   {top, WM_NCDESTROY}};
    ASSERT_EQ(g_log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g_log[i].hwnd, expected[i].first) << i;
        EXPECT_EQ(g_log[i].message, expected[i].second) << i;
    }
    for (HWND h : {top, child1, grandchild, child2}) EXPECT_FALSE(IsWindow(h));
    // All four windows are gone and none is left behind.
    EXPECT_EQ(win32::testing::liveWindowCount(), 0);
}

TEST_F(Windows, OwnedWindowsAreDestroyedWithTheirOwner) {
    HWND top = create();
    HWND popup = create(top, WS_POPUP);
    // Destroying an owner takes its owned windows with it, even though they aren't its children.
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(Windows, CloseThroughDefWindowProcDestroys) {
    HWND h = create();
    // DefWindowProcW answers WM_CLOSE by destroying the window.
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(Windows, CreateFailingInWmCreateReturnsNullAndCleansUp) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FailCreateProc;
    wc.lpszClassName = L"ZelFailing";
    ASSERT_NE(RegisterClassExW(&wc), 0);
    g_log.clear();
    HWND h = CreateWindowExW(0, L"ZelFailing", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(h, nullptr);
    // Five messages: WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE, then WM_DESTROY and WM_NCDESTROY
    // from the teardown after the -1.
    ASSERT_EQ(g_log.size(), 5u);
    EXPECT_EQ(g_log[2].message, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(g_log[3].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(g_log[4].message, static_cast<UINT>(WM_NCDESTROY));
    // The first log entry holds the handle the failed window had, and that handle is dead now.
    EXPECT_FALSE(IsWindow(g_log[0].hwnd));
    EXPECT_EQ(win32::testing::liveWindowCount(), 0);
}

TEST_F(Windows, ClassRegistrationRules) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = LoggingProc;
    wc.lpszClassName = L"zeltestwindow";  // names compare without case
    SetLastError(0);
    // The same name in other case counts as a duplicate.
    EXPECT_EQ(RegisterClassExW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // The name is still a duplicate here, yet the error is ERROR_INVALID_PARAMETER, so the size is
    // checked before the name.
    wc.cbSize = 0;
    SetLastError(0);
    EXPECT_EQ(RegisterClassExW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    WNDCLASSEXW info{};
    // The success value is the class atom itself.
    EXPECT_EQ(GetClassInfoExW(nullptr, L"ZelTestWindow", &info), static_cast<BOOL>(atom));
    EXPECT_EQ(info.lpfnWndProc, &LoggingProc);

    HWND h = create();
    SetLastError(0);
    // A class can't be removed while a window of it exists.
    EXPECT_FALSE(UnregisterClassW(L"ZelTestWindow", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassW(L"ZelTestWindow", nullptr));
    SetLastError(0);
    // The class is gone, so creating by its name fails.
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    // Removing it again gives a different error from the failed creation, so the check holds
    // without clearing the error first.
    EXPECT_FALSE(UnregisterClassW(L"ZelTestWindow", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

TEST_F(Windows, DeadHandlesFailSafelyAndAreNeverReused) {
    HWND h = create();
    DestroyWindow(h);
    // A value never handed out, checked alongside the destroyed handle.
    HWND garbage = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xDEADBEEF));
    for (HWND dead : {h, garbage}) {
        // Checks the error the call just set and then clears it, so each call must set the error
        // itself.
        auto expectInvalid = [&](const char* what) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << what;
            SetLastError(0);
        };
        SetLastError(0);
        EXPECT_FALSE(IsWindow(dead));
        EXPECT_EQ(SendMessageW(dead, WM_USER + 1, 1, 2), 0);
        expectInvalid("SendMessageW");
        EXPECT_FALSE(PostMessageW(dead, WM_USER, 0, 0));
        expectInvalid("PostMessageW");
        EXPECT_EQ(SetWindowLongPtrW(dead, GWLP_USERDATA, 1), 0);
        expectInvalid("SetWindowLongPtrW");
        EXPECT_EQ(GetWindowLongPtrW(dead, GWLP_USERDATA), 0);
        expectInvalid("GetWindowLongPtrW");
        EXPECT_FALSE(SetPropW(dead, L"p", nullptr));
        expectInvalid("SetPropW");
        EXPECT_EQ(GetPropW(dead, L"p"), nullptr);
        expectInvalid("GetPropW");
        EXPECT_EQ(RemovePropW(dead, L"p"), nullptr);
        expectInvalid("RemovePropW");
        EXPECT_EQ(GetParent(dead), nullptr);
        expectInvalid("GetParent");
        EXPECT_EQ(GetWindowThreadProcessId(dead, nullptr), 0u);
        expectInvalid("GetWindowThreadProcessId");
        EXPECT_FALSE(DestroyWindow(dead));
        expectInvalid("DestroyWindow");
        EXPECT_EQ(SetTimer(dead, 1, 100, nullptr), 0u);
        expectInvalid("SetTimer");
        EXPECT_FALSE(KillTimer(dead, 1));
        expectInvalid("KillTimer");
        EXPECT_EQ(CreateWindowExW(0, L"ZelTestWindow", L"", WS_CHILD, 0, 0, 1, 1, dead, nullptr, nullptr, nullptr),
                  nullptr);
        expectInvalid("CreateWindowExW");
        MSG msg{dead, WM_USER, 0, 0, 0, {0, 0}, 0};
        // Dispatching a message addressed to a dead handle returns 0 and sets the error.
        EXPECT_EQ(DispatchMessageW(&msg), 0);
        expectInvalid("DispatchMessageW");
        // GetMessageW returns -1 for an invalid window filter; 0 would mean WM_QUIT.
        EXPECT_EQ(GetMessageW(&msg, dead, 0, 0), -1);
        expectInvalid("GetMessageW");
    }
    HWND next = create();
    // A new window gets a new handle value, so a stale handle can't reach it.
    EXPECT_NE(next, h);
}

TEST_F(Windows, DestroyingAnotherThreadsWindowIsRefused) {
    HWND h = create();
    BOOL result = TRUE;
    DWORD error = 0;
    // DestroyWindow is called from a thread that didn't create the window.
    std::thread worker([&] {
        result = DestroyWindow(h);
        error = GetLastError();
    });
    // Joined before the results are read, so both writes are visible here.
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The call was refused and the window is still alive.
    EXPECT_TRUE(IsWindow(h));
}

TEST_F(Windows, WindowsOfAnEndedThreadGo) {
    HWND h = nullptr;
    // The window is created on the worker, and once that thread ends its windows are destroyed.
    std::thread worker([&] { h = create(); });
    worker.join();
    EXPECT_NE(h, nullptr);
    EXPECT_FALSE(IsWindow(h));
}

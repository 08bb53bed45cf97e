// Posting, sending across threads, the message loop, WM_QUIT and registered messages.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Holds every message at or above WM_USER that the procedure received, in order. SetUp clears it
// for each test.
std::vector<MSG> g_dispatched;
// This is atomic because it is written on whichever thread runs the procedure and read on the test
// thread.
std::atomic<DWORD> g_procThread{0};

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages below WM_USER, such as the ones sent during creation and destruction, go to
    // DefWindowProcW and are not recorded.
    if (message >= WM_USER) {
        g_dispatched.push_back(MSG{hwnd, message, wParam, lParam, 0, {0, 0}, 0});
        g_procThread = GetCurrentThreadId();
        // The procedure answers twice wParam, so a test can see its answer reach the caller. For
        // example, wParam 1 gives 2 from DispatchMessageW, and 21 gives 42 through SendMessageW.
        return static_cast<LRESULT>(wParam * 2);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        // reset runs before the registration, so the same class name can be registered again in
        // every test.
        win32::testing::reset();
        g_dispatched.clear();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = L"ZelMessages";
        ASSERT_NE(RegisterClassExW(&wc), 0);
        // The HWND_MESSAGE parent makes a message-only window, which is never shown.
        hwnd = CreateWindowExW(0, L"ZelMessages", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
    }
    void TearDown() override { win32::testing::reset(); }
    HWND hwnd = nullptr;
};

}  // namespace

TEST_F(Messages, PostedMessagesComeOutInOrderThroughTheLoop) {
    EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 1, 1, 10));
    EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 2, 2, 20));
    EXPECT_TRUE(g_dispatched.empty());  // posting never calls the procedure
    MSG msg{};
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.hwnd, hwnd);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(msg.lParam, 10);
    // DispatchMessageW returns the procedure's answer: wParam 1 doubled is 2.
    EXPECT_EQ(DispatchMessageW(&msg), 2);
    // pumpMessages returns how many messages it dispatched. Only WM_USER + 2 is left, so it
    // returns 1, and a second call on the empty queue returns 0.
    EXPECT_EQ(win32::testing::pumpMessages(), 1);
    ASSERT_EQ(g_dispatched.size(), 2u);
    EXPECT_EQ(g_dispatched[1].message, static_cast<UINT>(WM_USER + 2));
    EXPECT_EQ(win32::testing::pumpMessages(), 0);
}

TEST_F(Messages, PeekRemoveNoRemoveAndFilters) {
    PostMessageW(hwnd, WM_USER + 1, 0, 0);
    PostMessageW(hwnd, WM_USER + 5, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 9, 0, 0);
    MSG msg{};
    // PM_NOREMOVE leaves the message queued, so WM_USER + 1 comes out again later with PM_REMOVE.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    // The range WM_USER + 5 to + 8 skips + 1 and the thread message + 9, even though + 1 is ahead
    // in the queue.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 5, WM_USER + 8, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));  // thread messages only
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 9));
    EXPECT_EQ(msg.hwnd, nullptr);
    // Filtering on the window excludes thread messages. Only WM_USER + 1 remains at this point.
    ASSERT_TRUE(PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Messages, PostFromWorkerReachesMainThreadQueue) {
    const DWORD mainThread = GetCurrentThreadId();
    std::thread worker([&] {
        // A post to a window goes to the queue of the thread that owns it, not to the poster's
        // queue.
        EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 3, 7, 0));
        EXPECT_TRUE(PostThreadMessageW(mainThread, WM_USER + 4, 8, 0));
    });
    // GetMessageW blocks until the worker's posts arrive.
    MSG msg{};
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 3));
    DispatchMessageW(&msg);
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 4));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, 8u);
    // The join comes after the reads because GetMessageW already waited for both posts.
    worker.join();
    ASSERT_EQ(g_dispatched.size(), 1u);
    EXPECT_EQ(g_procThread.load(), mainThread);  // the procedure ran on the window's thread
}

TEST_F(Messages, PostThreadMessageToUnknownThreadFails) {
    SetLastError(0);
    // No thread has this id, so the call fails and sets ERROR_INVALID_THREAD_ID.
    EXPECT_FALSE(PostThreadMessageW(0x7FFFFFF0, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

TEST_F(Messages, SendFromWorkerRunsOnTheWindowThreadInsideItsLoop) {
    const DWORD mainThread = GetCurrentThreadId();
    std::thread worker([&] {
        // SendMessageW blocks the worker until the main thread handles the message inside its
        // GetMessageW. It returns 21 * 2 = 42, which the worker posts back as wParam.
        const LRESULT r = SendMessageW(hwnd, WM_USER + 7, 21, 0);
        PostMessageW(hwnd, WM_USER + 8, static_cast<WPARAM>(r), 0);
    });
    MSG msg{};
    // The sent message is handled inside GetMessageW; the posted answer then comes out.
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 8));
    EXPECT_EQ(msg.wParam, 42u);
    worker.join();
    // Only the sent message reached the procedure. The posted answer was taken from the queue but
    // never dispatched.
    ASSERT_EQ(g_dispatched.size(), 1u);
    EXPECT_EQ(g_dispatched[0].message, static_cast<UINT>(WM_USER + 7));
    EXPECT_EQ(g_procThread.load(), mainThread);
}

TEST_F(Messages, QuitComesAfterPostedMessages) {
    // WM_QUIT is posted first but must be retrieved after the ordinary message posted later.
    PostQuitMessage(3);
    PostMessageW(hwnd, WM_USER + 1, 0, 0);
    int code = 0;
    // quitPosted reports the pending quit and its exit code without removing it.
    EXPECT_TRUE(win32::testing::quitPosted(&code));
    EXPECT_EQ(code, 3);
    EXPECT_EQ(win32::testing::pumpMessages(), 1);  // stops at WM_QUIT, leaves it
    MSG msg{};
    // GetMessageW returns FALSE for WM_QUIT but still fills msg with the exit code. Removing it
    // clears quitPosted.
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(win32::testing::quitPosted());
}

TEST_F(Messages, RegisteredMessagesAreStablePerName) {
    const UINT a = RegisterWindowMessageW(L"ZelTagChanged");
    // Names compare without regard to case, so both spellings get one id.
    const UINT b = RegisterWindowMessageW(L"zeltagchanged");
    const UINT c = RegisterWindowMessageW(L"ZelOther");
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_GE(c, 0xC000u);
    SetLastError(0);
    // An empty name fails with ERROR_INVALID_PARAMETER, and a null name also returns 0.
    EXPECT_EQ(RegisterWindowMessageW(L""), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(RegisterWindowMessageW(nullptr), 0u);
    // Registered ids survive a reset, as code keeps them in statics.
    win32::testing::reset();
    EXPECT_EQ(RegisterWindowMessageW(L"ZelTagChanged"), a);
}

TEST_F(Messages, DispatchingThreadMessageCallsNothing) {
    // A null hwnd marks a thread message. Dispatching it returns 0 and calls no procedure.
    MSG msg{nullptr, WM_USER + 1, 0, 0, 0, {0, 0}, 0};
    EXPECT_EQ(DispatchMessageW(&msg), 0);
    EXPECT_TRUE(g_dispatched.empty());
}

TEST_F(Messages, TranslateMessagePostsCharForKeyDown) {
    MSG key{hwnd, WM_KEYDOWN, 'A', 1, 0, {0, 0}, 0};
    // Key down of the virtual key 'A', with no shift state, posts WM_CHAR 'a' to the queue.
    EXPECT_TRUE(TranslateMessage(&key));
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(L'a'));
    MSG other{hwnd, WM_USER, 0, 0, 0, {0, 0}, 0};
    // Messages that are not key messages return FALSE and post nothing.
    EXPECT_FALSE(TranslateMessage(&other));
}

TEST_F(Messages, MessagesForADestroyedWindowFailToDispatch) {
    PostMessageW(hwnd, WM_USER + 1, 0, 0);
    // The message posted before DestroyWindow stays queued and is still retrieved. Dispatching it
    // fails with ERROR_INVALID_WINDOW_HANDLE and reaches no procedure.
    DestroyWindow(hwnd);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    SetLastError(0);
    EXPECT_EQ(DispatchMessageW(&msg), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_TRUE(g_dispatched.empty());
}

// Timers on the manual clock: firing in order as the clock advances, KillTimer, TIMERPROCs,
// thread affinity, and GetMessageW woken by the clock. No test waits for real time.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace wt = win32::testing;

namespace {

// The manual clock's starting value in every test. SetUp reads GetTickCount64 right after setting
// it, so all recorded ticks are relative to this start.
constexpr std::int64_t kStart = 1709296496000000LL;

// One WM_TIMER as seen by a window procedure or TIMERPROC. tick is in milliseconds since SetUp.
struct Fired {
    HWND hwnd;
    UINT_PTR id;
    ULONGLONG tick;
};

// Shared by the callbacks and the tests. It is cleared in SetUp and sometimes partway through a
// test.
std::vector<Fired> g_fired;
ULONGLONG g_tick0 = 0;

// Records WM_TIMER with its id unchanged; every other message goes to default handling.
LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        g_fired.push_back({hwnd, wParam, GetTickCount64() - g_tick0});
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Adds 1000 to the id so that fired() tells TIMERPROC calls apart from window-procedure ones;
// timer 5 shows as "1005".
VOID CALLBACK RecordingTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
    EXPECT_EQ(message, static_cast<UINT>(WM_TIMER));
    g_fired.push_back({hwnd, id + 1000, GetTickCount64() - g_tick0});
}

class Timers : public ::testing::Test {
protected:
    // The testing state is reset and the manual clock set before g_tick0 is read, so ticks count
    // from the manual start and nothing is left over from earlier tests.
    void SetUp() override {
        wt::reset();
        wt::useManualClock(kStart);
        g_tick0 = GetTickCount64();
        g_fired.clear();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = TimerWindowProc;
        wc.lpszClassName = L"ZelTimers";
        ASSERT_NE(RegisterClassExW(&wc), 0);
        // HWND_MESSAGE makes a message-only window, which is all that WM_TIMER needs.
        hwnd = CreateWindowExW(0, L"ZelTimers", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
    }
    void TearDown() override { wt::reset(); }

    // Formats each record as "id@tick" followed by a space, for example "1@100 2@250 ".
    std::string fired() const {
        std::string s;
        for (const auto& f : g_fired) s += std::to_string(f.id) + "@" + std::to_string(f.tick) + " ";
        return s;
    }

    HWND hwnd = nullptr;
};

}  // namespace

// At 99 ms nothing is due; at 100 ms timer 1 fires. runMessagesFor(400) then runs from 100 to 500.
// Timer 1 fires at 200, 300, 400 and 500, and timer 2 at 250 and 500, six in all. At 500 the lower
// id comes first.
TEST_F(Timers, FireInOrderAsTheClockAdvances) {
    EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 1u);
    EXPECT_EQ(SetTimer(hwnd, 2, 250, nullptr), 2u);
    EXPECT_EQ(wt::pumpMessages(), 0);
    wt::advanceClock(99);
    EXPECT_EQ(wt::pumpMessages(), 0);
    wt::advanceClock(1);
    EXPECT_EQ(wt::pumpMessages(), 1);
    EXPECT_EQ(fired(), "1@100 ");
    g_fired.clear();
    EXPECT_EQ(wt::runMessagesFor(400), 6);
    EXPECT_EQ(fired(), "1@200 2@250 1@300 1@400 1@500 2@500 ");
}

// Ten periods of the 100 ms timer pass by 1050, yet only one message arrives. The next one comes
// at 1100, not 1150, so the schedule stays on multiples of the period.
TEST_F(Timers, MissedExpirationsCoalesceIntoOne) {
    SetTimer(hwnd, 1, 100, nullptr);
    wt::advanceClock(1050);
    EXPECT_EQ(wt::pumpMessages(), 1);
    wt::advanceClock(49);
    EXPECT_EQ(wt::pumpMessages(), 0);
    wt::advanceClock(1);  // the schedule goes on at 1100, 1200, ...
    EXPECT_EQ(wt::pumpMessages(), 1);
    EXPECT_EQ(fired(), "1@1050 1@1100 ");
}

// Both timers fire at 100. After timer 1 is killed, only timer 2 goes on, at 200, 300 and 400.
// Killing an already killed id or one never set returns FALSE.
TEST_F(Timers, KillTimerStopsIt) {
    SetTimer(hwnd, 1, 100, nullptr);
    SetTimer(hwnd, 2, 100, nullptr);
    wt::runMessagesFor(100);
    EXPECT_TRUE(KillTimer(hwnd, 1));
    wt::runMessagesFor(300);
    EXPECT_EQ(fired(), "1@100 2@100 2@200 2@300 2@400 ");
    SetLastError(0);
    EXPECT_FALSE(KillTimer(hwnd, 1));
    EXPECT_FALSE(KillTimer(hwnd, 77));
}

// Setting the timer again at 50 with 300 ms restarts it from that moment, so it first fires at 350
// and never at 100.
TEST_F(Timers, SettingAnExistingTimerReplacesIt) {
    SetTimer(hwnd, 1, 100, nullptr);
    wt::advanceClock(50);
    SetTimer(hwnd, 1, 300, nullptr);
    wt::runMessagesFor(400);
    EXPECT_EQ(fired(), "1@350 ");
}

// A 1 ms elapse fires only once in 10 ms, at 10, so the elapse is raised to 10 ms.
TEST_F(Timers, ElapseBelowMinimumIsRaised) {
    SetTimer(hwnd, 1, 1, nullptr);
    wt::runMessagesFor(10);
    EXPECT_EQ(fired(), "1@10 ");
}

// PeekMessageW alone does not call the TIMERPROC. lParam carries its address, and DispatchMessageW
// calls it in place of the window procedure.
TEST_F(Timers, TimerProcIsCalledByDispatch) {
    SetTimer(hwnd, 5, 100, RecordingTimerProc);
    wt::advanceClock(100);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(&RecordingTimerProc));
    DispatchMessageW(&msg);
    EXPECT_EQ(fired(), "1005@100 ");  // the TIMERPROC, not the window procedure
}

TEST_F(Timers, ThreadTimerWithTimerProc) {
    // With no window and id 0, SetTimer picks a new nonzero id and returns it. The TIMERPROC then
    // receives a null hwnd.
    const UINT_PTR id = SetTimer(nullptr, 0, 40, RecordingTimerProc);
    ASSERT_NE(id, 0u);
    wt::runMessagesFor(100);
    ASSERT_EQ(g_fired.size(), 2u);
    EXPECT_EQ(g_fired[0].hwnd, nullptr);
    EXPECT_EQ(g_fired[0].id, id + 1000);
    // A 40 ms period within 100 ms fires at 40 and 80; the second firing is checked.
    EXPECT_EQ(g_fired[1].tick, 80u);
    EXPECT_TRUE(KillTimer(nullptr, id));
    wt::runMessagesFor(100);
    EXPECT_EQ(g_fired.size(), 2u);
}

// Timers belong to the thread that owns the window. Another thread can neither set nor kill them;
// both calls fail with ERROR_ACCESS_DENIED, and timer 3 keeps firing.
TEST_F(Timers, SetTimerOnAnotherThreadsWindowFails) {
    UINT_PTR result = 1;
    DWORD error = 0;
    BOOL killed = TRUE;
    DWORD killError = 0;
    SetTimer(hwnd, 3, 100, nullptr);
    std::thread worker([&] {
        SetLastError(0);
        result = SetTimer(hwnd, 1, 100, nullptr);
        error = GetLastError();
        killed = KillTimer(hwnd, 3);
        killError = GetLastError();
    });
    worker.join();
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(killed);
    EXPECT_EQ(killError, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    wt::runMessagesFor(100);
    EXPECT_EQ(fired(), "3@100 ");
}

TEST_F(Timers, GetMessageIsWokenWhenTheClockPassesATimer) {
    SetTimer(hwnd, 9, 500, nullptr);
    // The driver thread advancing the clock is what makes the timer due and wakes the main
    // thread's blocked GetMessageW.
    std::thread driver([] { wt::advanceClock(500); });
    MSG msg{};
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);  // blocks until the driver advances the clock
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 9u);
    driver.join();
}

TEST_F(Timers, TimersOfAWorkerThreadFireInItsOwnLoop) {
    const DWORD mainThread = GetCurrentThreadId();
    // The worker posts WM_USER + 1 only after its timer is set, so the main thread cannot advance
    // the clock before the timer exists. After that, each advance waits for the worker's reply,
    // which keeps the two threads in step.
    std::thread worker([&] {
        const UINT_PTR id = SetTimer(nullptr, 0, 100, nullptr);
        PostThreadMessageW(mainThread, WM_USER + 1, 0, 0);  // ready
        MSG msg{};
        int count = 0;
        while (count < 3 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER) {
                ++count;
                // wParam is 1 when the timer is the worker's own; lParam is its tick since SetUp.
                PostThreadMessageW(mainThread, WM_USER + 2, msg.wParam == id, GetTickCount64() - g_tick0);
            }
        }
    });
    MSG msg{};
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    for (int i = 1; i <= 3; ++i) {
        wt::advanceClock(100);  // wakes the worker's GetMessageW
        ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);  // its answer
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
        EXPECT_EQ(msg.wParam, 1u);
        // The replies must arrive at ticks 100, 200 and 300.
        EXPECT_EQ(msg.lParam, 100 * i);
    }
    worker.join();
}

// Once the window is destroyed, its timer produces nothing in the next 500 ms.
TEST_F(Timers, DestroyingTheWindowKillsItsTimers) {
    SetTimer(hwnd, 1, 100, nullptr);
    DestroyWindow(hwnd);
    wt::runMessagesFor(500);
    EXPECT_TRUE(g_fired.empty());
}

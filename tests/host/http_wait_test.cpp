// --await-http's wait while a thread sleeps on the standing clock: the clock moves on in
// short steps, and a wait that spends them all ends there, saying so.
#include <gtest/gtest.h>
#include <windows.h>

#include <win32/testing.h>

#include <thread>

#include <aihost/application.h>
#include <aihost/http_wait.h>

namespace {

TEST(HttpWait, AThreadAsleepBeyondTheClockStepsEndsTheWaitAtThem) {
    win32::testing::reset();
    win32::testing::useManualClock(1'700'000'000'000'000);
    {
        aihost::Application app;
        constexpr DWORD kBeyondTheSteps = 2 * aihost::kHttpWaitMostClockSteps * aihost::kHttpWaitClockStepMilliseconds;
        std::thread sleeper([] { Sleep(kBeyondTheSteps); });
        while (win32::testing::sleepingThreads() == 0) std::this_thread::yield();
        EXPECT_EQ(aihost::awaitHttp(app), aihost::HttpWait::ClockStepsSpent);
        win32::testing::advanceClock(kBeyondTheSteps);
        sleeper.join();
        EXPECT_EQ(aihost::awaitHttp(app), aihost::HttpWait::Done);
    }
    win32::testing::reset();
}

// On a busy machine a worker the clock has woken may wait long for a processor: the clock
// stands at its wake time until it has run, and the wait then ends with nothing left to do.
TEST(HttpWait, AWokenThreadThatHasNotYetRunHoldsTheClockAtItsWakeTime) {
    win32::testing::reset();
    win32::testing::useManualClock(1'700'000'000'000'000);
    {
        aihost::Application app;
        constexpr DWORD kSleep = 10 * aihost::kHttpWaitClockStepMilliseconds;
        // Ample real time for the clock's ten steps to the wake time, then spent waiting.
        constexpr std::chrono::milliseconds kBound{250};
        const ULONGLONG start = GetTickCount64();
        win32::testing::holdWakingThreads(true);
        std::thread sleeper([] { Sleep(kSleep); });
        ASSERT_TRUE(win32::testing::waitForSleepers(1));
        EXPECT_EQ(aihost::awaitHttp(app, kBound), aihost::HttpWait::RealTimeSpent);
        EXPECT_EQ(GetTickCount64() - start, kSleep);
        EXPECT_EQ(win32::testing::wakingThreads(), 1);
        win32::testing::holdWakingThreads(false);
        sleeper.join();
        EXPECT_EQ(aihost::awaitHttp(app), aihost::HttpWait::Done);
        EXPECT_EQ(GetTickCount64() - start, kSleep);
    }
    win32::testing::reset();
}

}  // namespace

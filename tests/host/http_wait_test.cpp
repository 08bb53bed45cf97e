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

}  // namespace

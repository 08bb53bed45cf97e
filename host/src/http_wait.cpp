#include <aihost/http_wait.h>

#include <thread>

#include <wininet/testing.h>
#include <win32/testing.h>

#include <aihost/application.h>

namespace aihost {

namespace {

// How often the host looks in real time, and how many quiet looks in a row end the wait: a
// worker that has just closed its handles still hands its answer over within them.
constexpr std::chrono::milliseconds kLook{10};
constexpr int kQuietLooks = 5;

}  // namespace

HttpWait awaitHttp(Application& app, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int quiet = 0, steps = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        bool moved = false;
        // A thread the clock has woken may wait a long while for a processor on a busy
        // machine: the clock waits for it to run, as it would not have moved on meanwhile.
        const bool waking = win32::testing::wakingThreads() > 0;
        if (!waking && win32::testing::isManualClock() && win32::testing::sleepingThreads() > 0) {
            if (++steps > kHttpWaitMostClockSteps) return HttpWait::ClockStepsSpent;
            app.advanceTime(kHttpWaitClockStepMilliseconds);
            moved = true;
        } else {
            moved = app.pumpMessages() > 0;
        }
        // A request holds its session's handle from the moment it is made on the main thread
        // until its answer has been delivered and it is gone, so an open handle means an
        // exchange the worker has perhaps not even begun.
        const bool open = wininet::testing::openHandleCount() > 0;
        if (moved || open || waking) quiet = 0;
        else if (++quiet == kQuietLooks) return HttpWait::Done;
        if (!moved) std::this_thread::sleep_for(kLook);
    }
    return HttpWait::RealTimeSpent;
}

}  // namespace aihost

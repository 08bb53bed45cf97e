#include <aihost/http_wait.h>

#include <thread>

#include <wininet/testing.h>
#include <win32/testing.h>

#include <aihost/application.h>

namespace aihost {

namespace {

// How often the host looks in real time, and how many quiet looks in a row end the wait: a
// worker that has just closed its request still hands its answer over within them.
constexpr std::chrono::milliseconds kLook{10};
constexpr int kQuietLooks = 5;
// How far the clock moves at a time while a worker sleeps on it, and how far in all: a
// thread that sleeps on the clock for good does not carry the session's time away.
constexpr std::int64_t kClockStepMilliseconds = 10;
constexpr int kMostClockSteps = 1000;

}  // namespace

bool awaitHttp(Application& app, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int quiet = 0, steps = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (wininet::testing::openRequestCount() > 0) {
            quiet = 0;
            std::this_thread::sleep_for(kLook);
        } else if (win32::testing::isManualClock() && win32::testing::sleepingThreads() > 0) {
            if (++steps > kMostClockSteps) return false;
            quiet = 0;
            app.advanceTime(kClockStepMilliseconds);
        } else if (app.pumpMessages() > 0) {
            quiet = 0;
        } else if (++quiet == kQuietLooks) {
            return true;
        } else {
            std::this_thread::sleep_for(kLook);
        }
    }
    return false;
}

}  // namespace aihost

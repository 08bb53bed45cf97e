// --await-http: the HTTP exchanges the plug-ins have started finish, and their answers reach
// them. An exchange runs on a worker thread of the plug-in in real time; the worker hands its
// answer to the main thread (a posted message, a timer) and sleeps on the stand-in clock
// until it has been delivered. The host waits in real time while an internet handle is open
// or a thread the clock has woken has not yet run again, lets the clock run on in short
// steps while a thread sleeps on it, and runs the loop, until nothing has been left to do
// for a while.
#pragma once
#include <chrono>
#include <cstdint>

namespace aihost {

class Application;

// How long the host waits in real time for the exchanges, at most.
constexpr std::chrono::seconds kHttpWaitBound{10};
// How far the clock moves at a time while a worker sleeps on it, and how many times at most:
// a thread that sleeps on the clock for good does not carry the session's time away.
constexpr std::int64_t kHttpWaitClockStepMilliseconds = 10;
constexpr int kHttpWaitMostClockSteps = 1000;

// How a wait ended: with nothing left to do, or at one of its two limits.
enum class HttpWait { Done, RealTimeSpent, ClockStepsSpent };

// Done once no internet handle is open, no thread sleeps on the clock or has yet to run
// again after it, and the loop has had nothing to run for several looks in a row; otherwise
// the limit reached first: `bound` of real time, or the most clock steps.
HttpWait awaitHttp(Application& app, std::chrono::milliseconds bound = kHttpWaitBound);

}  // namespace aihost

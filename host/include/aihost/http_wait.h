// --await-http: the HTTP exchanges the plug-ins have started finish, and their answers reach
// them. An exchange runs on a worker thread of the plug-in in real time; the worker hands its
// answer to the main thread (a posted message, a timer) and sleeps on the stand-in clock
// until it has been delivered. The host waits in real time while an internet handle is open,
// lets the clock run on in short steps while a thread sleeps on it, and runs the loop, until
// nothing has been left to do for a while.
#pragma once
#include <chrono>

namespace aihost {

class Application;

// How long the host waits in real time for the exchanges, at most.
constexpr std::chrono::seconds kHttpWaitBound{10};

// True once no internet handle is open, no thread sleeps on the clock and the loop has had nothing
// to run for several looks in a row; false when that was not reached within `bound`.
bool awaitHttp(Application& app, std::chrono::milliseconds bound = kHttpWaitBound);

}  // namespace aihost

// The threads that carry asynchronous HTTP requests. A request never waits for its
// worker; the module does, once, at shutdown, so that no worker is left running the code
// of a module the host has unloaded.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>

namespace zel::plat {

constexpr std::chrono::milliseconds kHttpWorkerStopBound{3000};

// Runs `work` on a new thread; false when no thread can be started. `work` must not throw.
bool startHttpWorker(std::function<void()> work);

// Waits up to `bound` (real time) until every worker has ended, and joins them. Call it
// after the requests' shutdown flags are raised: a worker waiting to hand its report to the
// main thread then gives up at its next 100 ms step. A worker still running afterwards
// (one still in a network call) keeps the module loaded until the process ends.
// True when no worker is left.
bool stopHttpWorkers(std::chrono::milliseconds bound = kHttpWorkerStopBound);

// The workers started and not yet joined, ended or not (for tests).
std::size_t httpWorkersHeld();

}  // namespace zel::plat

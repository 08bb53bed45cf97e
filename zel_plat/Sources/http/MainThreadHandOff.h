// How a worker hands an HTTP report to the host's main thread: a zero-delay one-shot
// callback on the hidden timer window, and a wait in 100 ms steps of the system's clock.
// The main thread and its scheduler belong to the implementation layer, which installs
// them here when the plug-in starts, so this layer needs nothing above it.
#pragma once
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "core/utils/Callback.h"

namespace zel::plat {

constexpr unsigned kHandOffWaitStepMilliseconds = 100;

// The main thread's services: the id of the host's main thread (false, id unchanged, when
// there is none), and running a callback (owned) there once after a delay, with the id to
// cancel it by (0, the callback deleted, when it cannot be scheduled).
struct MainThreadHooks {
    bool (*findMainThreadId)(DWORD& threadId);
    std::uint64_t (*scheduleCallback)(utils::Callback* callback, double seconds);
    bool (*cancelScheduledCallback)(std::uint64_t id);
};

// Installs the hooks, kept by address. Until then no thread is the main thread and
// nothing can be handed to it.
void installMainThreadHooks(const MainThreadHooks* hooks);

// The host's main thread, through the installed hooks; false (id unchanged) without them.
bool findMainThreadId(DWORD& threadId);

// A delivery that keeps the request's state alive while it waits in the scheduler and
// while it runs: the request itself may be destroyed meanwhile.
template <class T>
class KeepAliveCallback : public utils::__Callback<T> {
public:
    KeepAliveCallback(std::shared_ptr<T> target, typename utils::__Callback<T>::Method method)
        : utils::__Callback<T>(target.get(), method), keepAlive_(std::move(target)) {}
    utils::Callback* clone() const override { return new KeepAliveCallback(*this); }

private:
    std::shared_ptr<T> keepAlive_;
};

// Schedules `delivery` (owned) on the main thread and waits until `delivered` is raised,
// or cancels it and returns when `giveUp` answers true. Returns at once when it cannot
// be scheduled. Called on a worker thread.
void handToMainThread(utils::Callback* delivery, const std::atomic<bool>& delivered,
                      const std::function<bool()>& giveUp);

}  // namespace zel::plat

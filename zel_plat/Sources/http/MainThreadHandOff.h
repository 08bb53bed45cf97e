// How a worker hands an HTTP report to the host's main thread: a zero-delay one-shot
// callback on the hidden timer window, and a wait in 100 ms steps of the system's clock.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "core/utils/Callback.h"

namespace zel::plat {

constexpr unsigned kHandOffWaitStepMilliseconds = 100;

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

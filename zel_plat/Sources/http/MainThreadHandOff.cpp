/*
 * Keeps the hooks installed by the implementation layer in an atomic pointer, so that workers can
 * read them without a lock. handToMainThread schedules a delivery through those hooks and then
 * polls, in fixed steps, until the delivery has run or the caller gives up.
 */
#include "zel_plat/Sources/http/MainThreadHandOff.h"

namespace zel::plat {

namespace {
std::atomic<const MainThreadHooks*> installedHooks{nullptr};
}

void installMainThreadHooks(const MainThreadHooks* hooks) { installedHooks = hooks; }

bool findMainThreadId(DWORD& threadId) {
    // Loaded once, so that a later install cannot switch the hooks partway through the call.
    const MainThreadHooks* hooks = installedHooks;
    return hooks != nullptr && hooks->findMainThreadId(threadId);
}

void handToMainThread(utils::Callback* delivery, const std::atomic<bool>& delivered,
                      const std::function<bool()>& giveUp) {
    const MainThreadHooks* hooks = installedHooks;
    if (hooks == nullptr) {
        // The delivery is owned here, and nothing could ever run it, so it is deleted.
        delete delivery;
        return;
    }
    const std::uint64_t id = hooks->scheduleCallback(delivery, 0);
    // By the hooks' contract, id 0 means the scheduler has already deleted the delivery, so there
    // is nothing to wait for.
    if (id == 0) return;
    while (!delivered) {
        // giveUp is checked before each sleep, so a shutdown is noticed within one step of 100 ms.
        if (giveUp()) {
            // The result of the cancel is not used.
            hooks->cancelScheduledCallback(id);
            return;
        }
        Sleep(kHandOffWaitStepMilliseconds);
    }
}

}  // namespace zel::plat

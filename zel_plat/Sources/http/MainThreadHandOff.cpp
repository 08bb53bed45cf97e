#include "zel_plat/Sources/http/MainThreadHandOff.h"

#include <windows.h>

#include <cstdint>

#include "aip/events/ScheduledCallbacks.h"

namespace zel::plat {

void handToMainThread(utils::Callback* delivery, const std::atomic<bool>& delivered,
                      const std::function<bool()>& giveUp) {
    const std::uint64_t id = aip::scheduleCallback(delivery, 0);
    if (id == 0) return;
    while (!delivered) {
        if (giveUp()) {
            aip::cancelScheduledCallback(id);
            return;
        }
        Sleep(kHandOffWaitStepMilliseconds);
    }
}

}  // namespace zel::plat

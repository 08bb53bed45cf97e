/*
 * Passes scheduling to the dispatcher of the current plug-in instance, and passes cancellation
 * straight to the aip layer's scheduled-callback service.
 */
#include "core/events/ScheduledCallback.h"

#include "aip/events/ScheduledCallbacks.h"
#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/detail/__IntDispatcherData.h"

namespace zel::core {

std::uint64_t scheduleCallback(const Callback& callback, double seconds) {
    const Plugin* plugin = Plugin::instance();
    const __IntDispatcherHolder* holder = plugin != nullptr ? plugin->dispatcher() : nullptr;
    if (holder == nullptr || holder->dispatcher == nullptr) return 0;
    return holder->dispatcher->scheduleCallback(callback, seconds);
}

void cancelScheduledCallback(std::uint64_t id) {
    // Id 0 means nothing was scheduled, so it is never passed on.
    if (id != 0) zel::aip::cancelScheduledCallback(id);
}

}  // namespace zel::core

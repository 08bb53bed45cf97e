/*
 * Forwards notifier registration to the dispatcher record held by the plug-in. It answers false
 * when the plug-in has no holder or the holder has no dispatcher.
 */
#include "core/events/Dispatcher.h"

#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/detail/__IntDispatcherData.h"

namespace zel::core {

namespace {
__IntDispatcherData* dispatcherOf(const Plugin& plugin) {
    __IntDispatcherHolder* holder = plugin.dispatcher();
    return holder != nullptr ? holder->dispatcher : nullptr;
}
}  // namespace

bool registerNotifier(const Plugin& plugin, const Notifier& notifier) {
    __IntDispatcherData* dispatcher = dispatcherOf(plugin);
    if (dispatcher == nullptr) return false;
    dispatcher->registerNotifier(notifier);
    return true;
}

bool unregisterNotifier(const Plugin& plugin, const Notifier& notifier) {
    __IntDispatcherData* dispatcher = dispatcherOf(plugin);
    // The null test short-circuits, so a missing dispatcher answers false without a call.
    return dispatcher != nullptr && dispatcher->unregisterNotifier(notifier);
}

}  // namespace zel::core

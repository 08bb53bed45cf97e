// Client timers and annotators registered with the dispatcher, and one-shot delayed callbacks.
#include "aip/events/ScheduledCallbacks.h"
#include "aip/events/EventRegistry.h"
#include "core/Plugin.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/detail/__IntPluginSubclass.h"
#include "core/events/detail/CoreCallbackAdapter.h"
#include "core/events/Timer.h"
#include "core/events/Annotator.h"

namespace zel::core {

namespace {

// True when either the plug-in or its internal layer is shutting down or already shut down; no
// registration is accepted then.
bool shuttingDown() {
    const Plugin* plugin = Plugin::instance();
    const __IntPluginSubclass* layer = __IntPluginSubclass::instance();
    return (plugin != nullptr && (plugin->isShuttingDown() || plugin->isShutDown())) ||
           (layer != nullptr && (layer->isShuttingDown() || layer->isShutDown()));
}

}  // namespace

void __IntDispatcherData::registerTimer(const Timer& timer) {
    if (shuttingDown()) return;
    zel::aip::EventRegistry* registry = eventRegistry();
    if (registry == nullptr) return;
    const std::string name = timer.name();
    // A timer without an implementation is still recorded under its name, but nothing is added to
    // the host registry for it.
    if (timers_.contains(name)) return;  // the first timer of a name stays
    timers_.insert(name, new Timer(timer));
    if (timer.impl() != nullptr) registry->addTimer(timer.impl());
}

void __IntDispatcherData::registerAnnotator(const Annotator& annotator) {
    if (shuttingDown()) return;
    zel::aip::EventRegistry* registry = eventRegistry();
    // An annotator without an implementation is refused outright, before its name is taken.
    if (registry == nullptr || annotator.impl() == nullptr) return;
    const std::string name = annotator.name();
    if (annotators_.contains(name)) return;
    annotators_.insert(name, new Annotator(annotator));
    registry->addAnnotator(annotator.impl());
}

// Adapts the core callback for the host layer and answers the identifier that runCallbackAfter
// returns.
std::uint64_t __IntDispatcherData::scheduleCallback(const Callback& callback, double seconds) {
    return zel::aip::runCallbackAfter(adaptCallback(callback), seconds);
}

}  // namespace zel::core

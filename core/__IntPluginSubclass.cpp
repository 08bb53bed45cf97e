#include "core/__IntPluginSubclass.h"

#include "aip/PhaseFlags.h"
#include "core/Plugin.h"
#include "aip/PluginGlobals.h"
#include "core/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::core {

namespace {

__IntPluginSubclass* theInstance = nullptr;

// The core block outlives the layers: once made it serves the rest of the process and
// is only freed when the module goes.
struct CoreBlockHolder {
    PluginGlobals* block = nullptr;
    ~CoreBlockHolder() { delete block; }
} coreBlock;


}  // namespace

void runCallback(Callback* callback) {
    if (callback != nullptr) callback->execute();
}

void storeCallback(Callback*& slot, const Callback& callback) {
    delete slot;
    slot = nullptr;
    slot = cloneCallback(callback);
}

__IntPluginSubclass::__IntPluginSubclass(SPPluginRef pluginRef, const std::string& name)
    : zel::pui::BasePlugin(pluginRef, name) {
    theInstance = this;
    zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing();
    if (root == nullptr || root->uiRecord == nullptr) return;
    if (coreBlock.block == nullptr) coreBlock.block = new PluginGlobals;
    root->uiRecord->core = coreBlock.block;
}

__IntPluginSubclass::~__IntPluginSubclass() {
    for (Callback* callback : {startupCallback, postStartupCallback, shutdownCallback, preShutdownCallback}) {
        delete callback;
    }
    if (theInstance == this) theInstance = nullptr;
}

__IntPluginSubclass* __IntPluginSubclass::instance() { return theInstance; }

std::uint32_t __IntPluginSubclass::startup() {
    zel::aip::PhaseFlags phase(startingUp, startedUp);
    const std::uint32_t result = zel::pui::BasePlugin::startup();
    if (zel::aip::globalsExist()) runCallback(startupCallback);
    return result;
}

std::uint32_t __IntPluginSubclass::postStartup() {
    zel::aip::PhaseFlags phase(postStartingUp, postStartedUp);
    const std::uint32_t result = zel::pui::BasePlugin::postStartup();
    runCallback(postStartupCallback);
    return result;
}

std::uint32_t __IntPluginSubclass::preShutdown() {
    zel::aip::PhaseFlags phase(preShuttingDown, preShutDown);
    runCallback(preShutdownCallback);
    return zel::pui::BasePlugin::preShutdown();
}

std::uint32_t __IntPluginSubclass::shutdown() {
    zel::aip::PhaseFlags phase(shuttingDown, shutDown);
    runCallback(shutdownCallback);
    // The dispatcher goes before the lower layers: it withdraws its notifiers and timers
    // from the event registry, which the host layer deletes.
    if (dispatcherSlot_ != nullptr) {
        delete *dispatcherSlot_;
        *dispatcherSlot_ = nullptr;
    }
    return zel::pui::BasePlugin::shutdown();
}

}  // namespace zel::core

#include "aip/BasePlugin.h"

#include "aip/Illustrator.h"
#include "aip/PhaseFlags.h"
#include "aip/PluginGlobals.h"
#include "aip/ScheduledCallbacks.h"
#include "aip/Suite.h"
#include "aip/events/EventRegistry.h"

namespace zel::aip {

namespace {
BasePlugin* theInstance = nullptr;
}  // namespace

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name) : pluginRef_(pluginRef), name_(name) {
    PluginGlobals::instance();
    if (theInstance == nullptr) theInstance = this;
    Illustrator::create();
    createTimerWindow();
}

BasePlugin::~BasePlugin() {
    delete eventRegistry_;
    PluginGlobals::destroy();
    if (theInstance == this) theInstance = nullptr;
}

BasePlugin* BasePlugin::instance() { return theInstance; }

EventRegistry* BasePlugin::eventRegistry() {
    // None is made again once the shutdown phase has deleted it.
    if (eventRegistry_ == nullptr && !shuttingDown_ && !shutDown_) eventRegistry_ = new EventRegistry;
    return eventRegistry_;
}

std::uint32_t BasePlugin::startup() {
    PhaseFlags flags(startingUp_, startedUp_);
    return 0;
}

std::uint32_t BasePlugin::postStartup() {
    PhaseFlags flags(postStartingUp_, postStartedUp_);
    return 0;
}

std::uint32_t BasePlugin::preShutdown() {
    PhaseFlags flags(preShuttingDown_, preShutDown_);
    return 0;
}

std::uint32_t BasePlugin::shutdown() {
    PhaseFlags flags(shuttingDown_, shutDown_);
    delete eventRegistry_;
    eventRegistry_ = nullptr;
    Illustrator::destroy();
    Suite::releaseAll();
    return 0;
}

}  // namespace zel::aip

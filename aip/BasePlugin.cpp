#include "aip/BasePlugin.h"

#include "aip/PhaseFlags.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"

namespace zel::aip {

namespace {
BasePlugin* theInstance = nullptr;
}  // namespace

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name) : pluginRef_(pluginRef), name_(name) {
    PluginGlobals::instance();
    if (theInstance == nullptr) theInstance = this;
}

BasePlugin::~BasePlugin() {
    PluginGlobals::destroy();
    if (theInstance == this) theInstance = nullptr;
}

BasePlugin* BasePlugin::instance() { return theInstance; }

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
    Suite::releaseAll();
    return 0;
}

}  // namespace zel::aip

#include "core/Plugin.h"

#include "core/__IntDispatcherData.h"
#include "core/__IntPluginSubclass.h"

namespace zel::core {

namespace {
Plugin* theInstance = nullptr;
}

__IntDispatcherHolder::~__IntDispatcherHolder() { delete dispatcher; }

__IntPluginData::~__IntPluginData() {
    delete plugin;
    plugin = nullptr;
    delete dispatcherHolder;
}

Plugin::Plugin(SPPluginRef pluginRef, const std::string& name) : data_(new __IntPluginData) {
    if (pluginRef == nullptr) return;
    data_->plugin = new __IntPluginSubclass(pluginRef, name);
    data_->dispatcherHolder = new __IntDispatcherHolder{__IntDispatcherData::create()};
    data_->plugin->setDispatcherSlot(&data_->dispatcherHolder);
}

Plugin::~Plugin() {
    delete data_;
    data_ = nullptr;
    if (theInstance == this) theInstance = nullptr;
}

Plugin* Plugin::instance() { return theInstance; }

void Plugin::setInstance(Plugin* plugin) { theInstance = plugin; }

__IntPluginSubclass* Plugin::layer() const { return data_ == nullptr ? nullptr : data_->plugin; }

SPPluginRef Plugin::pluginRef() const { return layer() ? layer()->pluginRef() : nullptr; }

std::string Plugin::name() const { return layer() ? layer()->name() : std::string(); }

__IntDispatcherHolder* Plugin::dispatcher() const { return layer() ? data_->dispatcherHolder : nullptr; }

bool Plugin::isStartingUp() const { return layer() && layer()->isStartingUp(); }
bool Plugin::isStartedUp() const { return layer() && layer()->isStartedUp(); }
bool Plugin::isPostStartingUp() const { return layer() && layer()->isPostStartingUp(); }
bool Plugin::isPostStartedUp() const { return layer() && layer()->isPostStartedUp(); }
bool Plugin::isPreShuttingDown() const { return layer() && layer()->isPreShuttingDown(); }
bool Plugin::isPreShutDown() const { return layer() && layer()->isPreShutDown(); }
bool Plugin::isShuttingDown() const { return layer() && layer()->isShuttingDown(); }
bool Plugin::isShutDown() const { return layer() && layer()->isShutDown(); }

Callback* Plugin::startupCallback() const { return layer() ? layer()->startupCallback : nullptr; }
Callback* Plugin::postStartupCallback() const { return layer() ? layer()->postStartupCallback : nullptr; }
Callback* Plugin::preShutdownCallback() const { return layer() ? layer()->preShutdownCallback : nullptr; }
Callback* Plugin::shutdownCallback() const { return layer() ? layer()->shutdownCallback : nullptr; }

void Plugin::setStartupCallback(const Callback& callback) {
    if (layer()) storeCallback(layer()->startupCallback, callback);
}
void Plugin::setPostStartupCallback(const Callback& callback) {
    if (layer()) storeCallback(layer()->postStartupCallback, callback);
}
void Plugin::setPreShutdownCallback(const Callback& callback) {
    if (layer()) storeCallback(layer()->preShutdownCallback, callback);
}
void Plugin::setShutdownCallback(const Callback& callback) {
    if (layer()) storeCallback(layer()->shutdownCallback, callback);
}

std::uint32_t Plugin::startup() { return layer() ? layer()->startup() : 0; }
std::uint32_t Plugin::postStartup() { return layer() ? layer()->postStartup() : 0; }
std::uint32_t Plugin::preShutdown() { return layer() ? layer()->preShutdown() : 0; }

std::uint32_t Plugin::shutdown() { return layer() ? layer()->shutdown() : 0; }

}  // namespace zel::core

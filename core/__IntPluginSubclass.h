// The intermediate plug-in layer: the one layer object actually created. It makes the
// core globals block, keeps the client's lifecycle callbacks and runs each phase around
// the lower layers: the client's start-up and post-start-up callbacks after them, its
// pre-shutdown and shutdown callbacks before them.
#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "zel_pui/Sources/BasePlugin.h"

namespace zel::core {

struct __IntDispatcherHolder;

class __IntPluginSubclass : public zel::pui::BasePlugin {
public:
    __IntPluginSubclass(SPPluginRef pluginRef, const std::string& name);
    ~__IntPluginSubclass() override;

    static __IntPluginSubclass* instance();
    // Where the plug-in object keeps the dispatcher, which the shutdown phase deletes.
    void setDispatcherSlot(__IntDispatcherHolder** slot) { dispatcherSlot_ = slot; }

    std::uint32_t startup() override;
    std::uint32_t postStartup() override;
    std::uint32_t preShutdown() override;
    std::uint32_t shutdown() override;

    bool isStartingUp() const override { return startingUp || BasePlugin::isStartingUp(); }
    bool isStartedUp() const override { return startedUp && BasePlugin::isStartedUp(); }
    bool isPostStartingUp() const override { return postStartingUp || BasePlugin::isPostStartingUp(); }
    bool isPostStartedUp() const override { return postStartedUp && BasePlugin::isPostStartedUp(); }
    bool isPreShuttingDown() const override { return preShuttingDown || BasePlugin::isPreShuttingDown(); }
    bool isPreShutDown() const override { return preShutDown && BasePlugin::isPreShutDown(); }
    bool isShuttingDown() const override { return shuttingDown || BasePlugin::isShuttingDown(); }
    bool isShutDown() const override { return shutDown && BasePlugin::isShutDown(); }

    Callback* startupCallback = nullptr;
    Callback* postStartupCallback = nullptr;
    Callback* shutdownCallback = nullptr;
    Callback* preShutdownCallback = nullptr;

private:
    __IntDispatcherHolder** dispatcherSlot_ = nullptr;
    bool startingUp = false;
    bool startedUp = false;
    bool postStartingUp = false;
    bool postStartedUp = false;
    bool shuttingDown = false;
    bool shutDown = false;
    bool preShuttingDown = false;
    bool preShutDown = false;
};

// Runs a stored callback when there is one.
void runCallback(Callback* callback);
// Replaces a stored callback by a clone of the given one.
void storeCallback(Callback*& slot, const Callback& callback);

}  // namespace zel::core

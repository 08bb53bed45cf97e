// The lowest plug-in layer: what the plug-in holds from the host directly (its
// handle and name, the phase status flags) and the innermost work of each lifecycle
// phase. Upper layers call its phases directly, so it always runs innermost.
#pragma once
#include <sdk/sp_basic.h>

#include <cstdint>
#include <string>

namespace zel::aip {

class EventRegistry;

class BasePlugin {
public:
    BasePlugin(SPPluginRef pluginRef, const std::string& name);
    virtual ~BasePlugin();

    static BasePlugin* instance();

    virtual SPPluginRef pluginRef() const { return pluginRef_; }
    virtual std::string name() const { return name_; }
    // Made on first use; deleted by the shutdown phase, null from then on.
    virtual EventRegistry* eventRegistry();

    virtual std::uint32_t startup();
    virtual std::uint32_t postStartup();
    virtual std::uint32_t preShutdown();
    virtual std::uint32_t shutdown();

    virtual bool isStartingUp() const { return startingUp_; }
    virtual bool isStartedUp() const { return startedUp_; }
    virtual bool isPostStartingUp() const { return postStartingUp_; }
    virtual bool isPostStartedUp() const { return postStartedUp_; }
    virtual bool isPreShuttingDown() const { return preShuttingDown_; }
    virtual bool isPreShutDown() const { return preShutDown_; }
    virtual bool isShuttingDown() const { return shuttingDown_; }
    virtual bool isShutDown() const { return shutDown_; }

protected:
    SPPluginRef pluginRef_;
    std::string name_;
    bool startingUp_ = false;
    bool startedUp_ = false;
    bool postStartingUp_ = false;
    bool postStartedUp_ = false;
    bool preShuttingDown_ = false;
    bool preShutDown_ = false;
    bool shuttingDown_ = false;
    bool shutDown_ = false;
    EventRegistry* eventRegistry_ = nullptr;
};

}  // namespace zel::aip

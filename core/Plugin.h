// The client's view of the plug-in as a whole: one object per plug-in, created by the
// entry point at the first start-up call and deleted after the shutdown call. A thin
// handle over a private record that owns the intermediate layer and the dispatcher.
#pragma once
#include <sdk/sp_basic.h>

#include <cstdint>
#include <string>

#include "core/Callback.h"

namespace zel::core {

class __IntPluginSubclass;
class __IntDispatcherData;

// Owns the dispatcher; the shutdown phase deletes it.
struct __IntDispatcherHolder {
    __IntDispatcherData* dispatcher = nullptr;
    ~__IntDispatcherHolder();
};

struct __IntPluginData {
    virtual ~__IntPluginData();
    __IntPluginSubclass* plugin = nullptr;
    __IntDispatcherHolder* dispatcherHolder = nullptr;
};

class Plugin {
public:
    Plugin(SPPluginRef pluginRef, const std::string& name);
    virtual ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The object the entry point created; null before the first start-up call and after shutdown.
    static Plugin* instance();
    static void setInstance(Plugin* plugin);

    virtual SPPluginRef pluginRef() const;
    virtual std::string name() const;
    virtual __IntDispatcherHolder* dispatcher() const;

    virtual bool isStartingUp() const;
    virtual bool isStartedUp() const;
    virtual bool isPostStartingUp() const;
    virtual bool isPostStartedUp() const;
    virtual bool isPreShuttingDown() const;
    virtual bool isPreShutDown() const;
    virtual bool isShuttingDown() const;
    virtual bool isShutDown() const;

    // Getters return the stored clone (not transferred); setters store a clone of the argument.
    virtual Callback* startupCallback() const;
    virtual void setStartupCallback(const Callback& callback);
    virtual Callback* postStartupCallback() const;
    virtual void setPostStartupCallback(const Callback& callback);
    virtual Callback* preShutdownCallback() const;
    virtual void setPreShutdownCallback(const Callback& callback);
    virtual Callback* shutdownCallback() const;
    virtual void setShutdownCallback(const Callback& callback);

    // The lifecycle phases, run by the entry point only.
    std::uint32_t startup();
    std::uint32_t postStartup();
    std::uint32_t preShutdown();
    std::uint32_t shutdown();

private:
    __IntPluginSubclass* layer() const;
    __IntPluginData* data_;
};

}  // namespace zel::core

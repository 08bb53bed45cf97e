// The only door through which the host enters the plug-in. Every call answers 0,
// whatever happened inside: failures and exceptions never reach the host.
#include <sdk/ai_notifier.h>
#include <sdk/sp_interface.h>
#include <sdk/sp_plugins.h>

#include <cstring>
#include <string>

#include "aip/ErrorReport.h"
#include "aip/SuitePointers.h"
#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "core/detail/ProcessState.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "zel_pui/Sources/PluginApp.h"

namespace {

__zelpluginWinMfcApp theApp;

// Once the shutdown call has deleted the plug-in object, the module handles nothing more.
bool shutDown = false;

// "SUFE": the client's setup hook declined.
constexpr std::int32_t kSetupFailedError = 0x53554645;

bool notifierNamed(const void* message, const char* name) {
    const char* fired = static_cast<const AINotifierMessage*>(message)->type;
    return fired != nullptr && std::strcmp(fired, name) == 0;
}

// Reads the plug-in's name from the host, holding "SP Plug-ins Suite" only as long as
// needed when nobody holds it yet. An empty name when the host cannot give one.
std::string readPluginName(SPPluginRef self) {
    const bool acquiredHere = sSPPlugins == nullptr;
    if (acquiredHere) {
        const void* suite = nullptr;
        if (sSPBasic->AcquireSuite(kSPPluginsSuite, kSPPluginsSuiteVersion, &suite) != kNoErr || suite == nullptr) {
            return {};
        }
        sSPPlugins = static_cast<SPPluginsSuite*>(const_cast<void*>(suite));
    }
    const char* name = nullptr;
    const bool named = sSPPlugins->GetPluginName(self, &name) == kNoErr && name != nullptr;
    std::string result = named ? std::string(name) : std::string();
    if (acquiredHere) {
        sSPBasic->ReleaseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
        sSPPlugins = nullptr;
    }
    return result;
}

zel::core::Plugin* createPlugin(SPPluginRef self) {
    auto* plugin = new zel::core::Plugin(self, readPluginName(self));
    zel::core::Plugin::setInstance(plugin);
    if (!tag::pluginSetup(plugin)) zel::aip::reportPluginError(kSetupFailedError);
    return plugin;
}

void shutdownPlugin(zel::core::Plugin* plugin) {
    plugin->shutdown();
    tag::pluginTeardown(plugin);
    delete plugin;
    zel::core::Plugin::setInstance(nullptr);
    shutDown = true;
}

void dispatch(zel::core::Plugin* plugin, const char* caller, const char* selector, void* message) {
    zel::core::__IntDispatcherHolder* holder = plugin->dispatcher();
    if (holder == nullptr || holder->dispatcher == nullptr) return;
    zel::core::MessageType code = zel::core::CustomMessageType;
    if (!zel::core::messageCodeFor(caller, selector, code)) code = zel::core::CustomMessageType;
    if (code == zel::core::CustomMessageType) {
        holder->dispatcher->dispatchCustom(caller, selector, message);
    } else {
        holder->dispatcher->dispatch(code, message);
    }
}

void handle(const std::string& caller, const std::string& selector, void* message) {
    auto* record = static_cast<SPMessageData*>(message);
    sSPBasic = record->basic;

    zel::core::Plugin* plugin = zel::core::Plugin::instance();
    const bool startupCall = caller == kSPInterfaceCaller && selector == kSPInterfaceStartupSelector;
    if (plugin == nullptr && startupCall && !shutDown && sSPBasic != nullptr) plugin = createPlugin(record->self);
    if (plugin == nullptr) return;

    if (caller == kSPAccessCaller) return;
    if (caller == kSPInterfaceCaller) {
        if (selector == kSPInterfaceStartupSelector) {
            plugin->startup();
        } else if (selector == kSPInterfaceShutdownSelector) {
            shutdownPlugin(plugin);
        }
        return;
    }
    if (caller == kCallerAINotify && notifierNamed(message, kAIApplicationStartedNotifier)) {
        plugin->postStartup();
    } else if (caller == kCallerAINotify && notifierNamed(message, kAIApplicationShutdownNotifier)) {
        plugin->preShutdown();
    } else {
        dispatch(plugin, caller.c_str(), selector.c_str(), message);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t PluginMain(const char* caller, const char* selector,
                                                                          void* message) {
    if (caller == nullptr || selector == nullptr || message == nullptr) return 0;
    try {
        handle(caller, selector, message);
    } catch (...) {
        // Nothing a handler throws may reach the host.
    }
    return 0;
}

namespace zel::core::testing {

void resetEntryPoint() { shutDown = false; }

}  // namespace zel::core::testing

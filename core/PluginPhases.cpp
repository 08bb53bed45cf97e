// The four lifecycle phases of the plug-in object: the framework's own steps and the
// client's callback around the layers' phases.
#include <sdk/ai_plugin_group.h>
#include <sdk/ai_preference.h>

#include <vector>

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "core/menus/MenuItem.h"
#include "core/events/NotifierType.h"
#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/detail/__IntPluginSubclass.h"
#include "core/events/Notifier.h"
#include "core/ui/ModalDialog.h"

namespace zel::core {

namespace {

constexpr ASInt32 kCustomArtGroupOptions = 4096;

// Start-up's failure code.
constexpr std::uint32_t kStartupFailed = 1000;

// The lower layers' start-up codes as the plug-in object reports them: 1000 stays, 1001
// to 1009 become 1010 to 1090, anything else is success.
std::uint32_t mapStartupCode(std::uint32_t code) {
    if (code == 1000) return 1000;
    // For example, code 1003 gives 1000 + 10 * 3 = 1030, and code 0 falls through to 0.
    if (code >= 1001 && code <= 1009) return 1000 + 10 * (code - 1000);
    return 0;
}

// Runs one step of a phase. A step that throws (a host string the host could not make, a
// registration it refused) is logged and fails the phase, and the steps after it still
// run: start-up is never left half done, and shutdown always reaches the lower layers,
// which give back what the plug-in holds.
template <class Step>
bool phaseStep(__IntPluginSubclass& plugin, const char* failedLine, Step&& step) {
    try {
        // Steps write their results through reference captures, so a step that throws leaves the
        // caller's variable as it was.
        step();
        return true;
    } catch (...) {
        plugin.log(failedLine);
        return false;
    }
}

// The one host version whose fast exit the plug-in must switch off.
void switchOffFastExit() {
    const zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    // A missing application object or preference suite skips the switch silently, and start-up
    // carries on.
    if (application == nullptr || sAIPreference == nullptr) return;
    if (application->majorVersion() == 25 && application->minorVersion() == 1) {
        sAIPreference->PutBooleanPreference(nullptr, "AiFastExit", false);
    }
}

}  // namespace

void Plugin::registerFrameworkNotifiers() {
    __IntPluginSubclass* plugin = layer();
    __IntDispatcherHolder* holder = dispatcher();
    // Without a dispatcher nothing is subscribed and nothing is logged.
    if (holder == nullptr || holder->dispatcher == nullptr) return;
    using Handler = void (__IntPluginSubclass::*)();
    // Each notifier binds a member function of the layer. The dispatcher keeps these notifiers
    // until shutdown deletes it, which happens before the layer goes.
    const auto subscribe = [&](NotifierType type, Handler handler) {
        holder->dispatcher->registerNotifier(Notifier(type, __Callback<__IntPluginSubclass>(plugin, handler)));
    };
    plugin->log("Subscribing to document open/close notifiers\n");
    subscribe(DocumentOpenedNotifierType, &__IntPluginSubclass::documentOpened);
    subscribe(DocumentAboutToCloseNotifierType, &__IntPluginSubclass::documentClosed);
    plugin->log("Subscribing to font list changed notifier\n");
    subscribe(FontListChangedNotifierType, &__IntPluginSubclass::fontListChanged);
}

void Plugin::registerCustomArtGroup() {
    if (sAIPluginGroup == nullptr) return;
    // A plug-in named "Foo" gets the group "Foo Custom Art". The local buffer holds the name with
    // its terminating null and outlives the call, serving both as the group name and inside the
    // group data.
    std::string groupName = name() + " Custom Art";
    std::vector<char> buffer(groupName.begin(), groupName.end());
    buffer.push_back('\0');
    AIAddPluginGroupData data{1, 0, buffer.data()};
    // The host's answer is ignored. The group handle, if any, lands in the core globals.
    sAIPluginGroup->AddAIPluginGroup(pluginRef(), buffer.data(), &data, kCustomArtGroupOptions,
                                     &zel::aip::coreGlobals()->customArtGroup);
}

void Plugin::deleteDispatcher() {
    // The dispatcher is deleted before its holder, and both pointers are nulled, so a second call
    // returns at once.
    if (data_->dispatcherHolder == nullptr) return;
    delete data_->dispatcherHolder->dispatcher;
    data_->dispatcherHolder->dispatcher = nullptr;
    delete data_->dispatcherHolder;
    data_->dispatcherHolder = nullptr;
}

std::uint32_t Plugin::startup() {
    __IntPluginSubclass* plugin = layer();
    if (plugin == nullptr) return 0;
    plugin->log("Beginning zel_core plugin startup\n");
    plugin->startingUp = true;
    plugin->log("Passing startup event to intermediate plugin\n");
    std::uint32_t result = 0;
    // The intermediate layer starts first. Its code is kept so it can be mapped when start-up
    // ends.
    bool stepsDone = phaseStep(*plugin, "Intermediate plugin startup failed\n", [&] { result = plugin->startup(); });
    // The suite pointers are filled after the intermediate start-up. The fast-exit switch and the
    // art group registration below check them for null before use.
    zel::aip::ensureSuites({
        {kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, &sAIPluginGroup},
        {kAIPreferenceSuite, kAIPreferenceSuiteVersion, &sAIPreference},
    });
    switchOffFastExit();
    // This early return answers 0 without the remaining steps or the client's callback. startingUp
    // stays set and startedUp is never set.
    if (!zel::aip::globalsExist()) {
        plugin->log("zel_core plugin globals appear to be missing\n");
        return 0;
    }
    // The &= keeps the flag false once any step has failed, while every later step still runs.
    stepsDone &= phaseStep(*plugin, "Subscribing to framework notifiers failed\n", [&] { registerFrameworkNotifiers(); });
    plugin->log("Building cached platform font list\n");
    stepsDone &= phaseStep(*plugin, "Building cached platform font list failed\n", [&] { plugin->fontListChanged(); });
    plugin->log("Registering generic plugin custom art group\n");
    stepsDone &= phaseStep(*plugin, "Registering generic plugin custom art group failed\n", [&] { registerCustomArtGroup(); });
    plugin->log("Passing startup event to client of zel_core plugin\n");
    // The client's callback is not wrapped in phaseStep, so an exception from it leaves start-up
    // here, with startingUp still set. The entry point then swallows it.
    runCallback(plugin->startupCallback);
    plugin->startingUp = false;
    plugin->startedUp = true;
    plugin->log("Ending zel_core plugin startup\n");
    // With every step done, an intermediate code of 1002 is answered as 1020. With any step
    // failed, the answer is 1000 whatever the intermediate code was.
    return stepsDone ? mapStartupCode(result) : kStartupFailed;
}

std::uint32_t Plugin::postStartup() {
    __IntPluginSubclass* plugin = layer();
    if (plugin == nullptr) return 0;
    plugin->log("Beginning zel_core plugin post-startup\n");
    plugin->postStartingUp = true;
    plugin->log("Passing post-startup event to intermediate plugin\n");
    // Neither this call nor the client's callback is wrapped in phaseStep, so an exception from
    // either ends post-startup before the flags change. The answer is always 0.
    plugin->postStartup();
    plugin->log("Passing post-startup event to client of zel_core plugin\n");
    runCallback(plugin->postStartupCallback);
    plugin->postStartingUp = false;
    plugin->postStartedUp = true;
    plugin->log("Ending zel_core plugin post-startup\n");
    return 0;
}

std::uint32_t Plugin::preShutdown() {
    __IntPluginSubclass* plugin = layer();
    if (plugin == nullptr) return 0;
    plugin->log("Beginning zel_core plugin pre-shutdown\n");
    plugin->preShuttingDown = true;
    plugin->log("Passing pre-shutdown event to client of zel_core plugin\n");
    // The client is told first, while the dialogs still exist. The dialogs are then destroyed but
    // not deleted; the layer's destructor deletes them.
    phaseStep(*plugin, "Client pre-shutdown failed\n", [&] { runCallback(plugin->preShutdownCallback); });
    if (plugin->aboutDialog != nullptr) {
        plugin->log("Cleaning up \"about\" dialog\n");
        phaseStep(*plugin, "Cleaning up \"about\" dialog failed\n", [&] { plugin->aboutDialog->destroy(); });
    }
    if (plugin->preferencesDialog != nullptr) {
        plugin->log("Cleaning up prefs dialog\n");
        phaseStep(*plugin, "Cleaning up prefs dialog failed\n", [&] { plugin->preferencesDialog->destroy(); });
    }
    plugin->log("Passing pre-shutdown event to intermediate plugin\n");
    phaseStep(*plugin, "Intermediate plugin pre-shutdown failed\n", [&] { plugin->preShutdown(); });
    plugin->preShuttingDown = false;
    plugin->preShutDown = true;
    plugin->log("Ending zel_core plugin pre-shutdown\n");
    return 0;
}

std::uint32_t Plugin::shutdown() {
    __IntPluginSubclass* plugin = layer();
    if (plugin == nullptr) return 0;
    plugin->log("Beginning zel_core plugin shutdown\n");
    plugin->shuttingDown = true;
    plugin->log("Passing shutdown event to client of zel_core plugin\n");
    // The order is client callback, menu items, dispatcher, then intermediate layer, each step
    // guarded so a failure does not stop the rest.
    phaseStep(*plugin, "Client shutdown failed\n", [&] { runCallback(plugin->shutdownCallback); });
    if (plugin->aboutMenuItem != nullptr) {
        plugin->log("Cleaning up \"about\" menu item\n");
        phaseStep(*plugin, "Cleaning up \"about\" menu item failed\n", [&] { plugin->aboutMenuItem->destroy(); });
    }
    if (plugin->preferencesMenuItem != nullptr) {
        plugin->log("Cleaning up prefs menu item\n");
        phaseStep(*plugin, "Cleaning up prefs menu item failed\n", [&] { plugin->preferencesMenuItem->destroy(); });
    }
    // The dispatcher goes before the lower layers: it withdraws its notifiers and timers
    // from the event registry, which the host layer deletes.
    plugin->log("Cleaning up event dispatcher\n");
    phaseStep(*plugin, "Cleaning up event dispatcher failed\n", [&] { deleteDispatcher(); });
    plugin->log("Passing shutdown event to intermediate plugin\n");
    std::uint32_t result = 0;
    phaseStep(*plugin, "Intermediate plugin shutdown failed\n", [&] { result = plugin->shutdown(); });
    plugin->shuttingDown = false;
    plugin->shutDown = true;
    plugin->log("Ending zel_core plugin shutdown\n");
    // Only the base plug-in's unlock-refused code passes through. Any other intermediate code,
    // such as 5, becomes 0. The entry point discards the answer either way.
    return result == zel::aip::BasePlugin::kUnlockRefused ? result : 0;
}

}  // namespace zel::core

// The innermost work of the four lifecycle phases.
#include <sdk/ai_notifier.h>

#include "aip/BasePlugin.h"
#include "aip/Illustrator.h"
#include "aip/Localizer.h"
#include "aip/PhaseFlags.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "core/utils/Callback.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/http/HttpWorkers.h"
#include "zel_plat/Sources/http/InternetGET.h"
#include "zel_plat/Sources/http/InternetPOST.h"

namespace zel::aip {

namespace {

using Handler = void (BasePlugin::*)();

// Ties a host message, named by its caller and selector strings, to a member handler of this
// class.
struct MessageBinding {
    const char* caller;
    const char* selector;
    Handler handler;
};

// Both the menu's go message and the interface's About message reach menuGo.
const MessageBinding kRequiredMessages[] = {
    {"AI Menu", "AI Go", &BasePlugin::menuGo},
    {"SP Interface", "About", &BasePlugin::menuGo},
    {"AI Menu", "AI Update", &BasePlugin::menuUpdate},
};

// One binding per tool handler; each selector reaches the handler of the same action, and all ten
// go to the tool handlers.
const MessageBinding kToolMessages[] = {
    {"AI Tool", "AI Edit Options", &BasePlugin::toolEditOptions},
    {"AI Tool", "AI Track Cursor", &BasePlugin::toolTrackCursor},
    {"AI Tool", "AI Mouse Down", &BasePlugin::toolMouseDown},
    {"AI Tool", "AI Mouse Drag", &BasePlugin::toolMouseDrag},
    {"AI Tool", "AI Mouse Up", &BasePlugin::toolMouseUp},
    {"AI Tool", "AI Select", &BasePlugin::toolSelect},
    {"AI Tool", "AI Deselect", &BasePlugin::toolDeselect},
    {"AI Tool", "AI Reselect", &BasePlugin::toolReselect},
    {"AI Tool", "AI Increase Diameter", &BasePlugin::toolIncreaseDiameter},
    {"AI Tool", "AI Decrease Diameter", &BasePlugin::toolDecreaseDiameter},
};

// The bindings call through the virtual table, so the most derived handler runs.
void bind(EventRegistry& registry, BasePlugin* plugin, const MessageBinding& binding) {
    // Each binding gets its own callback object, which holds the plug-in pointer and the member
    // pointer.
    registry.setMessageCallback(binding.caller, binding.selector,
                                new utils::__Callback<BasePlugin>(plugin, binding.handler));
}

// A subscription without callback only makes the host deliver the notification; the
// dispatcher routes it.
void subscribe(EventRegistry& registry, const std::string& prefix, const std::string& suffix,
               const char* notifierType) {
    // The notifier's name is the prefix joined to the plug-in's suffix, so each plug-in name gets
    // its own notifier names.
    registry.adoptNotifier(new Notifier(prefix + suffix, notifierType, nullptr));
}

}  // namespace

// The steps run in order: lock, then the name, then the subscriptions. A failure returns that
// step's code before any later step runs, and a lock already taken stays held.
std::uint32_t BasePlugin::startup() {
    PhaseFlags phase(startingUp_, startedUp_);
    log("Beginning base plugin startup\n");
    log("Locking plugin (to prevent unloading)\n");
    if (!lock()) {
        log("Locking plugin failed\n");
        return kLockRefused;
    }
    log("Plugin locked\n");
    // An empty name skips the name step, so the host is not asked and the step cannot fail.
    if (!name_.empty()) {
        log("Setting plugin name\n");
        if (!passNameToHost()) {
            log("Setting plugin name failed\n");
            return kNameRefused;
        }
    }
    // Subscriptions come last and only after the lock and name have succeeded; a missing registry
    // skips them silently.
    subscribeToHost();
    log("Ending base plugin startup\n");
    return 0;
}

void BasePlugin::subscribeToHost() {
    EventRegistry* made = eventRegistry();
    if (made == nullptr) return;  // none after shutdown
    EventRegistry& registry = *made;
    log("Subscribing to post-startup and pre-shutdown notifiers\n");
    // Spaces become underscores: a plug-in named "Path Tool" subscribes as
    // "ZELAppStartedNotifierPath_Tool", "ZELAppShutdownNotifierPath_Tool" and so on.
    const std::string suffix = utils::replaceAll(name_, " ", "_");
    subscribe(registry, "ZELAppStartedNotifier", suffix, kAIApplicationStartedNotifier);
    subscribe(registry, "ZELAppShutdownNotifier", suffix, kAIApplicationShutdownNotifier);
    log("Subscribing to required messages\n");
    for (const MessageBinding& binding : kRequiredMessages) bind(registry, this, binding);
    log("Subscribing to tool messages\n");
    for (const MessageBinding& binding : kToolMessages) bind(registry, this, binding);
    log("Subscribing to document and layer changed notifiers\n");
    // The document and layer notifiers are subscribed after the message bindings, again under the
    // plug-in's suffix.
    subscribe(registry, "ZELDocChangedNotifier", suffix, "AI Document Changed Notifier");
    subscribe(registry, "ZELCurrentLayerNotifier", suffix, "AI Current Layer Notifier");
}

// This layer has nothing to do here but mark the phase and log its two lines.
std::uint32_t BasePlugin::postStartup() {
    PhaseFlags phase(postStartingUp_, postStartedUp_);
    log("Beginning base plugin post-startup\n");
    log("Ending base plugin post-startup\n");
    return 0;
}

std::uint32_t BasePlugin::preShutdown() {
    PhaseFlags phase(preShuttingDown_, preShutDown_);
    log("Beginning base plugin pre-shutdown\n");
    log("Stopping all pending HTTP GET callbacks\n");
    // Both request kinds are marked at pre-shutdown, before shutdown waits on their workers.
    zel::plat::InternetGET::markShutdown();
    log("Stopping all pending HTTP POST callbacks\n");
    zel::plat::InternetPOST::markShutdown();
    log("Ending base plugin pre-shutdown\n");
    return 0;
}

std::uint32_t BasePlugin::shutdown() {
    // The order matters: workers stop first, then the globals' maps are emptied, the singletons
    // and the registry are deleted, the plug-in is unlocked, and the suites are released last.
    PhaseFlags phase(shuttingDown_, shutDown_);
    log("Beginning base plugin shutdown\n");
    // The requests were told at pre-shutdown to give up; their workers run this module's
    // code, so they end before the module may be unloaded. The wait is not one of the log's
    // lines: readers compare the log line by line.
    zel::plat::stopHttpWorkers();
    // When the globals no longer exist this step is skipped.
    if (PluginGlobals* globals = PluginGlobals::existing()) {
        // No implementation menu items or tools are made in this system: the maps only
        // need emptying.
        log("Cleaning up menu items\n");
        globals->menuItems.clear();
        log("Cleaning up tools\n");
        globals->tools.clear();
    }
    log("Cleaning up localizer and Illustrator singletons\n");
    // The localizer goes before the application object, and both go before the event registry.
    Localizer::destroy();
    Illustrator::destroy();
    log("Cleaning up event dispatcher\n");
    delete eventRegistry_;
    eventRegistry_ = nullptr;
    log("Unlocking the plugin (to allow unloading)\n");
    // A refused unlock ends the phase here, so Suite::releaseAll is not reached and the suites
    // stay held.
    if (!unlock()) {
        log("Unlocking plugin failed\n");
        return kUnlockRefused;
    }
    log("Plugin unlocked\n");
    log("Cleaning up all suites\n");
    // Last, because the unlock above still calls through a suite pointer.
    Suite::releaseAll();
    log("Ending base plugin shutdown\n");
    return 0;
}

}  // namespace zel::aip

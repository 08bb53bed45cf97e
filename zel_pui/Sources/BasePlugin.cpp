/*
 * Adds UI work to the base plug-in's lifecycle. The constructor creates the UI globals record and
 * hangs it on the core record; startup subscribes a notifier that runs uiBrightnessChanged;
 * pre-shutdown closes and deletes borderless panels and frees the key monitors; shutdown deletes
 * panels before the base layer shuts down; the destructor empties the remaining window lists and
 * deletes the record. Each phase returns the base layer's nonzero result unchanged and then skips
 * its own UI steps.
 */
#include "zel_pui/Sources/BasePlugin.h"

#include <windows.h>

#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "core/utils/Callback.h"
#include "core/utils/Strings.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/FloatingDialog.h"
#include "zel_pui/Sources/ui/KeyMonitors.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace zel::pui {

namespace {

// Returned by instance(); set by the first plug-in constructed or by setInstance, and reset only
// by the destructor of the plug-in it holds.
BasePlugin* theInstance = nullptr;

// The host's notifier type that startup subscribes to, under a notifier name of this plug-in's
// own.
constexpr const char* kBrightnessNotifier = "AI UI Brightness Changed Notifier";

// Deletes the first listed window until none is left; each leaves the list itself.
template <class Listed>
void deleteListed(utils::List<Listed*>& listed) {
    while (!listed.isEmpty()) {
        // Taken off the list before deletion, so the loop moves on whether or not the deleted
        // window's destructor finds itself still listed.
        Listed* first = listed.front();
        listed.popFront();
        delete first;
    }
}

void deleteBorderlessPanels(PluginGlobals& globals) { deleteListed(globals.borderlessPanels); }

}  // namespace

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name) : zel::aip::BasePlugin(pluginRef, name) {
    if (theInstance == nullptr) theInstance = this;
    // Without the core globals no UI record is made, uiGlobals() stays null, and every clean-up
    // step guarded by it is skipped.
    if (zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing()) root->uiRecord = new PluginGlobals;
}

BasePlugin::~BasePlugin() {
    log("Beginning UI plugin destruction\n");
    if (PluginGlobals* globals = uiGlobals()) {
        log("Cleaning up remaining control bars\n");
        globals->controlBars.clear();
        // The lists do not own their windows, so modal dialogs still listed are only forgotten
        // here; hence the warning to both the log and the debugger output.
        if (!globals->modalDialogs.isEmpty()) {
            const std::string warning = "WARNING: " + name() +
                                        " - Not all ModalDialog instances have been destructed; "
                                        "this can cause crashing on quit under certain circumstances!";
            log(warning + "\n");
            OutputDebugStringA((warning + "\n").c_str());
        }
        log("Cleaning up remaining modal dialogs\n");
        globals->modalDialogs.clear();
        log("Cleaning up remaining borderless panels\n");
        // Unlike the other kinds, which are only dropped from their lists, borderless panels are
        // deleted.
        deleteBorderlessPanels(*globals);
        log("Cleaning up remaining panels\n");
        globals->panels.clear();
        log("Cleaning up globals\n");
        // From here on the framework's globals no longer exist; the core block stays behind.
        delete globals;
        // Reset after the delete so later calls to uiGlobals() return null instead of the freed
        // record.
        zel::aip::PluginGlobals::existing()->uiRecord = nullptr;
    }
    log("Setting UI plugin instance to NULL\n");
    // A plug-in that is not the registered instance leaves the registration alone.
    if (theInstance == this) theInstance = nullptr;
    log("Ending UI plugin destruction\n");
}

BasePlugin* BasePlugin::instance() { return theInstance; }

void BasePlugin::setInstance(BasePlugin* plugin) { theInstance = plugin; }

std::uint32_t BasePlugin::startup() {
    log("Beginning UI plugin startup\n");
    log("Passing startup event to base plugin\n");
    if (const std::uint32_t result = zel::aip::BasePlugin::startup(); result != 0) {
        log("Base plugin startup failed\n");
        return result;
    }
    log("Subscribing to UI brightness change notifier\n");
    // Spaces in the name become underscores: a plug-in named "My Tool" gets
    // "ZELUIThemeChangedNotifierMy_Tool".
    const std::string notifierName = "ZELUIThemeChangedNotifier" + utils::replaceAll(name(), " ", "_");
    zel::aip::EventRegistry* registry = eventRegistry();
    if (registry == nullptr) return 0;  // none after shutdown
    // A start-up run again replaces its own notifier, which is this layer's to delete.
    if (registry->notifierNamed(notifierName) != nullptr) delete registry->removeNotifierForType(kBrightnessNotifier);
    // The registry takes the notifier, whose callback is bound to this object.
    registry->adoptNotifier(new zel::aip::Notifier(notifierName, kBrightnessNotifier,
                                                new utils::__Callback<BasePlugin>(this, &BasePlugin::uiBrightnessChanged)));
    return 0;
}

std::uint32_t BasePlugin::postStartup() {
    log("Beginning UI plugin post-startup\n");
    log("Passing post-startup event to base plugin\n");
    if (const std::uint32_t result = zel::aip::BasePlugin::postStartup(); result != 0) {
        log("Base plugin post-startup failed\n");
        return result;
    }
    log("Ending UI plugin post-startup\n");
    return 0;
}

std::uint32_t BasePlugin::preShutdown() {
    log("Beginning UI plugin pre-shutdown\n");
    log("Passing pre-shutdown event to base plugin\n");
    if (const std::uint32_t result = zel::aip::BasePlugin::preShutdown(); result != 0) {
        log("Base plugin pre-shutdown failed\n");
        return result;
    }
    log("Hiding all borderless panels\n");
    // Closed first, then those still listed are deleted.
    BorderlessPanel::closeAll();
    if (PluginGlobals* globals = uiGlobals()) {
        log("Cleaning up borderless panels\n");
        deleteBorderlessPanels(*globals);
    }
    log("Cleaning up key monitors\n");
    // Afterwards keyMonitors() returns null.
    releaseKeyMonitors();
    log("Ending UI plugin pre-shutdown\n");
    return 0;
}

std::uint32_t BasePlugin::shutdown() {
    log("Beginning UI plugin shutdown\n");
    // Their host panels and flyout menus go back while the base layer still holds the
    // panel suites.
    if (PluginGlobals* globals = uiGlobals()) deleteListed(globals->panels);
    log("Passing shutdown event to base plugin\n");
    if (const std::uint32_t result = zel::aip::BasePlugin::shutdown(); result != 0) {
        log("Base plugin shutdown failed\n");
        return result;
    }
    log("Cleaning up Windows tooltip\n");
    // Reached only when the base shutdown succeeded; a failure returns before the tooltip is
    // destroyed.
    WinMfcTooltip::destroyShared();
    log("Ending UI plugin shutdown\n");
    return 0;
}

void BasePlugin::uiBrightnessChanged() {
    log("Adjusting brightness of all control bars\n");
    // Each kind of window is refreshed through its own list or static refresh, control bars first.
    refreshAllControlBars();
    log("Adjusting brightness of all modal dialogs\n");
    ModalDialog::refreshAll();
    log("Adjusting brightness of all floating dialogs\n");
    FloatingDialog::refreshAll();
    log("Adjusting brightness of all panels\n");
    Panel::refreshAll();
    log("Adjusting brightness of all borderless panels\n");
    BorderlessPanel::refreshAll();
}

void BasePlugin::toolSelect() {
    // Pop-up panels close before the base layer handles the tool change.
    BorderlessPanel::closeAll();
    zel::aip::BasePlugin::toolSelect();
}

void BasePlugin::toolDeselect() {
    BorderlessPanel::closeAll();
    zel::aip::BasePlugin::toolDeselect();
}

}  // namespace zel::pui

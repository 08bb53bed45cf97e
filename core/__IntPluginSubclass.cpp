/*
 * Implements the intermediate plug-in layer between the public Plugin object and the UI base
 * plugin. Each lifecycle phase logs and forwards to the base class. Menu, brightness and tool
 * events call the base handler and then, or around it, the client's stored callbacks. The layer
 * owns clones of client callbacks, copies of dialogs and menu items, and one Tool object, and
 * frees them all in its destructor. A process-wide core block is made on first construction,
 * attached to the host's UI record, and kept across later layers until the module unloads or a
 * test resets it.
 */
#include "core/detail/__IntPluginSubclass.h"

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "aip/events/EventRegistry.h"
#include "core/menus/MenuItem.h"
#include "core/detail/ProcessState.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/Bridge.h"
#include "core/events/Tool.h"
#include "core/events/detail/__IntToolSubclass.h"
#include "core/ui/ModalDialog.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::core {

namespace {

// The core block outlives the layers: once made it serves the rest of the process and
// is only freed when the module goes, with the font descriptions it owns.
struct CoreBlockHolder {
    PluginGlobals* block = nullptr;
    ~CoreBlockHolder() { release(); }
    // Each font description is deleted before the block that maps them. Nulling the block makes a
    // later release, such as the destructor's after a test reset, return at once.
    void release() {
        if (block == nullptr) return;
        for (auto& [name, font] : block->platformFonts) delete font;
        delete block;
        block = nullptr;
    }
} coreBlock;

// Holds the four log lines a phase writes: on entry, before the UI call, and on failure or
// success.
struct PhaseTexts {
    const char* begin;
    const char* pass;
    const char* failed;
    const char* end;
};

const PhaseTexts kStartupTexts = {"Beginning intermediate plugin startup\n", "Passing startup event to UI plugin\n",
                                  "UI plugin startup failed\n", "Ending intermediate plugin startup\n"};
const PhaseTexts kPostStartupTexts = {
    "Beginning intermediate plugin post-startup\n", "Passing post-startup event to UI plugin\n",
    "UI plugin post-startup failed\n", "Ending intermediate plugin post-startup\n"};
const PhaseTexts kPreShutdownTexts = {
    "Beginning intermediate plugin pre-shutdown\n", "Passing pre-shutdown event to UI plugin\n",
    "UI plugin pre-shutdown failed\n", "Ending intermediate plugin pre-shutdown\n"};
const PhaseTexts kShutdownTexts = {"Beginning intermediate plugin shutdown\n", "Passing shutdown event to UI plugin\n",
                                   "UI plugin shutdown failed\n", "Ending intermediate plugin shutdown\n"};

// Logs entry, calls the UI phase and logs failed for any nonzero code, else the end line. For
// example, a UI start-up answering 1003 logs failed and returns 1003, which Plugin::startup
// reports as 1030.
template <class UiPhase>
std::uint32_t passDown(const zel::aip::BasePlugin& plugin, const PhaseTexts& texts, UiPhase uiPhase) {
    plugin.log(texts.begin);
    plugin.log(texts.pass);
    const std::uint32_t result = uiPhase();
    plugin.log(result != 0 ? texts.failed : texts.end);
    return result;
}

template <class T>
void deleteOwned(T*& owned) {
    delete owned;
    owned = nullptr;
}

}  // namespace

void runCallback(Callback* callback) {
    if (callback != nullptr) callback->execute();
}

// The old callback is deleted and nulled before cloning, so if the clone throws the slot is left
// empty.
void storeCallback(Callback*& slot, const Callback& callback) {
    deleteOwned(slot);
    slot = cloneCallback(callback);
}

__IntPluginSubclass::__IntPluginSubclass(SPPluginRef pluginRef, const std::string& name)
    : zel::pui::BasePlugin(pluginRef, name) {
    // Registers this object with both base layers. instance() below recovers it from the UI one by
    // a dynamic cast.
    zel::pui::BasePlugin::setInstance(this);
    zel::aip::BasePlugin::setInstance(this);
    zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing();
    // The block is attached only when the host's globals and UI record exist. Otherwise it is
    // neither made nor attached, and an earlier block stays as it was.
    if (root != nullptr && root->uiRecord != nullptr) {
        // A later layer reuses the block an earlier one made, so every layer points the UI record
        // at the same block.
        if (coreBlock.block == nullptr) coreBlock.block = new PluginGlobals;
        root->uiRecord->core = coreBlock.block;
    }
    // Starts as an empty Tool. Select and deselect overwrite it in place.
    currentTool = new Tool();
    connectToHost();
}

__IntPluginSubclass::~__IntPluginSubclass() {
    log("Cleaning up all intermediate plugin registered callbacks\n");
    deleteOwned(startupCallback);
    deleteOwned(postStartupCallback);
    deleteOwned(shutdownCallback);
    deleteOwned(uiBrightnessCallback);
    deleteOwned(aboutDialog);
    deleteOwned(preferencesDialog);
    deleteOwned(aboutMenuItem);
    deleteOwned(preferencesMenuItem);
    deleteOwned(preShutdownCallback);
    deleteOwned(menuGoCallback);
    deleteOwned(menuUpdateCallback);
    // Iterating by reference lets deleteOwned null each tool slot in the array itself.
    for (Callback*& callback : toolCallbacks) deleteOwned(callback);
    deleteOwned(currentTool);
}

__IntPluginSubclass* __IntPluginSubclass::instance() {
    // Answers null when the UI layer's instance is not of this type or is unset.
    return dynamic_cast<__IntPluginSubclass*>(zel::pui::BasePlugin::instance());
}

std::uint32_t __IntPluginSubclass::startup() {
    return passDown(*this, kStartupTexts, [this] { return zel::pui::BasePlugin::startup(); });
}

std::uint32_t __IntPluginSubclass::postStartup() {
    return passDown(*this, kPostStartupTexts, [this] { return zel::pui::BasePlugin::postStartup(); });
}

std::uint32_t __IntPluginSubclass::preShutdown() {
    return passDown(*this, kPreShutdownTexts, [this] { return zel::pui::BasePlugin::preShutdown(); });
}

std::uint32_t __IntPluginSubclass::shutdown() {
    return passDown(*this, kShutdownTexts, [this] { return zel::pui::BasePlugin::shutdown(); });
}

void __IntPluginSubclass::menuGo() {
    // The base handler runs before the client's callback.
    zel::pui::BasePlugin::menuGo();
    runCallback(menuGoCallback);
}

void __IntPluginSubclass::menuUpdate() {
    zel::pui::BasePlugin::menuUpdate();
    runCallback(menuUpdateCallback);
}

void __IntPluginSubclass::uiBrightnessChanged() {
    zel::pui::BasePlugin::uiBrightnessChanged();
    runCallback(uiBrightnessCallback);
}

template <class LowerHandling>
void __IntPluginSubclass::runAround(ToolEvent event, LowerHandling lower) {
    runCallback(toolCallback(event, false));
    lower();
    runCallback(toolCallback(event, true));
}

void __IntPluginSubclass::runCurrentToolCallback(ToolEvent event) {
    if (currentTool != nullptr && currentTool->impl() != nullptr) currentTool->impl()->runCallback(event);
}

void __IntPluginSubclass::toolSelect() {
    runAround(ToolEvent::Select, [this] {
        zel::pui::BasePlugin::toolSelect();
        // Only the framework's own tools have a record a public tool can share.
        auto* selected = dynamic_cast<__IntToolSubclass*>(zel::aip::BasePlugin::currentTool());
        // When the tool is not one of the framework's own, the public Tool and its per-tool
        // callback are skipped. The after callback still runs.
        if (selected == nullptr || currentTool == nullptr) return;
        *currentTool = wrapTool(selected->handle());
        runCurrentToolCallback(ToolEvent::Select);
    });
}

void __IntPluginSubclass::toolDeselect() {
    runAround(ToolEvent::Deselect, [this] {
        zel::pui::BasePlugin::toolDeselect();
        runCurrentToolCallback(ToolEvent::Deselect);
        // The tool's own deselect callback runs while currentTool still describes it, and only
        // then is it cleared to an empty Tool.
        if (currentTool != nullptr) *currentTool = Tool();
    });
}

void __IntPluginSubclass::toolReselect() {
    // Reselect does not call the base handler. Only the per-tool callback runs between the
    // client's two callbacks.
    runAround(ToolEvent::Reselect, [this] { runCurrentToolCallback(ToolEvent::Reselect); });
}

void __IntPluginSubclass::toolMouseUp() {
    runAround(ToolEvent::MouseUp, [this] { zel::pui::BasePlugin::toolMouseUp(); });
}

void __IntPluginSubclass::toolMouseDown() {
    if (zel::aip::EventRegistry* registry = eventRegistry()) {
        // Records where the press began so a drag can be measured from it. Without a registry the
        // previous point stays.
        mouseDownPoint = zel::aip::ArtboardPoint(registry->toolData().cursor);
    }
    runAround(ToolEvent::MouseDown, [this] { zel::pui::BasePlugin::toolMouseDown(); });
}

void __IntPluginSubclass::toolMouseDrag() {
    zel::aip::EventRegistry* registry = eventRegistry();
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    zel::aip::CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    const zel::aip::DocumentView* view = document != nullptr ? document->currentView() : nullptr;
    if (registry == nullptr || view == nullptr) return;
    // Two screen units at the view's zoom: a hand's tremor is not a drag.
    const double tolerance = 2.0 / view->zoom();
    if (mouseDownPoint.equalWithin(zel::aip::ArtboardPoint(registry->toolData().cursor), tolerance)) return;
    runAround(ToolEvent::MouseDrag, [this] { zel::pui::BasePlugin::toolMouseDrag(); });
}

void __IntPluginSubclass::toolTrackCursor() {
    runAround(ToolEvent::TrackCursor, [this] { zel::pui::BasePlugin::toolTrackCursor(); });
}

void __IntPluginSubclass::toolIncreaseDiameter() {
    runAround(ToolEvent::IncreaseDiameter, [this] { zel::pui::BasePlugin::toolIncreaseDiameter(); });
}

void __IntPluginSubclass::toolDecreaseDiameter() {
    runAround(ToolEvent::DecreaseDiameter, [this] { zel::pui::BasePlugin::toolDecreaseDiameter(); });
}

void __IntPluginSubclass::toolEditOptions() {
    runAround(ToolEvent::EditOptions, [this] { zel::pui::BasePlugin::toolEditOptions(); });
}

}  // namespace zel::core

namespace zel::core::testing {

// Frees the block and its fonts. The next layer constructed makes a fresh block.
void resetCoreBlock() { coreBlock.release(); }

}  // namespace zel::core::testing

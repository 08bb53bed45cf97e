// The intermediate plug-in layer: the one layer object actually created. It makes the
// core globals block, keeps everything the client hands the plug-in object (callbacks,
// dialogs, menu items), runs the client's menu, brightness and tool callbacks around
// the lower layers' handling, and keeps the document window map and the platform font
// list up to date from the host's notifications.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "aip/geo/ArtboardPoint.h"
#include "core/Callback.h"
#include "core/events/detail/ToolEvent.h"
#include "zel_pui/Sources/BasePlugin.h"

namespace zel::aip { class CurrentDocument; }
namespace zel::core { struct PluginGlobals; }

namespace zel::core {

class ModalDialog;
class MenuItem;
class Plugin;
class Tool;

class __IntPluginSubclass : public zel::pui::BasePlugin {
public:
    __IntPluginSubclass(SPPluginRef pluginRef, const std::string& name);
    ~__IntPluginSubclass() override;

    static __IntPluginSubclass* instance();

    // Pass the phase to the UI layer between two log lines; the flags and the client's
    // callbacks are the plug-in object's part of the phase.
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

    void menuGo() override;
    void menuUpdate() override;
    void toolSelect() override;
    void toolDeselect() override;
    void toolReselect() override;
    void toolMouseUp() override;
    void toolMouseDown() override;
    void toolMouseDrag() override;
    void toolTrackCursor() override;
    void toolIncreaseDiameter() override;
    void toolDecreaseDiameter() override;
    void toolEditOptions() override;
    void uiBrightnessChanged() override;

    // The host's font list changed: rebuilds the platform font list.
    void fontListChanged();
    // A document was opened: remembers the one new document window, when there is one.
    void documentOpened();
    // A document is about to close: forgets its window and the cached current document.
    void documentClosed();
    // Collects the visible "OWL.Document" windows under a window, children first.
    static BOOL CALLBACK findDocumentWindowProc(HWND window, LPARAM collector);
    // The first steps of both document handlers: the core globals and the current
    // document; null, with the failure logged, when either is missing.
    zel::aip::CurrentDocument* currentDocumentForHandler(zel::core::PluginGlobals*& globals) const;

    // The slot of a tool event's before- or after-callback.
    Callback*& toolCallback(ToolEvent event, bool after) {
        return toolCallbacks[2 * static_cast<int>(event) + (after ? 1 : 0)];
    }

    // What the client handed over, owned; null until set.
    Callback* startupCallback = nullptr;
    Callback* postStartupCallback = nullptr;
    Callback* shutdownCallback = nullptr;
    Callback* uiBrightnessCallback = nullptr;
    ModalDialog* aboutDialog = nullptr;
    ModalDialog* preferencesDialog = nullptr;
    MenuItem* aboutMenuItem = nullptr;
    MenuItem* preferencesMenuItem = nullptr;
    Callback* preShutdownCallback = nullptr;
    Callback* menuGoCallback = nullptr;
    Callback* menuUpdateCallback = nullptr;
    Callback* toolCallbacks[2 * kToolEventCount] = {};
    // The tool the host selected last; an empty tool when none is.
    Tool* currentTool = nullptr;

private:
    friend class Plugin;

    // The before-callback, the lower layers' handling, the after-callback.
    template <class LowerHandling>
    void runAround(ToolEvent event, LowerHandling lower);
    // The current tool's own callback of the event, when it is one of the framework's tools.
    void runCurrentToolCallback(ToolEvent event);

    bool startingUp = false;
    bool startedUp = false;
    bool postStartingUp = false;
    bool postStartedUp = false;
    bool shuttingDown = false;
    bool shutDown = false;
    bool preShuttingDown = false;
    bool preShutDown = false;
    // Where the last mouse-down happened: drags that stay near it are not passed on.
    zel::aip::ArtboardPoint mouseDownPoint;
};

// Runs a stored callback when there is one.
void runCallback(Callback* callback);
// Replaces a stored callback by a clone of the given one.
void storeCallback(Callback*& slot, const Callback& callback);

}  // namespace zel::core

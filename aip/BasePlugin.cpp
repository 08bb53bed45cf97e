/*
 * Builds the host-layer plug-in object, connects it to the host's suites, and tears it down. The
 * constructor records the first object as the shared instance, sets up the globals, the localizer,
 * the timer window and the platform hooks, then enters the alert captions. connectToHost, called
 * later by the top layer, fills the suite pointers and then creates the application object. The
 * event registry is made on demand, and the destructor deletes whatever registry the shutdown
 * phase left behind.
 */
#include "aip/BasePlugin.h"

#include <sdk/ai_cursor_snap.h>
#include <sdk/ai_data_filter.h>
#include <sdk/ai_document_view.h>
#include <sdk/ai_file_path.h>
#include <sdk/ai_folders.h>
#include <sdk/ai_menu.h>
#include <sdk/ai_plugin.h>
#include <sdk/ai_undo.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/ai_user.h>
#include <sdk/sp_blocks.h>
#include <sdk/sp_plugins.h>
#include <sdk/sp_suites.h>

#include "aip/AlertCaptions.h"
#include "aip/Illustrator.h"
#include "aip/Localizer.h"
#include "aip/PluginGlobals.h"
#include "aip/events/ScheduledCallbacks.h"
#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "aip/events/EventRegistry.h"
#include "aip/os/OperatingSystem.h"
#include "zel_plat/Sources/http/InternetAgent.h"
#include "zel_plat/Sources/http/MainThreadHandOff.h"

namespace zel::aip {

namespace {
// Set by the first constructor or by setInstance; the destructor clears it only while it still
// points at the object being destroyed.
BasePlugin* theInstance = nullptr;

// How the platform layer's HTTP workers reach the main thread: the hidden timer window.
constexpr plat::MainThreadHooks kMainThreadHooks{&findMainThreadId, &scheduleCallback, &cancelScheduledCallback};
}  // namespace

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name) : pluginRef_(pluginRef), name_(name) {
    // Later objects leave the instance as it is; only setInstance replaces it.
    if (theInstance == nullptr) theInstance = this;
    // Its result is discarded: the call is made only for what it sets up.
    PluginGlobals::instance();
    Localizer::create();
    createTimerWindow();
    plat::installMainThreadHooks(&kMainThreadHooks);
    plat::installWindowsVersionCode(&windowsVersionCode);
    // Localizer::create runs first, so the captions have a localizer to go into.
    addAlertCaptions(*currentLocalizer());
}

BasePlugin::~BasePlugin() {
    log("Cleaning up globals\n");
    // Left over when the object goes without its shutdown phase.
    delete eventRegistry_;
    eventRegistry_ = nullptr;
    PluginGlobals::destroy();
    log("Setting base plugin instance to NULL\n");
    if (theInstance == this) theInstance = nullptr;
    // Only the map is deleted; the streams it points to are not owned here.
    delete debugStreams_;
}

BasePlugin* BasePlugin::instance() { return theInstance; }

void BasePlugin::setInstance(BasePlugin* plugin) { theInstance = plugin; }

void BasePlugin::connectToHost() {
    // Each entry names a suite, its version and the global pointer to fill; the other layers test
    // these pointers for null before calling through them.
    ensureSuites({
        {kSPAccessSuite, kSPAccessSuiteVersion, &sSPAccess},
        {kSPBlocksSuite, kSPBlocksSuiteVersion, &sSPBlocks},
        {kSPPluginsSuite, kSPPluginsSuiteVersion, &sSPPlugins},
        {kSPSuitesSuite, kSPSuitesSuiteVersion, &sSPSuites},
        {kAICursorSnapSuite, kAICursorSnapSuiteVersion, &sAICursorSnap},
        {kAIDataFilterSuite, kAIDataFilterSuiteVersion, &sAIDataFilter},
        {kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &sAIDocumentView},
        {kAIFoldersSuite, kAIFoldersSuiteVersion, &sAIFolders},
        {kAIMenuSuite, kAIMenuSuiteVersion, &sAIMenu},
        {kAIPluginSuite, kAIPluginSuiteVersion, &sAIPlugin},
        {kAIUndoSuite, kAIUndoSuiteVersion, &sAIUndo},
        {kAIUserSuite, kAIUserSuiteVersion, &sAIUser},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
        {kAIFilePathSuite, kAIFilePathSuiteVersion, &sAIFilePath},
    });
    // Created only after the suite pointers are filled, so the application object and the scale
    // read below come after them.
    Illustrator::create();
    // Read once here so that later readers find the scale cached.
    Illustrator::instance()->appScaleFactor();
}

EventRegistry* BasePlugin::eventRegistry() {
    // None is made again once the shutdown phase has deleted it.
    if (eventRegistry_ == nullptr && !shuttingDown_ && !shutDown_) eventRegistry_ = new EventRegistry;
    // Null once shutdown has begun, so every caller checks the result.
    return eventRegistry_;
}

void BasePlugin::log(const std::string& text) const {
    std::ostream* stream = debugStream("StartupLog");
    if (stream == nullptr) return;
    *stream << text;
    // Each write is flushed, so the log holds every line written up to that point.
    stream->flush();
}

}  // namespace zel::aip

#include "plugin/TagPlugin.h"

#include <utility>

#include "core/Callback.h"
#include "core/Plugin.h"
#include "core/events/Dispatcher.h"
#include "core/events/NotifierType.h"
#include "core/menus/BuiltinMenuGroup.h"
#include "core/utils/ScopeExit.h"
#include "plugin/About.h"
#include "plugin/TagPanel.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Notices.h"
#include "plugin/krv/Prefs.h"

namespace tag {

namespace {

using Handler = void (Plugin::*)();

zel::core::Notifier notifier(Plugin* plugin, zel::core::NotifierType type, Handler handler) {
    return zel::core::Notifier(type, zel::core::__Callback<Plugin>(plugin, handler));
}

struct SuiteVersion {
    const char* name;
    std::int32_t version;
};

// The suites the tag builder calls itself, acquired at start-up and released at
// pre-shutdown, each with its version.
constexpr SuiteVersion kOwnSuites[] = {
    {"AI Unicode String Suite", 10}, {"AI Art Suite", 21},       {"AI Path Style Suite", 14},
    {"AI Custom Color Suite", 8},    {"AI Text Frame Suite", 4}, {"AIATE Paint Suite", 3},
    {"AI Layer Suite", 13},          {"AI Swatch List Suite", 7}, {"AI File Path Suite", 8},
    {"AI Placed Suite", 11},         {"AI Font Suite", 1},       {"AI User Suite", 21},
    {"AI Action Manager Suite", 5},  {"AI Preference Suite", 7},  {"ATE TextRange Suite", 2},
};

}  // namespace

Plugin::Plugin(zel::core::Plugin* plugin)
    : plugin_(plugin),
      scriptNames_{"Plaqet_doc_open",  "Plaqet_doc_close",        "Plaqet_doc_changed", "Plaqet_doc_print",
                   "Plaqet_doc_save",  "Plaqet_doc_save_copy_as", "Plaqet_every_event", "Plaqet_update"},
      commandIds_{"_0x6000040ab9f0", "_0x6000040ba790", "_0x6000040ab980", "_0x6000040aba40",
                  "_0x6000040abb30", "_0x6000040d20c0", "_0x6000040abbb0", "_0x6000040abc60"} {
    plugin_->setName("Plaqet Plugin");
    gKrvGlobals = krvGlobals();
    krv::checkHostVersion("Plaqet");
    if (!gKrvGlobals.enabled) return;
    krv::gAbout = new krv::About;
    krv::gKrvPrefs = new krv::krvPrefs;
    krv::gAbout->setPrefs(krv::gKrvPrefs);
}

// The shutdown callback deletes the controller and the settings object; a life that
// never reached it must not leave them behind.
Plugin::~Plugin() {
    delete krv::gAbout;
    krv::gAbout = nullptr;
    delete krv::gKrvPrefs;
    krv::gKrvPrefs = nullptr;
    plugin_ = nullptr;
}

void Plugin::onStartup() {
    if (!gKrvGlobals.enabled) return;
    krv::gKrvPrefs->openPreferences();
    krv::gAbout->installMenu();
    registerDocumentNotifiers();
    panelMenuItem_ = zel::core::MenuItem(zel::core::ToolPalettesMenuGroup, "Plaqet",
                                         zel::core::__Callback<Plugin>(this, &Plugin::onPanelMenuItem));
    plugin_->setMenuUpdateCallback(zel::core::__Callback<Plugin>(this, &Plugin::onPanelMenuUpdate));
    documentOpened_ = notifier(this, zel::core::DocumentOpenedNotifierType, &Plugin::onDocumentOpened);
    zel::core::registerNotifier(*plugin_, documentOpened_);
    // The dispatcher's registered copy is the only one: it keeps the notifier alive.
    zel::core::registerNotifier(*plugin_,
                                notifier(this, zel::core::DocumentClosedNotifierType, &Plugin::onDocumentClosed));
    for (const SuiteVersion& suite : kOwnSuites) suites_.acquire(suite.name, suite.version);
}

void Plugin::onPostStartup() {
    if (!gKrvGlobals.enabled) return;
    krv::gAbout->buildDialog();
    krv::gKrvPrefs->postStartup();
    buildPanel();
}

// Shown once from the settings, then again when the popup holds the presets.
void Plugin::buildPanel() {
    panel_ = std::make_unique<TagPanel>(*this);
    refreshPanel(gKrvGlobals.presetName.empty());
    reloadPresetMenu();
    refreshPanel(gKrvGlobals.presetName.empty());
}

void Plugin::onPreShutdown() {
    if (!gKrvGlobals.enabled) return;
    // Only what the host granted goes back: a refused suite is not ours to release. It goes
    // back last, and also when a step before it throws.
    const zel::utils::ScopeExit giveBack([this] {
        suites_.releaseAll();
        panel_.reset();
    });
    krv::gAbout->destroyDialogs();
    krv::gKrvPrefs->preShutdown();
}

void Plugin::onShutdown() {
    if (!gKrvGlobals.enabled) return;
    krv::gAbout->removeMenu();
    panelMenuItem_.destroy();
    delete krv::gAbout;
    krv::gAbout = nullptr;
    delete krv::gKrvPrefs;
    krv::gKrvPrefs = nullptr;
    unregisterDocumentNotifiers();
}

void Plugin::registerDocumentNotifiers() {
    using namespace zel::core;
    beforePrint_ = notifier(this, CommandBeforePrintNotifierType, &Plugin::onBeforePrint);
    afterPrint_ = notifier(this, CommandAfterPrintNotifierType, &Plugin::onAfterSaveOrPrint);
    beforeSave_ = notifier(this, CommandBeforeSaveNotifierType, &Plugin::onBeforeSave);
    afterSave_ = notifier(this, CommandAfterSaveNotifierType, &Plugin::onAfterSaveOrPrint);
    beforeSaveAs_ = notifier(this, CommandBeforeSaveAsNotifierType, &Plugin::onBeforeSave);
    beforeSaveACopyAs_ = notifier(this, CommandBeforeSaveACopyAsNotifierType, &Plugin::onBeforeSaveACopyAs);
    beforeSaveACopyAsSaveTags_ = notifier(this, CommandBeforeSaveACopyAsNotifierType, &Plugin::onBeforeSave);
    documentChanged_ = notifier(this, DocumentChangedNotifierType, &Plugin::onDocumentChanged);
    documentAboutToClose_ = notifier(this, DocumentAboutToCloseNotifierType, &Plugin::onDocumentAboutToClose);
    // A copy save runs the save tags first: its two notifiers fire in this order.
    for (const Notifier* each : {&beforePrint_, &afterPrint_, &beforeSave_, &beforeSaveAs_, &beforeSaveACopyAsSaveTags_,
                                 &afterSave_, &beforeSaveACopyAs_, &documentChanged_, &documentAboutToClose_})
        registerNotifier(*plugin_, *each);
}

// Document Opened, About To Close and Closed stay registered: the dispatcher goes after
// this callback and before the plug-in object, so none of them reaches a deleted object.
void Plugin::unregisterDocumentNotifiers() {
    for (const zel::core::Notifier* each : {&beforePrint_, &afterPrint_, &beforeSave_, &beforeSaveAs_,
                                            &beforeSaveACopyAs_, &beforeSaveACopyAsSaveTags_, &afterSave_,
                                            &documentChanged_})
        zel::core::unregisterNotifier(*plugin_, *each);
}

}  // namespace tag

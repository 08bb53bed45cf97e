// The host's document notifications and the panel's Update button: which kinds of tag
// each refreshes, in which order, and which event scripts follow.
#include <initializer_list>

#include "core/Illustrator.h"
#include "core/document/CurrentDocument.h"
#include "plugin/DocumentArt.h"
#include "plugin/DocumentReading.h"
#include "plugin/TagKinds.h"
#include "plugin/TagPanel.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Prefs.h"

namespace tag {

namespace {

// Refreshes each kind in turn over one reading of the document; refreshTag itself leaves a
// kind whose setting is off alone.
void refresh(Plugin& plugin, std::initializer_list<const char*> tagNames) {
    DocumentReading reading = plugin.readDocumentFor(tagNames);
    for (const char* tagName : tagNames) plugin.refreshTag(tagName, reading);
}

// The document flag after the tags of a print or a copy save are rewritten.
void markDocument() {
    if (const zel::core::CurrentDocument* document = currentDocument())
        document->setModified(true);
}

}  // namespace

void Plugin::runScripts(unsigned script) {
    runEventScript(script);
    runEventScript(kScriptEveryEvent);
}

void Plugin::onBeforePrint() {
    if (gKrvGlobals.tagActive) {
        refresh(*this, {kPrintDateTag, kUserNameTag, kDocumentPathTag, kDocumentNameTag, kSpotColorListTag, kFontListTag});
        markDocument();
    }
    runScripts(kScriptPrint);
}

void Plugin::onAfterSaveOrPrint() {}

void Plugin::onBeforeSave() {
    refreshSaveTags();
    runScripts(kScriptSave);
}

void Plugin::onBeforeSaveACopyAs() {
    if (!gKrvGlobals.tagActive) return;
    refresh(*this, {kDocumentPathTag, kDocumentNameTag});
    refreshSaveTags();
    markDocument();
    runScripts(kScriptSaveCopyAs);
}

void Plugin::refreshSaveTags() {
    if (!gKrvGlobals.tagActive) return;
    refresh(*this, {kSaveDateTag, kUserNameTag, kDocumentPathTag, kDocumentNameTag, kSpotColorListTag, kFontListTag});
}

void Plugin::afterDocumentSwitch(unsigned script) {
    if (krv::gKrvPrefs != nullptr) krv::gKrvPrefs->loadDocumentSettings();
    refreshPanel(gKrvGlobals.presetName.empty());
    runScripts(script);
}

void Plugin::onDocumentOpened() { afterDocumentSwitch(kScriptDocOpen); }
void Plugin::onDocumentChanged() { afterDocumentSwitch(kScriptDocChanged); }
void Plugin::onDocumentAboutToClose() { runScripts(kScriptDocClose); }
void Plugin::onDocumentClosed() { refreshPanel(gKrvGlobals.presetName.empty()); }

// Whatever "tagActive" says, and never the dates.
void Plugin::onUpdateClicked() {
    refresh(*this, {kUserNameTag, kDocumentPathTag, kDocumentNameTag, kSpotColorListTag, kFontListTag});
    if (panel_) panel_->updateButton.blur();
    runScripts(kScriptUpdate);
}

}  // namespace tag

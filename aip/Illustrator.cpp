/*
 * Keeps the process-wide application object, the stack of host application contexts opened for
 * callbacks, and a cached wrapper of the host's current document. The constructor asks
 * ensureSuites for all fourteen host suites the object's files use, while contextSuiteHeld checks
 * the context suite again before each push or pop. currentDocument compares the cached wrapper's
 * handle with the host's current one and rebuilds it only when they differ. documentClosing
 * records the closing handle, so a wrapper built later for that document is told it is closing.
 */
#include "aip/Illustrator.h"

#include <sdk/ai_context.h>
#include <sdk/ai_document.h>
#include <sdk/ai_document_list.h>
#include <sdk/ai_file_path.h>
#include <sdk/ai_folders.h>
#include <sdk/ai_font.h>
#include <sdk/ai_preference.h>
#include <sdk/ai_runtime.h>
#include <sdk/ai_string_format_utils.h>
#include <sdk/ai_toolbox.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/ai_url.h>
#include <sdk/ai_user_interface_theme.h>
#include <sdk/sp_plugins.h>

#include "aip/BasePlugin.h"
#include "aip/Suite.h"
#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "aip/document/CurrentDocument.h"

namespace zel::aip {

namespace {

// Set only by create and cleared only by destroy; instance returns it unchanged.
Illustrator* theInstance = nullptr;

// Asked on every push and pop, so that both skip the host call when the suite cannot be had.
bool contextSuiteHeld() { return Suite::ensure(kAIContextSuite, kAIContextSuiteVersion, &sAIContext); }

}  // namespace

Illustrator::Illustrator() {
    ensureSuites({
        {kSPPluginsSuite, kSPPluginsSuiteVersion, &sSPPlugins},
        {kAIContextSuite, kAIContextSuiteVersion, &sAIContext},
        {kAIDocumentListSuite, kAIDocumentListSuiteVersion, &sAIDocumentList},
        {kAIFoldersSuite, kAIFoldersSuiteVersion, &sAIFolders},
        {kAIFontSuite, kAIFontSuiteVersion, &sAIFont},
        {kAIPreferenceSuite, kAIPreferenceSuiteVersion, &sAIPreference},
        {kAIRuntimeSuite, kAIRuntimeSuiteVersion, &sAIRuntime},
        {kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion, &sAIStringFormatUtils},
        {kAIToolboxSuite, kAIToolboxSuiteVersion, &sAIToolbox},
        {kAIURLSuite, kAIURLSuiteVersion, &sAIURL},
        {kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
        {kAIFilePathSuite, kAIFilePathSuiteVersion, &sAIFilePath},
        {kAIUIThemeSuite, kAIUIThemeSuiteVersion, &sAIUITheme},
    });
}

// The font records go with the object: nothing else would ever free them.
Illustrator::~Illustrator() {
    delete document_;
    clearFontList();
}

Illustrator* Illustrator::instance() { return theInstance; }

void Illustrator::create() {
    // A second create keeps the existing object, so pointers taken earlier from instance stay
    // valid.
    if (theInstance == nullptr) theInstance = new Illustrator;
}

void Illustrator::destroy() {
    delete theInstance;
    theInstance = nullptr;
}

void Illustrator::pushAppContext() {
    BasePlugin* plugin = BasePlugin::instance();
    AIAppContextHandle context = nullptr;
    // A push counts as granted only when a plug-in object exists, the suite is held and the host
    // reports no error.
    const bool granted = plugin != nullptr && contextSuiteHeld() &&
                         sAIContext->PushAppContext(plugin->pluginRef(), &context) == kNoErr;
    contexts_.pushBack(granted ? context : nullptr);
}

void Illustrator::popAppContext() {
    // An unmatched pop is ignored rather than failing.
    if (contexts_.isEmpty()) return;
    AIAppContextHandle context = contexts_.back();
    contexts_.popBack();
    // Entries for refused pushes are null and are dropped without a host call.
    if (context != nullptr && contextSuiteHeld()) sAIContext->PopAppContext(context);
}

CurrentDocument* Illustrator::currentDocument() {
    const AIDocumentHandle current = hostCurrentDocument();
    // Two calls made while the host document stays the same return the same object; after a
    // switch, the old wrapper is deleted before the new one is made.
    if (document_ != nullptr && document_->document() == current) return document_;
    delete document_;
    document_ = current != nullptr ? new CurrentDocument(current == closing_) : nullptr;
    return document_;
}

void Illustrator::documentClosing(AIDocumentHandle document) {
    closing_ = document;
    // The wrapper goes even when the closing document is not the cached one; the next
    // currentDocument call rebuilds it.
    delete document_;
    document_ = nullptr;
}

}  // namespace zel::aip

#include "aip/Illustrator.h"

#include <sdk/ai_context.h>

#include "aip/BasePlugin.h"
#include "aip/Suite.h"
#include "aip/document/CurrentDocument.h"

namespace zel::aip {

namespace {

Illustrator* theInstance = nullptr;

bool contextSuiteHeld() { return Suite::ensure(kAIContextSuite, kAIContextSuiteVersion, &sAIContext); }

}  // namespace

Illustrator::Illustrator() { contextSuiteHeld(); }

Illustrator::~Illustrator() { delete document_; }

Illustrator* Illustrator::instance() { return theInstance; }

void Illustrator::create() {
    if (theInstance == nullptr) theInstance = new Illustrator;
}

void Illustrator::destroy() {
    delete theInstance;
    theInstance = nullptr;
}

void Illustrator::pushAppContext() {
    BasePlugin* plugin = BasePlugin::instance();
    AIAppContextHandle context = nullptr;
    const bool granted = plugin != nullptr && contextSuiteHeld() &&
                         sAIContext->PushAppContext(plugin->pluginRef(), &context) == kNoErr;
    contexts_.pushBack(granted ? context : nullptr);
}

void Illustrator::popAppContext() {
    if (contexts_.isEmpty()) return;
    AIAppContextHandle context = contexts_.back();
    contexts_.popBack();
    if (context != nullptr && contextSuiteHeld()) sAIContext->PopAppContext(context);
}

CurrentDocument* Illustrator::currentDocument() {
    const AIDocumentHandle current = hostCurrentDocument();
    if (document_ != nullptr && document_->document() == current) return document_;
    delete document_;
    document_ = current != nullptr ? new CurrentDocument : nullptr;
    return document_;
}

}  // namespace zel::aip

#include "core/document/CurrentDocument.h"

#include <sdk/ai_ate_text_util.h>
#include <sdk/ai_context.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_pattern.h>
#include <sdk/ai_symbol.h>

#include "aip/Illustrator.h"
#include "aip/SuiteList.h"
#include "aip/document/CurrentDocument.h"

namespace zel::core {

namespace {

aip::CurrentDocument* hostDocument() {
    aip::Illustrator* application = aip::Illustrator::instance();
    return application != nullptr ? application->currentDocument() : nullptr;
}

}  // namespace

CurrentDocument::CurrentDocument() {
    aip::ensureSuites({
        {kAIATETextUtilSuite, kAIATETextUtilSuiteVersion, &sAIATETextUtil},
        {kAIContextSuite, kAIContextSuiteVersion, &sAIContext},
        {kAIIsolationModeSuite, kAIIsolationModeSuiteVersion, &sAIIsolationMode},
        {kAIPathStyleSuite, kAIPathStyleSuiteVersion, &sAIPathStyle},
        {kAIPatternSuite, kAIPatternSuiteVersion, &sAIPattern},
        {kAISymbolSuite, kAISymbolSuiteVersion, &sAISymbol},
    });
}

double CurrentDocument::documentScale() const {
    const aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->documentScale() : 1.0;
}

std::int32_t CurrentDocument::artboardCount() const {
    const aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->artboardCount() : 0;
}

}  // namespace zel::core

/*
 * Looks up the host's current document again on every call, through the application instance, so
 * nothing about a document is kept between calls. Art queries turn a type mask into host art types
 * through a fixed table. They then either clone each art found into a public Art or collect bare
 * handles. Layer queries give each implementation layer to a new public Layer, which takes
 * ownership of it. The constructor asks for a set of host suites to be loaded before any query
 * runs.
 */
#include "core/document/CurrentDocument.h"

#include <sdk/ai_ate_text_util.h>
#include <sdk/ai_context.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_pattern.h>
#include <sdk/ai_symbol.h>

#include "aip/Illustrator.h"
#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "core/art/Art.h"
#include "core/document/Layer.h"
#include "core/dictionary/Dictionary.h"
#include "aip/dictionary/IllustratorDictionary.h"

namespace zel::core {

namespace {

// Null when there is no application instance or the host has no current document. Every method
// tests for this before it asks the host anything.
aip::CurrentDocument* hostDocument() {
    aip::Illustrator* application = aip::Illustrator::instance();
    return application != nullptr ? application->currentDocument() : nullptr;
}

// The kinds of art by mask bit and host art type, in the order they are asked for.
struct ArtKind {
    // One entry per mask bit. The table's order, not the bits' numeric order, sets the order in
    // which kinds are queried and appended. For example, mask 0x5 asks for host type 1 and then
    // host type 3.
    std::int32_t bit;
    std::int16_t hostType;
};
constexpr ArtKind kArtKinds[] = {
    {0x1, 1}, {0x4, 3}, {0x100, 13}, {0x20, 10}, {0x200, 14}, {0x2, 2},
    {0x80, 12}, {0x8, 7}, {0x10, 9}, {0x40, 11}, {0x400, 15},
};
// The host type passed when the mask is exactly -1, asking for all art in one query.
constexpr std::int16_t kAnyArt = -1;

// A null list from the host adds nothing. Each art found is cloned, so the document's list keeps
// its own wrappers and the results own theirs.
void appendArtOfHostType(aip::CurrentDocument& document, std::int16_t hostType, std::vector<std::shared_ptr<Art>>& out) {
    std::unique_ptr<aip::ArtList> found = document.artOfHostType(hostType);
    if (found == nullptr) return;
    for (const auto& art : *found) {
        // The released clone passes to the public Art through the pointer-to-pointer constructor,
        // which takes ownership of it.
        aip::Art* clone = art->clone().release();
        out.push_back(std::make_shared<Art>(&clone));
    }
}

// A public layer that owns the implementation layer given.
std::unique_ptr<Layer> publicLayer(std::unique_ptr<aip::Layer> layer) {
    // Null in, null out. Otherwise ownership leaves the unique_ptr and goes to the Layer
    // constructor through the pointer-to-pointer.
    if (layer == nullptr) return nullptr;
    aip::Layer* impl = layer.release();
    return std::make_unique<Layer>(&impl);
}

}  // namespace

// Asks for the text-utility, context, isolation-mode, path-style, pattern and symbol suites to be
// loaded into their global pointers before any query runs.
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

namespace {

// Calls `each` with every host type the mask asks for, in the kinds' order.
template <class Each>
void forEachHostType(std::int32_t mask, Each each) {
    // Only -1 itself means all art, giving a single call with kAnyArt. Any other mask goes through
    // the table. For example, 0x101 calls with host 1 and then host 13. Bits the table lacks, such
    // as 0x800, are ignored, so a mask of only such bits makes no call.
    if (mask == -1) {
        each(kAnyArt);
        return;
    }
    for (const ArtKind& kind : kArtKinds)
        if ((mask & kind.bit) != 0) each(kind.hostType);
}

}  // namespace

std::vector<std::shared_ptr<Art>> CurrentDocument::artOfTypes(std::int32_t mask) const {
    std::vector<std::shared_ptr<Art>> result;
    // A zero mask returns before the host is asked for a document.
    if (mask == 0) return result;
    aip::CurrentDocument* document = hostDocument();
    if (document == nullptr) return result;
    forEachHostType(mask, [&](std::int16_t hostType) { appendArtOfHostType(*document, hostType, result); });
    return result;
}

std::vector<ArtHandle> CurrentDocument::artHandlesOfTypes(std::int32_t mask) const {
    std::vector<ArtHandle> result;
    if (mask == 0) return result;
    aip::CurrentDocument* document = hostDocument();
    if (document == nullptr) return result;
    // The host appends handles straight into result, one host type after another, in the table's
    // order.
    forEachHostType(mask, [&](std::int16_t hostType) { document->artHandlesOfHostType(hostType, result); });
    return result;
}

// All the host types are gathered first so the host is queried once with the whole list. A mask of
// -1 passes the single type kAnyArt.
std::vector<ArtHandle> CurrentDocument::artHandlesOfTypesInOneWalk(std::int32_t mask) const {
    std::vector<ArtHandle> result;
    aip::CurrentDocument* document = hostDocument();
    if (mask == 0 || document == nullptr) return result;
    std::vector<std::int16_t> hostTypes;
    forEachHostType(mask, [&](std::int16_t hostType) { hostTypes.push_back(hostType); });
    document->artHandlesOfHostTypes(hostTypes, result);
    return result;
}

std::unique_ptr<Layer> CurrentDocument::currentLayer() const {
    aip::CurrentDocument* document = hostDocument();
    const aip::Layer* current = document != nullptr ? document->currentLayer() : nullptr;
    // The document keeps its own; the handle gets a copy.
    return current != nullptr ? publicLayer(current->clone()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::firstLayer() const {
    aip::CurrentDocument* document = hostDocument();
    // firstLayer and layerAt already give owned layers, so these are wrapped without a clone.
    return document != nullptr ? publicLayer(document->firstLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::layerAtIndex(std::int32_t index) const {
    aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? publicLayer(document->layerAt(index)) : nullptr;
}

std::uint32_t CurrentDocument::layerCount() const {
    aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->layerCount() : 0;
}

// The public handle is made from the wrapper first, and this function's use of the wrapper is
// released only after. Without a document or a dictionary the result is null.
std::unique_ptr<ai::Dictionary> CurrentDocument::dictionary() const {
    aip::CurrentDocument* document = hostDocument();
    aip::IllustratorDictionary* wrapper = document != nullptr ? document->dictionary() : nullptr;
    if (wrapper == nullptr) return nullptr;
    auto handle = std::make_unique<ai::Dictionary>(ai::Dictionary::DictionaryFromImpl(wrapper));
    releaseIllustratorDictionary(wrapper);
    return handle;
}

std::string CurrentDocument::fileName() const {
    aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->fileName() : std::string();
}

std::string CurrentDocument::filePath() const {
    aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->filePath() : std::string();
}

void CurrentDocument::deselectAll() const {
    if (aip::CurrentDocument* document = hostDocument()) document->deselectAll();
}

// Passes the host's code through unchanged.
std::int32_t CurrentDocument::setModified(bool modified) const {
    aip::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->setModified(modified) : 0;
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

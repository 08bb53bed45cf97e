/*
 * Implements the current-document object. The constructor loads the suites the document calls use
 * and records the host's document handle once. Queries ask the host on each call. currentLayer,
 * currentView and currentArtboard rebuild their cached wrapper on every call, so a pointer from an
 * earlier call is no longer valid. The dictionary is fetched lazily and handed out with one use
 * per caller. The art queries share one helper that turns match records into host records and
 * copies the handles out of host memory.
 */
#include "aip/document/CurrentDocument.h"

#include <sdk/ai_document_view.h>
#include <sdk/ai_error.h>
#include <sdk/ai_file_path_class.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_layer.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_pattern.h>
#include <sdk/ai_runtime.h>
#include <sdk/ai_symbol.h>

#include "aip/Suite.h"
#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "aip/art/Art.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/document/Artboard.h"
#include "aip/document/ArtboardList.h"
#include "aip/document/DocumentView.h"
#include "aip/document/Layer.h"
#include "aip/text/HostText.h"

namespace zel::aip {

namespace {

// Loads the suite on demand; null when the host cannot supply it.
AIDocumentSuite* documentSuite() {
    return Suite::ensure(kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument) ? sAIDocument : nullptr;
}

// A null handle gives a null wrapper, so a host that reports no layer passes straight through to
// callers.
std::unique_ptr<Layer> layerOf(AILayerHandle handle) {
    return handle != nullptr ? std::make_unique<Layer>(handle) : nullptr;
}

}  // namespace

AIDocumentHandle hostCurrentDocument() {
    AIDocumentSuite* suite = documentSuite();
    AIDocumentHandle document = nullptr;
    // Null both when the suite is missing and when the host call fails.
    if (suite == nullptr || suite->GetDocument(&document) != kNoErr) return nullptr;
    return document;
}

double documentScaleOrOne() {
    AIDocumentSuite* suite = documentSuite();
    AIReal scale = 1.0;
    // A non-null document means documentSuite() succeeded inside hostCurrentDocument, so suite is
    // not null here. Any failure answers 1, which leaves callers' multiply and divide steps
    // unchanged.
    if (hostCurrentDocument() == nullptr || suite->GetDocumentScale(&scale) != kNoErr) return 1.0;
    return scale;
}

// Loads all the suites the methods below use directly, since most of them only test the pointer
// for null instead of loading it.
CurrentDocument::CurrentDocument(bool closing) : closing_(closing) {
    // The art style and gradient suites come with the document's resources.
    ensureSuites({
        {kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &sAIDocumentView},
        {kAIIsolationModeSuite, kAIIsolationModeSuiteVersion, &sAIIsolationMode},
        {kAILayerSuite, kAILayerSuiteVersion, &sAILayer},
        {kAIMatchingArtSuite, kAIMatchingArtSuiteVersion, &sAIMatchingArt},
        {kAIMdMemorySuite, kAIMdMemorySuiteVersion, &sAIMdMemory},
        {kAIPathStyleSuite, kAIPathStyleSuiteVersion, &sAIPathStyle},
        {kAIPatternSuite, kAIPatternSuiteVersion, &sAIPattern},
        {kAISymbolSuite, kAISymbolSuiteVersion, &sAISymbol},
        {kAIRuntimeSuite, kAIRuntimeSuiteVersion, &sAIRuntime},
        {kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString},
        {kAIFilePathSuite, kAIFilePathSuiteVersion, &sAIFilePath},
        {kAIArtboardSuite, kAIArtboardSuiteVersion, &sAIArtboard},
    });
    // Taken once; the handle is not refreshed if the host's document changes later.
    document_ = hostCurrentDocument();
}

// The dictionary's use goes first; the cached layer, view and artboard with the object.
CurrentDocument::~CurrentDocument() { zel::core::releaseIllustratorDictionary(dictionary_); }

IllustratorDictionary* CurrentDocument::dictionary() {
    // While closing, each call gets a fresh dictionary and nothing is kept, so the destructor has
    // nothing to release.
    if (closing_) return IllustratorDictionary::forCurrentDocument();
    if (dictionary_ == nullptr) dictionary_ = IllustratorDictionary::forCurrentDocument();
    // The cache keeps its own use from the first fetch; each call adds one for the caller, who
    // releases it.
    if (dictionary_ != nullptr) dictionary_->retain();
    return dictionary_;
}

double CurrentDocument::documentScale() const { return documentScaleOrOne(); }

namespace {

// The handles of every art matched by any of the records, in the host's order.
bool matchingHandles(const std::vector<ArtMatchSpec>& specs, std::vector<AIArtHandle>& found) {
    // The host hands the matches out in a memory handle only the memory suite gives back.
    if (sAIMatchingArt == nullptr || sAIMdMemory == nullptr) return false;
    // One host record per spec, in the same order, so the host's order over the specs is kept.
    std::vector<AIMatchingArtSpec> records(specs.size(), AIMatchingArtSpec{});
    for (std::size_t i = 0; i < specs.size(); ++i) records[i] = {specs[i].type, specs[i].whichAttr, specs[i].attr};
    AIArtHandle** matches = nullptr;
    ASInt32 count = 0;
    // The spec count is narrowed to the host's 16-bit parameter.
    if (sAIMatchingArt->GetMatchingArt(records.data(), static_cast<ASInt16>(static_cast<std::uint16_t>(records.size())),
                                       &matches, &count) != kNoErr) {
        return false;
    }
    // Handles are appended, so anything already in found stays in front. They are copied out
    // before the host memory is freed.
    for (ASInt32 i = 0; i < count && matches != nullptr; ++i) found.push_back((*matches)[i]);
    // The host's handle goes back through the memory suite once copying is done, also when count
    // is 0.
    if (matches != nullptr) sAIMdMemory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
    return true;
}

}  // namespace

// Null only when the host call fails; no match gives an empty list.
std::unique_ptr<ArtList> CurrentDocument::matchingArt(const std::vector<ArtMatchSpec>& specs) const {
    std::vector<AIArtHandle> handles;
    if (!matchingHandles(specs, handles)) return nullptr;
    auto found = std::make_unique<ArtList>();
    found->reserve(handles.size());
    for (const AIArtHandle handle : handles) found->push_back(std::make_unique<Art>(handle));
    return found;
}

std::unique_ptr<ArtList> CurrentDocument::artOfHostType(std::int16_t hostType) const {
    return matchingArt({ArtMatchSpec{hostType, 0, 0}});
}

bool CurrentDocument::artHandlesOfHostType(std::int16_t hostType, std::vector<AIArtHandle>& found) const {
    return artHandlesOfHostTypes({hostType}, found);
}

bool CurrentDocument::artHandlesOfHostTypes(const std::vector<std::int16_t>& hostTypes,
                                            std::vector<AIArtHandle>& found) const {
    std::vector<ArtMatchSpec> specs;
    // All types go into one query, so the host orders the results over every type together.
    for (const std::int16_t hostType : hostTypes) specs.push_back({hostType, 0, 0});
    return matchingHandles(specs, found);
}

const Layer* CurrentDocument::currentLayer() {
    // Reset first, so a failed lookup returns null and the wrapper from the last call is gone in
    // every case.
    currentLayer_.reset();
    AILayerHandle layer = nullptr;
    if (sAILayer != nullptr && sAILayer->GetCurrentLayer(&layer) == kNoErr) currentLayer_ = layerOf(layer);
    return currentLayer_.get();
}

std::unique_ptr<Layer> CurrentDocument::firstLayer() const {
    AILayerHandle layer = nullptr;
    if (sAILayer == nullptr || sAILayer->GetFirstLayer(&layer) != kNoErr) return nullptr;
    return layerOf(layer);
}

std::uint32_t CurrentDocument::layerCount() const {
    ASInt32 count = 0;
    // A negative count from the host is taken as 0.
    if (sAILayer == nullptr || sAILayer->CountLayers(&count) != kNoErr || count < 0) return 0;
    return static_cast<std::uint32_t>(count);
}

std::unique_ptr<Layer> CurrentDocument::layerAt(std::int32_t index) const {
    // The cast turns a negative index into a huge unsigned one, so one comparison rejects both
    // ends; -1 becomes 4294967295. A count above 0 also proves sAILayer is not null.
    if (static_cast<std::uint32_t>(index) >= layerCount()) return nullptr;
    AILayerHandle layer = nullptr;
    if (sAILayer->GetNthLayer(index, &layer) != kNoErr) return nullptr;
    return layerOf(layer);
}

std::unique_ptr<Layer> CurrentDocument::insertLayer(std::int16_t paintOrder, const Layer* relativeTo) const {
    AILayerHandle layer = nullptr;
    if (sAILayer == nullptr ||
        sAILayer->InsertLayer(relativeTo != nullptr ? relativeTo->layerHandle() : nullptr, paintOrder, &layer) != kNoErr) {
        return nullptr;
    }
    return layerOf(layer);
}

std::unique_ptr<Art> CurrentDocument::isolatedArt() const {
    if (sAIIsolationMode == nullptr || !sAIIsolationMode->IsInIsolationMode()) return nullptr;
    AIArtHandle art = nullptr;
    // The parents are not requested. A null art despite success is still treated as none.
    if (sAIIsolationMode->GetIsolatedArtAndParents(&art, nullptr) != kNoErr || art == nullptr) return nullptr;
    return std::make_unique<Art>(art);
}

std::string CurrentDocument::fileName() const {
    if (sAIDocument == nullptr || sAIFilePath == nullptr) return {};
    // The host's result for the file spec is not checked; only the file-name call goes through
    // ai::check, which raises on error.
    requireUnicodeStringSuite();
    ai::FilePath file;
    sAIDocument->GetDocumentFileSpec(file.ref());
    ai::UnicodeString name;
    ai::check(sAIFilePath->GetFileName(file.ref(), 0, name.ref()));
    return unicodeStringToUtf8(name);
}

std::string CurrentDocument::filePath() const {
    if (sAIDocument == nullptr || sAIFilePath == nullptr) return {};
    requireUnicodeStringSuite();
    ai::FilePath file;
    sAIDocument->GetDocumentFileSpec(file.ref());
    // The full path comes from the file path object directly; no host error is checked here.
    return unicodeStringToUtf8(file.GetFullPath(false));
}

std::int32_t CurrentDocument::artboardCount() const {
    ArtboardList list;
    ASInt32 count = 0;
    // A non-null list implies the suite was present; any failure reads as 0 artboards.
    if (list.get() == nullptr || sAIArtboard->GetCount(list.get(), &count) != kNoErr) return 0;
    return count;
}

std::unique_ptr<Artboard> CurrentDocument::artboardAt(std::int32_t index) const {
    // The range is checked against the count at this moment; the artboard keeps only the index.
    if (index < 0 || index >= artboardCount()) return nullptr;
    return std::make_unique<Artboard>(index);
}

const Artboard* CurrentDocument::currentArtboard() {
    currentArtboard_.reset();
    ArtboardList list;
    ASInt32 active = -1;
    // The active index is used as the host reports it, without a range check.
    if (list.get() != nullptr && sAIArtboard->GetActive(list.get(), &active) == kNoErr) {
        currentArtboard_ = std::make_unique<Artboard>(active);
    }
    return currentArtboard_.get();
}

const DocumentView* CurrentDocument::currentView() {
    currentView_.reset();
    AIDocumentViewHandle view = nullptr;
    // A count above 0 implies the view suite is present. Only the first view is taken.
    if (viewCount() > 0 && sAIDocumentView->GetNthDocumentView(0, &view) == kNoErr && view != nullptr) {
        currentView_ = std::make_unique<DocumentView>(view);
    }
    return currentView_.get();
}

std::int32_t CurrentDocument::viewCount() const {
    ASInt32 count = 0;
    if (sAIDocumentView == nullptr || sAIDocumentView->CountDocumentViews(&count) != kNoErr) return 0;
    return count;
}

void CurrentDocument::deselectAll() const {
    if (sAIDocument != nullptr) sAIDocument->DeselectAll();
    // After the host's own deselect, each layer is walked through next(), which replaces the
    // current wrapper; the walk stops at the first null.
    for (std::unique_ptr<Layer> layer = firstLayer(); layer != nullptr; layer = layer->next()) layer->deselectArt();
}

std::int32_t CurrentDocument::setModified(bool modified) const {
    AIDocumentSuite* suite = documentSuite();
    // Without the suite, the suite-not-found code is returned instead of a host result.
    if (suite == nullptr) return kSPSuiteNotFoundError;
    return suite->SetDocumentModified(modified ? 1 : 0);
}

}  // namespace zel::aip

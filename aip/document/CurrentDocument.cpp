#include "aip/document/CurrentDocument.h"

#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/Artboard.h"
#include "aip/document/ArtboardList.h"
#include "aip/document/DocumentView.h"

#include <sdk/ai_document_view.h>

namespace zel::aip {

namespace {

AIDocumentSuite* documentSuite() {
    return Suite::ensure(kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument) ? sAIDocument : nullptr;
}

}  // namespace

AIDocumentHandle hostCurrentDocument() {
    AIDocumentSuite* suite = documentSuite();
    AIDocumentHandle document = nullptr;
    if (suite == nullptr || suite->GetDocument(&document) != kNoErr) return nullptr;
    return document;
}

double documentScaleOrOne() {
    AIDocumentSuite* suite = documentSuite();
    AIReal scale = 1.0;
    if (hostCurrentDocument() == nullptr || suite->GetDocumentScale(&scale) != kNoErr) return 1.0;
    return scale;
}

CurrentDocument::CurrentDocument() {
    Suite::ensure(kAIArtboardSuite, kAIArtboardSuiteVersion, &sAIArtboard);
    Suite::ensure(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &sAIDocumentView);
    document_ = hostCurrentDocument();
}

CurrentDocument::~CurrentDocument() = default;

double CurrentDocument::documentScale() const { return documentScaleOrOne(); }

std::int32_t CurrentDocument::artboardCount() const {
    ArtboardList list;
    ASInt32 count = 0;
    if (list.get() == nullptr || sAIArtboard->GetCount(list.get(), &count) != kNoErr) return 0;
    return count;
}

std::unique_ptr<Artboard> CurrentDocument::artboardAt(std::int32_t index) const {
    if (index < 0 || index >= artboardCount()) return nullptr;
    return std::make_unique<Artboard>(index);
}

const Artboard* CurrentDocument::currentArtboard() {
    currentArtboard_.reset();
    ArtboardList list;
    ASInt32 active = -1;
    if (list.get() != nullptr && sAIArtboard->GetActive(list.get(), &active) == kNoErr) {
        currentArtboard_ = std::make_unique<Artboard>(active);
    }
    return currentArtboard_.get();
}

const DocumentView* CurrentDocument::currentView() {
    currentView_.reset();
    AIDocumentViewHandle view = nullptr;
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

}  // namespace zel::aip

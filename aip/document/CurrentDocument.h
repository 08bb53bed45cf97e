// The host's active document, as the framework's implementation sees it: one object per
// host document, rebuilt by the application object when the host's document changes.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <memory>

namespace zel::aip {

class Artboard;
class DocumentView;

// The host's current document, or null when none is open (or the host cannot say).
AIDocumentHandle hostCurrentDocument();
// The current document's scale factor; 1 without a document.
double documentScaleOrOne();

class CurrentDocument {
public:
    CurrentDocument();
    ~CurrentDocument();
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    AIDocumentHandle document() const { return document_; }
    double documentScale() const;
    std::int32_t artboardCount() const;
    // A new artboard owned by the caller; null for an index outside the list.
    std::unique_ptr<Artboard> artboardAt(std::int32_t index) const;
    // The active artboard, kept by this object until the next call; null when the host has none.
    const Artboard* currentArtboard();
    // The document's first view, kept by this object until the next call; null when the
    // host reports no view.
    const DocumentView* currentView();
    // 0 when the host cannot say.
    std::int32_t viewCount() const;

private:
    AIDocumentHandle document_ = nullptr;
    std::unique_ptr<Artboard> currentArtboard_;
    std::unique_ptr<DocumentView> currentView_;
};

}  // namespace zel::aip

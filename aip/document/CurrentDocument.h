// The host's active document, as the framework's implementation sees it: one object per
// host document, rebuilt by the application object when the host's document changes, so
// nobody keeps it, or the layer, view and artboard it caches, across host calls.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zel::aip {

class Art;
class Artboard;
class DocumentView;
class IllustratorDictionary;
class Layer;
struct ArtMatchSpec;

// The host's current document, or null when none is open (or the host cannot say).
AIDocumentHandle hostCurrentDocument();
// The current document's scale factor; 1 without a document.
double documentScaleOrOne();

using ArtList = std::vector<std::unique_ptr<Art>>;

class CurrentDocument {
public:
    // A closing document's object keeps no dictionary.
    explicit CurrentDocument(bool closing = false);
    ~CurrentDocument();
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    AIDocumentHandle document() const { return document_; }
    double documentScale() const;

    // Every art matched by any of the records, in the host's order; null when the host
    // call fails.
    std::unique_ptr<ArtList> matchingArt(const std::vector<ArtMatchSpec>& specs) const;
    // Every art of one host type (-1: any art but layer groups).
    std::unique_ptr<ArtList> artOfHostType(std::int16_t hostType) const;
    // The same art as bare host handles, for callers that keep few of many; false when the
    // host call fails.
    bool artHandlesOfHostType(std::int16_t hostType, std::vector<AIArtHandle>& found) const;
    // The art of any of the host types out of one query, in the host's order over them all.
    bool artHandlesOfHostTypes(const std::vector<std::int16_t>& hostTypes, std::vector<AIArtHandle>& found) const;

    // The current layer, kept by this object until the next call; null when the host has none.
    const Layer* currentLayer();
    std::unique_ptr<Layer> firstLayer() const;
    // 0 when the host cannot say.
    std::uint32_t layerCount() const;
    // Null for an index outside the layers.
    std::unique_ptr<Layer> layerAt(std::int32_t index) const;
    // A new layer placed by the host paint order relative to `relativeTo` (null: none); the
    // host titles it.
    std::unique_ptr<Layer> insertLayer(std::int16_t paintOrder, const Layer* relativeTo) const;
    // The isolated art, or null when isolation mode is off.
    std::unique_ptr<Art> isolatedArt() const;

    // The file name and full path of the document's file; the host's error is raised as ai::Error.
    std::string fileName() const;
    std::string filePath() const;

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

    // The document's dictionary, fetched once and kept by this object (fetched on each call
    // while the document closes); returned with one more use, which the caller releases.
    // Null when the host has none.
    IllustratorDictionary* dictionary();

    // Deselects all art, layer by layer, sublayers first.
    void deselectAll() const;
    // The host's result code.
    std::int32_t setModified(bool modified) const;

private:
    AIDocumentHandle document_ = nullptr;
    bool closing_ = false;
    IllustratorDictionary* dictionary_ = nullptr;
    std::unique_ptr<Layer> currentLayer_;
    std::unique_ptr<DocumentView> currentView_;
    std::unique_ptr<Artboard> currentArtboard_;
};

}  // namespace zel::aip

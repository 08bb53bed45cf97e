// zel::core::CurrentDocument: the client's view of whatever document the host has current
// at the time of each call. One object, made with the public application object. Without
// a document every operation answers its empty value without asking the host.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HostHandles.h"

namespace zel::core {

class Art;
class Layer;
namespace ai { class Dictionary; }

class CurrentDocument {
public:
    CurrentDocument();
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    // The art of the kinds whose bits the mask sets (-1: all art), one kind after another
    // in the order groups, compound paths, symbols, plug-in groups, foreign objects, paths,
    // text frames, placed, raster, meshes, legacy text; the host's order within a kind.
    std::vector<std::shared_ptr<Art>> artOfTypes(std::int32_t mask) const;
    // The same art as bare handles, nothing wrapped: for a caller that keeps few of many
    // (an Art made from a handle is the same art).
    std::vector<ArtHandle> artHandlesOfTypes(std::int32_t mask) const;
    // The same art out of one query of the host's, in its order over all the kinds rather
    // than kind after kind: one walk of a large document instead of one per kind.
    std::vector<ArtHandle> artHandlesOfTypesInOneWalk(std::int32_t mask) const;
    // New handles, or null.
    std::unique_ptr<Layer> currentLayer() const;
    std::unique_ptr<Layer> firstLayer() const;
    std::unique_ptr<Layer> layerAtIndex(std::int32_t index) const;
    std::uint32_t layerCount() const;
    // The document's dictionary; null without a document.
    std::unique_ptr<ai::Dictionary> dictionary() const;
    // The document file's name and full path, UTF-8; "" without a document.
    std::string fileName() const;
    std::string filePath() const;
    void deselectAll() const;
    // The host's result code; 0 without a document.
    std::int32_t setModified(bool modified) const;

    // Document units per host unit; 1 without a document.
    double documentScale() const;
    // 0 without a document.
    std::int32_t artboardCount() const;
};

}  // namespace zel::core

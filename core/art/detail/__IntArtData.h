// The private record behind the art handles: one per host art, shared by every handle
// of it and registered in the core registry under the host art handle while a handle
// holds it. It owns the implementation art and the seven kind parts, each made the first
// time a handle asks for it (most art is never asked for any).
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <memory>

namespace zel::aip { class Art; class ArtIterator; }

namespace zel::core {

class MaskArt;
class MeshArt;
class PathArt;
class PlacedArt;
class PluginGroupArt;
class RasterArt;
class TextArt;

struct __IntArtData {
    __IntArtData();
    virtual ~__IntArtData();
    __IntArtData(const __IntArtData&) = delete;
    __IntArtData& operator=(const __IntArtData&) = delete;

    std::int32_t useCount = 0;
    AIArtHandle handle = nullptr;
    zel::aip::Art* impl = nullptr;  // owned
    // Null until asked for; deleted in this order, before the implementation.
    std::unique_ptr<PluginGroupArt> pluginGroup;
    std::unique_ptr<MaskArt> mask;
    std::unique_ptr<MeshArt> mesh;
    std::unique_ptr<PathArt> path;
    std::unique_ptr<PlacedArt> placed;
    std::unique_ptr<RasterArt> raster;
    std::unique_ptr<TextArt> text;
};

// The record of an art iterator: its implementation iterator, owned.
struct __IntArtIterData {
    explicit __IntArtIterData(std::unique_ptr<zel::aip::ArtIterator> iterator);
    virtual ~__IntArtIterData();
    std::unique_ptr<zel::aip::ArtIterator> iterator;
};

}  // namespace zel::core

#include "core/art/ArtKindParts.h"

#include <sdk/ai_mask.h>
#include <sdk/ai_mesh.h>
#include <sdk/ai_paint_style.h>
#include <sdk/ai_path_construction.h>
#include <sdk/ai_placed.h>
#include <sdk/ai_plugin_group.h>
#include <sdk/ai_raster.h>

#include "aip/SuiteList.h"
#include "aip/SuitePointers.h"
#include "core/art/detail/__IntArtData.h"

namespace zel::core {

PluginGroupArt::PluginGroupArt(__IntArtData* record) : ArtKindPart(record) {
    zel::aip::ensureSuites({{kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, &sAIPluginGroup}});
}

MaskArt::MaskArt(__IntArtData* record) : ArtKindPart(record) {
    zel::aip::ensureSuites({{kAIMaskSuite, kAIMaskSuiteVersion, &sAIMask}});
}

MeshArt::MeshArt(__IntArtData* record) : ArtKindPart(record) {
    zel::aip::ensureSuites({{kAIMeshSuite, kAIMeshSuiteVersion, &sAIMesh}});
}

PathArt::PathArt(__IntArtData* record) : ArtKindPart(record) {
    zel::aip::ensureSuites({
        {kAIPaintStyleSuite, kAIPaintStyleSuiteVersion, &sAIPaintStyle},
        {kAIPathConstructionSuite, kAIPathConstructionSuiteVersion, &sAIPathConstruction},
    });
}

// Painting reaches the host through the path geometry of the implementation art; until
// that exists a path keeps the style it has.
void PathArt::setStyle(const PathStyle&) {}

PlacedArt::PlacedArt(__IntArtData* record) : ArtKindPart(record) {
    zel::aip::ensureSuites({{kAIPlacedSuite, kAIPlacedSuiteVersion, &sAIPlaced}});
}

RasterArt::RasterArt(__IntArtData* record) : ArtKindPart(record) {
    zel::aip::ensureSuites({{kAIRasterSuite, kAIRasterSuiteVersion, &sAIRaster}});
}

TextArt::TextArt(__IntArtData* record, bool ownsRecord) : ArtKindPart(record), ownsRecord_(ownsRecord) {}

TextArt::~TextArt() {
    if (ownsRecord_) delete record_;
    record_ = nullptr;
}

// The text model gives the range of a frame; until it exists no frame has one.
TextRange* TextArt::textRange() const { return nullptr; }

}  // namespace zel::core

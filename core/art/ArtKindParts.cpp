/*
 * Implements the kind parts: acquiring their host suites, restyling a path and reading a text
 * frame's range. Each part reads record_->impl at call time, so a part whose record is null or has
 * no implementation does nothing or answers null. A text part made with ownsRecord deletes its
 * record in its destructor; the other parts never delete the record.
 */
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
#include "aip/art/Art.h"
#include "aip/art/PathArt.h"
#include "aip/art/PathStyleToHost.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextRange.h"
#include "core/art/detail/__IntArtData.h"
#include "core/text/TextRange.h"

namespace zel::core {

void acquireKindPartSuites() {
    // Seven suites are listed; the paint style suite serves no part's own method in this file.
    zel::aip::ensureSuites({
        {kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, &sAIPluginGroup},
        {kAIMaskSuite, kAIMaskSuiteVersion, &sAIMask},
        {kAIMeshSuite, kAIMeshSuiteVersion, &sAIMesh},
        {kAIPaintStyleSuite, kAIPaintStyleSuiteVersion, &sAIPaintStyle},
        {kAIPathConstructionSuite, kAIPathConstructionSuiteVersion, &sAIPathConstruction},
        {kAIPlacedSuite, kAIPlacedSuiteVersion, &sAIPlaced},
        {kAIRasterSuite, kAIRasterSuiteVersion, &sAIRaster},
    });
}

PluginGroupArt::PluginGroupArt(__IntArtData* record) : ArtKindPart(record) {}

MaskArt::MaskArt(__IntArtData* record) : ArtKindPart(record) {}

MeshArt::MeshArt(__IntArtData* record) : ArtKindPart(record) {}

PathArt::PathArt(__IntArtData* record) : ArtKindPart(record) {}

void PathArt::setStyle(const PathStyle& style) {
    zel::aip::Art* art = record_ != nullptr ? record_->impl : nullptr;
    if (art == nullptr) return;
    // The core style is converted to the host's form before the path view applies it.
    art->pathArt()->setStyle(zel::aip::corePathStyleToHost(style));
}

PlacedArt::PlacedArt(__IntArtData* record) : ArtKindPart(record) {}

RasterArt::RasterArt(__IntArtData* record) : ArtKindPart(record) {}

TextArt::TextArt(__IntArtData* record, bool ownsRecord) : ArtKindPart(record), ownsRecord_(ownsRecord) {}

TextArt::~TextArt() {
    // Only an owned record is deleted. Nulling record_ keeps a later use through the base from
    // reaching a deleted record.
    if (ownsRecord_) delete record_;
    record_ = nullptr;
}

TextRange* TextArt::textRange() const {
    zel::aip::Art* art = record_ != nullptr ? record_->impl : nullptr;
    if (art == nullptr) return nullptr;
    // The implementation's view of the art as text; it does not own the art.
    const zel::aip::TextArt textArt(art, false);
    // The range is held only for this call; a null range gives null instead of an empty TextRange.
    zel::aip::TextHold<zel::aip::TextRange> range(zel::aip::textRangeOfArt(textArt));
    if (!range) return nullptr;
    // The new TextRange is built while the hold still holds the range.
    return new TextRange(range.get());
}

}  // namespace zel::core

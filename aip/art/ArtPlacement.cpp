#include "aip/art/ArtPlacement.h"

#include <memory>

#include "aip/Suite.h"
#include "aip/art/Art.h"
#include "aip/art/ArtSuites.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"

namespace zel::aip {

namespace {

bool acceptsInside(const Art& prep) {
    const std::int16_t type = prep.type();
    return (type == kGroupArt || type == kCompoundPathArt || type == kMeshArt) && !prep.isLocked();
}

std::unique_ptr<Layer> layerAt(ASInt32 index) {
    AILayerHandle handle = nullptr;
    if (sAILayer->GetNthLayer(index, &handle) != kNoErr || handle == nullptr) return nullptr;
    return std::make_unique<Layer>(handle);
}

// The first layer that is unlocked and visible, from the top (above all) or from the
// bottom (below all); a new layer there when none is. Null when the host gives none.
std::unique_ptr<Layer> targetLayer(bool fromTop) {
    if (!Suite::ensure(kAILayerSuite, kAILayerSuiteVersion, &sAILayer)) return nullptr;
    ASInt32 count = 0;
    if (sAILayer->CountLayers(&count) != kNoErr) count = 0;
    for (ASInt32 step = 0; step < count; ++step) {
        std::unique_ptr<Layer> layer = layerAt(fromTop ? step : count - 1 - step);
        if (layer != nullptr && !layer->locked() && layer->visible()) return layer;
    }
    AILayerHandle made = nullptr;
    if (sAILayer->InsertLayer(nullptr, fromTop ? kPlaceAboveAll : kPlaceBelowAll, &made) != kNoErr || made == nullptr) {
        return nullptr;
    }
    return std::make_unique<Layer>(made);
}

}  // namespace

bool placeArt(std::int16_t order, const Art* prep, const std::function<bool(ASInt16, AIArtHandle)>& hostCall) {
    if (prep != nullptr) {
        if (acceptsInside(*prep)) return hostCall(order, prep->artHandle());
        if (order == kPlaceInsideOnTop) return hostCall(kPlaceAbove, nullptr);
        if (order == kPlaceInsideOnBottom) return hostCall(kPlaceBelow, nullptr);
        return hostCall(order, prep->artHandle());
    }
    if (order == kPlaceAbove || order == kPlaceInsideOnTop) order = kPlaceAboveAll;
    if (order == kPlaceBelow || order == kPlaceInsideOnBottom) order = kPlaceBelowAll;
    if (hostCurrentDocument() == nullptr || (order != kPlaceAboveAll && order != kPlaceBelowAll)) {
        return hostCall(order, nullptr);
    }
    const bool aboveAll = order == kPlaceAboveAll;
    // The layer lives until the host call returned: its group art is the prep art.
    std::unique_ptr<Layer> layer = targetLayer(aboveAll);
    const Art* group = layer != nullptr ? layer->groupArt() : nullptr;
    if (group == nullptr) return false;
    return hostCall(aboveAll ? kPlaceInsideOnTop : kPlaceInsideOnBottom, group->artHandle());
}

}  // namespace zel::aip

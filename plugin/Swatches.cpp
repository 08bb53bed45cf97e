// The swatch squares of the spot colour list: one path per listed name, filled with its
// colour, in a row that continues the spacing of its last two squares; squares past the
// last name are emptied, never deleted.
#include <algorithm>

#include "core/HostError.h"
#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/PathStyle.h"
#include "core/art/UID.h"
#include "core/document/CurrentDocument.h"
#include "core/geo/ArtboardRect.h"
#include "plugin/DocumentArt.h"
#include "plugin/PathNameIndex.h"
#include "plugin/SpotColors.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"

namespace tag {

std::int32_t Plugin::clearSwatchesFrom(int number, const PathNameIndex& swatches) const {
    for (int n = number; n <= kMaxSwatches; ++n)
        if (const std::shared_ptr<zel::core::Art> swatch = swatches.find(swatchName(n)))
            if (const std::int32_t error = suites_.setPathStyle(*swatch, zel::core::PathStyle()); error != 0)
                return error;
    return 0;
}

std::shared_ptr<zel::core::Art> Plugin::makeSwatch(const zel::core::Art* previous, const zel::core::ArtboardPoint& step,
                                                   const zel::core::Art& layerGroup, const std::string& name) const {
    std::shared_ptr<zel::core::Art> swatch;
    if (previous != nullptr) {
        swatch = previous->duplicate(zel::core::Art::kAbove, previous);
        if (swatch) swatch->offset(step.x, step.y);
    } else {
        // 18 pt wide, its top-left corner 24 pt above where a new list goes. A new rectangle
        // goes above the art it is given, so on top inside the layer means above its topmost
        // art (the list's tag at least is there).
        const zel::core::ArtboardRect first(10, 6, 18, 18);
        const std::unique_ptr<zel::core::Art> topmost = layerGroup.firstChild();
        swatch.reset(zel::core::newRectArt(first, zel::core::PathStyle(), topmost.get()));
    }
    if (!swatch) return nullptr;
    const std::unique_ptr<zel::core::UID> uid(swatch->uid());
    if (uid) uid->setName(name);
    swatch->select();
    return swatch;
}

std::int32_t Plugin::fillSwatches(const std::vector<zel::core::ArtColor>& fills, const zel::core::Art& layerGroup,
                                  PathNameIndex& swatches) const {
    const zel::core::CurrentDocument* document = tag::currentDocument();
    if (document == nullptr) return 0;
    document->deselectAll();
    const int count = static_cast<int>(std::min<std::size_t>(fills.size(), kMaxSwatches));
    std::shared_ptr<zel::core::Art> previous;
    zel::core::ArtboardPoint step(24, 0);
    for (int n = 1; n <= count; ++n) {
        const std::string name = swatchName(n);
        std::shared_ptr<zel::core::Art> swatch = swatches.find(name);
        if (!swatch) {
            // Only existing squares are refilled when no new art may be made.
            if (!gKrvGlobals.newTextObjects) continue;
            swatch = makeSwatch(previous.get(), step, layerGroup, name);
            if (!swatch) return zel::core::kUnknownHostError;
            swatches.add(name, swatch);
        }
        const std::int32_t error = suites_.setPathStyle(*swatch, filledWith(fills[static_cast<std::size_t>(n - 1)]));
        if (error != 0) return error;
        if (previous) {
            const zel::core::ArtboardPoint at = swatch->bounds().topLeft();
            const zel::core::ArtboardPoint before = previous->bounds().topLeft();
            step = zel::core::ArtboardPoint(at.x - before.x, at.y - before.y);
        }
        previous = swatch;
    }
    return clearSwatchesFrom(count + 1, swatches);
}

}  // namespace tag

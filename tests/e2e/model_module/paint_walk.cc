// Art creation and paints: a rectangle made with a path style, then painted with a custom
// (spot) colour, a gradient and a pattern, and disposed. A new document holds no gradient
// or pattern, so those paints name none: the framework and the host must refuse them
// soundly.
#include <sdk/ai_colors.h>

#include <memory>
#include <string>
#include <utility>

#include "aip/color/ArtColor.h"
#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/ArtKindParts.h"
#include "core/art/PathStyle.h"
#include "core/color/ArtColor.h"
#include "core/geo/ArtboardRect.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

zel::core::ArtColor colorOfKind(AIColorKind kind) {
    AIColor host{};
    host.kind = kind;
    return zel::core::ArtColor(zel::aip::ArtColor(host));
}

zel::core::PathStyle filledWith(const zel::core::ArtColor& color) {
    zel::core::PathStyle style;
    style.fillPaint = true;
    style.fill.color = color;
    style.strokePaint = true;
    style.stroke.color = zel::core::ArtColor(1.0);
    style.stroke.width = 1;
    return style;
}

}  // namespace

void walkArtCreation() {
    std::unique_ptr<zel::core::Art> rect(zel::core::newRectArt(zel::core::ArtboardRect(100, 100, 50, 30),
                                                               filledWith(zel::core::ArtColor(0.25)), nullptr));
    note("rectangle made " + number(rect != nullptr));
    if (rect == nullptr) return;
    Line() << "rectangle width " << rect->width() << " height " << rect->height() << " fill " << rect->hasFill()
           << " stroke " << rect->hasStroke();
    zel::core::ArtColor spot = zel::core::ArtColor(0.5).asCMYK();
    const bool spotMade = spot.makeSpot("Model Paint", 0.75, 0);
    for (const auto& [name, color] : {std::pair{"custom", spot}, std::pair{"gradient", colorOfKind(kGradientColor)},
                                      std::pair{"pattern", colorOfKind(kPatternColor)}}) {
        if (rect->pathArt() != nullptr) rect->pathArt()->setStyle(filledWith(color));
        Line() << "painted " << name << " fill " << rect->hasFill();
    }
    Line() << "custom colour made " << spotMade << " \"" << spot.spotName() << "\"";
    note("rectangle disposed " + number(rect->dispose()));
}

}  // namespace modelwalk

// The artboards an art object lies on, and the one it lies on most.
#include <memory>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/art/Art.h"
#include "aip/document/Artboard.h"
#include "aip/document/CurrentDocument.h"
#include "core/art/Art.h"
#include "core/document/Artboard.h"

namespace zel::core {

// Collects artboards by plain bounds overlap and wraps each one. The result is empty when there is
// no art or no current document.
std::vector<std::shared_ptr<Artboard>> Art::artboards() const {
    std::vector<std::shared_ptr<Artboard>> found;
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    zel::aip::CurrentDocument* document = application != nullptr ? application->currentDocument() : nullptr;
    if (!impl() || document == nullptr) return found;
    const zel::aip::ArtboardRect bounds = impl()->bounds();
    const std::int32_t count = document->artboardCount();
    for (std::int32_t index = 0; index < count; ++index) {
        std::unique_ptr<zel::aip::Artboard> artboard = document->artboardAt(index);
        if (artboard == nullptr || !artboard->bounds().overlaps(bounds)) continue;
        // The wrapper takes the raw artboard through a pointer to pointer, so the unique_ptr gives
        // it up first.
        zel::aip::Artboard* raw = artboard.release();
        found.push_back(std::make_shared<Artboard>(&raw));
    }
    return found;
}

// Ties go to the later artboard.
Artboard* Art::artboard() const {
    const std::vector<std::shared_ptr<Artboard>> candidates = artboards();
    if (candidates.empty()) return nullptr;
    const ArtboardRect artBounds = bounds();
    double bestArea = 0;
    const Artboard* best = nullptr;
    for (const auto& candidate : candidates) {
        if (candidate->isEmpty()) continue;
        ArtboardRect common;
        // `>=` lets later artboards win ties: with two common areas of 40, the second is kept.
        // Because bestArea starts at 0, an intersection of zero area can still be picked.
        if (candidate->bounds().intersection(artBounds, common) && common.area() >= bestArea) {
            bestArea = common.area();
            best = candidate.get();
        }
    }
    // The candidates die on return, so the caller gets its own copy.
    return best != nullptr ? new Artboard(*best) : nullptr;
}

}  // namespace zel::core

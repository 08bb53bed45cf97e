/*
 * Turns text arts handed up by the implementation into public text arts. Each is owned by a
 * unique_ptr at once, so it is deleted on every path. Its art handle is read, and a private art
 * record with its own zel::aip::Art over that handle is built for the public text art.
 */
#include "core/text/detail/TextArtResults.h"

#include "aip/art/Art.h"
#include "aip/text/TextArt.h"
#include "core/art/ArtKindParts.h"
#include "core/art/detail/__IntArtData.h"

namespace zel::core::detail {

std::unique_ptr<TextArt> publicTextArt(zel::aip::TextArt* handedUp) {
    const std::unique_ptr<zel::aip::TextArt> owned(handedUp);
    const AIArtHandle art = owned != nullptr && owned->art() != nullptr ? owned->art()->artHandle() : nullptr;
    if (art == nullptr) return nullptr;
    auto record = std::make_unique<__IntArtData>();
    record->handle = art;
    record->impl = new zel::aip::Art(art);
    // The record leaves its unique_ptr only after the TextArt has been built, so a throwing
    // constructor still deletes it.
    auto result = std::make_unique<TextArt>(record.get(), true);
    record.release();
    return result;
}

std::vector<std::shared_ptr<TextArt>> publicTextArts(utils::Vector<zel::aip::TextArt*>* handedUp) {
    std::vector<std::shared_ptr<TextArt>> result;
    const std::unique_ptr<utils::Vector<zel::aip::TextArt*>> list(handedUp);
    if (list == nullptr) return result;
    // Every text art is owned from the start, so a throw part-way deletes all of them.
    std::vector<std::unique_ptr<zel::aip::TextArt>> owned;
    for (zel::aip::TextArt* art : *list) owned.emplace_back(art);
    // After clearing, the list no longer holds the pointers that owned now deletes.
    list->clear();
    for (auto& art : owned)
        if (auto made = publicTextArt(art.release())) result.push_back(std::move(made));
    return result;
}

}  // namespace zel::core::detail

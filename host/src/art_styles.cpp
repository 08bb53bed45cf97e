/*
 * Keeps every document's art styles in one handle table, and each style is either named (no owner)
 * or anonymous (owned by one art). An anonymous style stores an empty spec, and its contents are
 * rebuilt from the owner art's current properties whenever they are asked for. applied_ records a
 * style set on an art. styleOf makes and remembers an art's anonymous style on first demand.
 * Applying an art's own anonymous style erases its applied entry, so styleOf falls back to it.
 * dispose drops a document's styles, then prunes both maps of entries naming dead styles.
 */
#include <aihost/art_styles.h>

#include <aihost/artwork.h>

namespace aihost {

ArtStyleSpec anonymousStyleOf(const ArtProperties& art) {
    ArtStyleSpec spec;
    if (art.type == ArtType::Path) {
        // Only paths supply fill and stroke fields, the fill first with width 0. Every art type
        // gets the blend mode and opacity.
        if (art.style.fill) spec.fields.push_back({false, *art.style.fill, 0});
        if (art.style.stroke) spec.fields.push_back({true, *art.style.stroke, art.style.strokeWidth});
    }
    spec.blend = {art.blendMode, art.opacity};
    return spec;
}

void ArtStyleStore::build(AIDocumentHandle document, const std::vector<ArtStyleSpec>& styles) {
    for (const ArtStyleSpec& spec : styles) addNamed(document, spec);
}

std::vector<ArtStyleSpec> ArtStyleStore::read(AIDocumentHandle document) const {
    std::vector<ArtStyleSpec> out;
    for (const auto& [id, style] : styles_.live())
        if (style.document == document && style.owner == nullptr) out.push_back(style.spec);
    return out;
}

void ArtStyleStore::dispose(AIDocumentHandle document) {
    std::vector<std::uint64_t> dead;
    for (const auto& [id, style] : styles_.live())
        if (style.document == document) dead.push_back(id);
    // The ids are collected first so that erasing does not disturb the loop over live().
    for (std::uint64_t id : dead) styles_.live().erase(id);
    // Art of the document died with it; its entries name dead styles only.
    std::erase_if(anonymous_, [this](const auto& entry) { return !styles_.contains(entry.second); });
    std::erase_if(applied_, [this](const auto& entry) { return !styles_.contains(entry.second); });
}

AIArtStyleHandle ArtStyleStore::addNamed(AIDocumentHandle document, const ArtStyleSpec& spec) {
    return styles_.add<AIArtStyleHandle>(HostArtStyle{document, nullptr, spec});
}

AIArtStyleHandle ArtStyleStore::named(AIDocumentHandle document, std::string_view name) const {
    for (const auto& [id, style] : styles_.live())
        if (style.document == document && style.owner == nullptr && style.spec.name == name)
            return styles_.handleOf<AIArtStyleHandle>(id);
    return nullptr;
}

AIArtStyleHandle ArtStyleStore::styleOf(AIArtHandle art, AIDocumentHandle document) {
    // An applied style that has since died is ignored, and the art falls back to its anonymous
    // style.
    if (auto it = applied_.find(art); it != applied_.end() && styles_.contains(it->second)) return it->second;
    if (auto it = anonymous_.find(art); it != anonymous_.end()) return it->second;
    // The spec is left empty; contents derives it from the owner art each time it is asked.
    const auto style = styles_.add<AIArtStyleHandle>(HostArtStyle{document, art, {}});
    anonymous_.emplace(art, style);
    return style;
}

void ArtStyleStore::apply(AIArtHandle art, AIArtStyleHandle style) {
    const HostArtStyle* found = styles_.find(style);
    // Applying the art's own anonymous style clears the applied entry. Any other handle, even one
    // the table does not know, is recorded.
    if (found != nullptr && found->owner == art)
        applied_.erase(art);
    else
        applied_[art] = style;
}

AIArtStyleHandle ArtStyleStore::appliedNamed(AIArtHandle art) const {
    auto it = applied_.find(art);
    if (it == applied_.end()) return nullptr;
    const HostArtStyle* found = styles_.find(it->second);
    // An applied anonymous style, which must belong to some other art, does not count as named.
    return found != nullptr && found->owner == nullptr ? it->second : nullptr;
}

std::optional<ArtStyleSpec> ArtStyleStore::contents(AIArtStyleHandle style, Artwork& artwork) {
    const HostArtStyle* found = styles_.find(style);
    if (found == nullptr) return std::nullopt;
    if (found->owner == nullptr) return found->spec;
    const HostArt* art = artwork.findArt(found->owner);
    // An anonymous style whose owner art is gone has no contents.
    if (art == nullptr) return std::nullopt;
    return anonymousStyleOf(art->properties);
}

}  // namespace aihost

/*
 * Works on pattern and symbol records through the artwork store that Documents holds. define puts
 * a copy of given art, with its UUIDs cleared, in place of a pattern's definition art and marks
 * the document modified. used scans all art for a use on a layer, and instances collects a
 * symbol's instance art both among the children of any art in its document and among the
 * definition art of that document's patterns. removeInstances first deletes definitions that are
 * instances, then the instances that instances() still reports, unlinking each from its parent.
 */
#include "pattern_art.h"

#include <aihost/documents.h>

namespace aihost::pattern_art {

namespace {

// A copy gets UUIDs of its own.
ArtSpec withoutUuids(ArtSpec spec) {
    // Cleared on this spec and, recursively, on every descendant.
    spec.properties.uuid = {};
    for (ArtSpec& child : spec.art) child = withoutUuids(std::move(child));
    return spec;
}

bool paints(const OptionalPaint& paint, const std::string& pattern) {
    return paint && paint->kind == PaintKind::Pattern && paint->resource == pattern;
}

// False for null art; otherwise the art must be a symbol instance of the same document naming the
// symbol.
bool instanceOf(const HostArt* art, const HostPattern& symbol) {
    return art && art->document == symbol.document && art->properties.type == ArtType::SymbolInstance &&
           art->properties.symbol == symbol.name;
}

}  // namespace

void modified(Application& app, const HostPattern& pattern) {
    // Nothing happens when the pattern's document is no longer found.
    if (HostDocument* document = Documents::of(app).find(pattern.document)) document->modified = true;
}

SPErr define(Application& app, HostPattern& pattern, AIArtHandle art) {
    Artwork& artwork = Documents::of(app).artwork();
    const HostArt* source = artwork.findArt(art);
    if (!source || source->document != pattern.document) return kBadParameterErr;
    // The copy is made before the old definition is disposed of, and the old one is disposed of
    // only while it is still alive.
    const AIArtHandle copy = artwork.makeArt(pattern.document, withoutUuids(artwork.readArt(art)));
    if (pattern.art && artwork.findArt(pattern.art)) artwork.disposeArt(pattern.art);
    pattern.art = copy;
    modified(app, pattern);
    return kNoErr;
}

bool used(Application& app, const HostPattern& pattern) {
    bool found = false;
    Documents::of(app).artwork().eachArt([&](const HostArt& art) {
        // Art without a layer, such as definition art, does not count; after the first use the
        // rest of the art is skipped.
        if (found || art.document != pattern.document || art.layer == nullptr) return;
        const ArtProperties& p = art.properties;
        if (pattern.kind == PatternKind::Symbol)
            found = p.type == ArtType::SymbolInstance && p.symbol == pattern.name;
        else if (pattern.kind == PatternKind::Pattern && p.type == ArtType::Path)
            found = paints(p.style.fill, pattern.name) || paints(p.style.stroke, pattern.name);
    });
    return found;
}

std::vector<AIArtHandle> instances(Application& app, const HostPattern& symbol) {
    Artwork& artwork = Documents::of(app).artwork();
    std::vector<AIArtHandle> found;
    artwork.eachArt([&](const HostArt& art) {
        if (art.document != symbol.document) return;
        // An instance is collected once for each art whose children list it.
        for (const AIArtHandle child : art.children)
            if (instanceOf(artwork.findArt(child), symbol)) found.push_back(child);
    });
    for (const HostPattern* pattern : Resources::of(app).patternsOf(symbol.document))
        if (instanceOf(artwork.findArt(pattern->art), symbol)) found.push_back(pattern->art);
    return found;
}

void removeInstances(Application& app, const HostPattern& symbol) {
    Artwork& artwork = Documents::of(app).artwork();
    // Definitions that are themselves instances are disposed of first, and their patterns are left
    // without art.
    for (HostPattern* pattern : Resources::of(app).patternsOf(symbol.document))
        if (instanceOf(artwork.findArt(pattern->art), symbol)) {
            artwork.disposeArt(pattern->art);
            pattern->art = nullptr;
        }
    for (const AIArtHandle instance : instances(app, symbol)) {
        // The instance is unlinked from its parent's children before it is disposed of.
        if (HostArt* parent = artwork.findArt(artwork.findArt(instance)->parent)) std::erase(parent->children, instance);
        artwork.disposeArt(instance);
    }
}

}  // namespace aihost::pattern_art

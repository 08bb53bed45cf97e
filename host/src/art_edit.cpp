// Finding live art, the lock rules and the stacking of placed art.
#include "art_edit.h"

#include <algorithm>

#include <sdk/ai_art.h>

#include <aihost/errors.h>

namespace aihost::art_edit {

namespace {

Artwork& artwork(Application& app) { return Documents::of(app).artwork(); }

// Whether `inner` is `outer` or lies inside it.
bool within(Application& app, AIArtHandle inner, AIArtHandle outer) {
    // Climbs the parent chain from inner, so it answers true when inner equals outer or is any
    // descendant of it.
    for (AIArtHandle at = inner; at; at = find(app, at)->parent)
        if (at == outer) return true;
    return false;
}

// The art and everything it holds belong to the layer (and its document).
void joinLayer(Application& app, AIArtHandle handle, AIDocumentHandle document, AILayerHandle layer) {
    HostArt& art = *find(app, handle);
    art.document = document;
    art.layer = layer;
    // Every art in the subtree gets the new document and layer, not just the moved art itself.
    for (const AIArtHandle child : art.children) joinLayer(app, child, document, layer);
}

// Where art goes: the container that will hold it and the index among its art.
struct Place {
    AIArtHandle container = nullptr;
    std::size_t index = 0;
};

// The index of a container's first own art: a layer group holds its sublayers' groups first.
std::size_t firstOwnArt(Application& app, AIArtHandle container) {
    // A layer group keeps its sublayers' groups at the lowest indices. With two sublayers, its
    // first own art sits at index 2; any other container starts at 0.
    if (!isLayerGroup(app, container)) return 0;
    return artwork(app).findLayer(find(app, container)->layer)->sublayers.size();
}

Place inside(Application& app, AIArtHandle container, bool onTop) {
    // Lower indices paint on top, so "on top" inserts at the first own art and "on bottom" appends
    // after the last child.
    return {container, onTop ? firstOwnArt(app, container) : find(app, container)->children.size()};
}

SPErr resolve(Application& app, AIDocumentHandle document, ASInt16 order, AIArtHandle prep, Place& place) {
    const HostArt* target = find(app, prep);
    switch (order) {
        case kPlaceAbove:
        case kPlaceBelow: {
            // Art goes among the prep art's siblings, so neither a layer group nor the
            // groups of sublayers (kept in the order of their layers) can be the prep art.
            if (!target || target->document != document || !target->parent || isLayerGroup(app, prep))
                return kBadParameterErr;
            const auto& siblings = find(app, target->parent)->children;
            // Above takes the prep art's own index, pushing the prep art one place later. Below
            // takes the index after it.
            const std::size_t at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), prep) - siblings.begin());
            place = {target->parent, order == kPlaceAbove ? at : at + 1};
            return kNoErr;
        }
        case kPlaceInsideOnTop:
        case kPlaceInsideOnBottom:
            if (!target || target->document != document) return kBadParameterErr;
            // Only groups and compound paths take art inside them; a plugin group is refused here
            // even though it holds art.
            if (target->properties.type != ArtType::Group && target->properties.type != ArtType::CompoundPath)
                return kBadParameterErr;
            place = inside(app, prep, order == kPlaceInsideOnTop);
            return kNoErr;
        case kPlaceAboveAll:
        case kPlaceBelowAll: {
            const HostDocument* doc = Documents::of(app).find(document);
            if (!doc) return kBadParameterErr;
            std::vector<AILayerHandle> layers = doc->layers;
            // The layers are walked in the document's order for above-all, and in reverse for
            // below-all. The first open layer takes the art, at the top or bottom of its own art.
            if (order == kPlaceBelowAll) std::reverse(layers.begin(), layers.end());
            for (const AILayerHandle layer : layers) {
                if (!layerOpen(app, layer)) continue;
                place = inside(app, artwork(app).findLayer(layer)->group, order == kPlaceAboveAll);
                return kNoErr;
            }
            // Every layer is hidden or not editable, so there is nowhere to place the art.
            return kLockedErr;
        }
        default:
            return kBadParameterErr;
    }
}

}  // namespace

HostArt* find(Application& app, AIArtHandle art) { return artwork(app).findArt(art); }

bool isLayerGroup(Application& app, AIArtHandle handle) {
    const HostArt* art = find(app, handle);
    if (!art) return false;
    const HostLayer* layer = artwork(app).findLayer(art->layer);
    return layer && layer->group == handle;
}

bool layerOpen(Application& app, AILayerHandle handle) {
    // Any hidden or non-editable layer up the parent chain closes this layer.
    for (const HostLayer* layer = artwork(app).findLayer(handle); layer; layer = artwork(app).findLayer(layer->parent))
        if (!layer->properties.visible || !layer->properties.editable) return false;
    return true;
}

bool locked(Application& app, AIArtHandle handle) {
    const HostArt* art = find(app, handle);
    if (!art) return false;
    // Art is locked by its own lock flag or that of any art enclosing it. Up the layer chain, only
    // a non-editable layer locks it; visibility plays no part here.
    for (const HostArt* at = art; at; at = find(app, at->parent))
        if (at->properties.userAttributes & kArtLocked) return true;
    for (const HostLayer* layer = artwork(app).findLayer(art->layer); layer; layer = artwork(app).findLayer(layer->parent))
        if (!layer->properties.editable) return true;
    return false;
}

void modified(Application& app, AIArtHandle art) {
    if (const HostArt* found = find(app, art))
        if (HostDocument* document = Documents::of(app).find(found->document)) document->modified = true;
}

SPErr place(Application& app, AIDocumentHandle document, AIArtHandle handle, ASInt16 order, AIArtHandle prep) {
    Place to;
    // The place is resolved first, so a bad order or bad prep art fails before anything moves.
    if (const SPErr code = resolve(app, document, order, prep, to)) return code;
    HostArt& container = *find(app, to.container);
    // Putting art inside itself or one of its descendants would make a cycle in the tree.
    if (within(app, to.container, handle)) return kBadParameterErr;
    HostArt& art = *find(app, handle);
    if (container.properties.type == ArtType::CompoundPath && art.properties.type != ArtType::Path)
        return kBadParameterErr;
    // Every check runs before the art is detached, so a refusal leaves the tree unchanged.
    if (locked(app, to.container) || !layerOpen(app, container.layer)) return kLockedErr;

    if (art.parent) {
        auto& siblings = find(app, art.parent)->children;
        const auto at = std::find(siblings.begin(), siblings.end(), handle);
        // Erasing an earlier sibling shifts later indices down by one. Art at index 1 aimed at
        // index 3 in the same container goes in at 2 once it is removed, which is the slot 3 meant
        // before the removal.
        if (art.parent == to.container && static_cast<std::size_t>(at - siblings.begin()) < to.index) --to.index;
        siblings.erase(at);
    }
    container.children.insert(container.children.begin() + static_cast<std::ptrdiff_t>(to.index), handle);
    art.parent = to.container;
    joinLayer(app, handle, container.document, container.layer);
    // Runs after joinLayer, so the flag is set on the destination document.
    modified(app, handle);
    return kNoErr;
}

}  // namespace aihost::art_edit

// Edits of the layer tree; see aihost/layers.h.
#include <aihost/layers.h>

#include <algorithm>

#include <aihost/art_names.h>

namespace aihost::layers {

namespace {

// Paint orders of "AI Layer Suite" InsertLayer.
constexpr std::int16_t kAbove = 1;
constexpr std::int16_t kBelow = 2;
constexpr std::int16_t kInsideOnTop = 3;
constexpr std::int16_t kInsideAtBottom = 4;
constexpr std::int16_t kAboveAll = 5;
constexpr std::int16_t kBelowAll = 6;

// Depth-first walk over art and its descendants. Art that is the group of the layer it belongs to
// is not visited, but its children are, so sublayer groups are skipped while the art inside them
// is still reached; a handle with no art ends its branch.
void visitBelow(Artwork& artwork, AIArtHandle art, const std::function<void(HostArt&)>& visit) {
    HostArt* a = artwork.findArt(art);
    if (!a) return;
    const HostLayer* owner = artwork.findLayer(a->layer);
    if (!owner || owner->group != art) visit(*a);
    for (const AIArtHandle child : a->children) visitBelow(artwork, child, visit);
}

// Where a new layer goes: its document, parent and index in the parent's (or document's) list.
struct Place {
    AIDocumentHandle document = nullptr;
    // Null means the document's top-level list instead of a parent's sublayers.
    AILayerHandle parent = nullptr;
    // Index 0 is the topmost place; the list's size is the bottommost.
    std::size_t index = 0;
};

// kAboveAll and kBelowAll accept a null relative and then use the current document, giving
// kNoDocumentErr if there is none; the other orders need a known relative. An unknown layer or
// order gives kBadParameterErr, and place is meaningful only on kNoErr.
AIErr placeFor(Application& app, AILayerHandle relative, std::int16_t order, Place& place) {
    Documents& documents = Documents::of(app);
    if (order == kAboveAll || order == kBelowAll) {
        // At the top level of the relative layer's document, or of the current one.
        const HostLayer* r = documents.artwork().findLayer(relative);
        if (relative && !r) return kBadParameterErr;
        place.document = r ? r->document : documents.current();
        if (!place.document) return kNoDocumentErr;
        place.index = order == kAboveAll ? 0 : documents.find(place.document)->layers.size();
        return kNoErr;
    }
    const HostLayer* r = relative ? documents.artwork().findLayer(relative) : nullptr;
    if (!r) return kBadParameterErr;
    place.document = r->document;
    switch (order) {
        case kAbove:
        case kBelow: {
            const std::vector<AILayerHandle>& list = siblings(documents, relative);
            // With siblings [A, B, C] and relative B, at is 1: kAbove inserts at 1, ahead of B,
            // and kBelow at 2, after it.
            const auto at = static_cast<std::size_t>(std::find(list.begin(), list.end(), relative) - list.begin());
            place.parent = r->parent;
            place.index = order == kAbove ? at : at + 1;
            return kNoErr;
        }
        case kInsideOnTop:
        case kInsideAtBottom:
            place.parent = relative;
            place.index = order == kInsideOnTop ? 0 : r->sublayers.size();
            return kNoErr;
        default:
            return kBadParameterErr;
    }
}

// The art of a former layer group belongs to the layer `to` now.
void reassignLayer(Artwork& artwork, AIArtHandle art, AILayerHandle to) {
    HostArt* a = artwork.findArt(art);
    if (!a) return;
    a->layer = to;
    for (const AIArtHandle child : a->children) reassignLayer(artwork, child, to);
}

// After a layer went: a current layer that went with it becomes `fallback`.
void keepCurrent(Documents& documents, HostDocument& document, AILayerHandle fallback) {
    if (!documents.artwork().findLayer(document.currentLayer)) document.currentLayer = fallback;
}

}  // namespace

// The list holding layer: its parent's sublayers, or the document's top-level layers, which
// callers edit in place. The layer must exist, since the lookup is dereferenced unchecked.
std::vector<AILayerHandle>& siblings(Documents& documents, AILayerHandle layer) {
    HostLayer& l = *documents.artwork().findLayer(layer);
    if (l.parent) return documents.artwork().findLayer(l.parent)->sublayers;
    return documents.find(l.document)->layers;
}

// Locked when the layer or any ancestor layer is not editable or has group art carrying kLocked.
// The walk stops above a top-level layer; an unknown layer is not locked.
bool locked(Documents& documents, AILayerHandle layer) {
    Artwork& artwork = documents.artwork();
    for (const HostLayer* l = artwork.findLayer(layer); l; l = artwork.findLayer(l->parent)) {
        if (!l->properties.editable) return true;
        const HostArt* group = artwork.findArt(l->group);
        if (group && (group->properties.userAttributes & kLocked)) return true;
    }
    return false;
}

bool hidden(Documents& documents, AILayerHandle layer) {
    for (const HostLayer* l = documents.artwork().findLayer(layer); l; l = documents.artwork().findLayer(l->parent))
        if (!l->properties.visible) return true;
    return false;
}

// Locked by its own kLocked flag, an enclosing art's flag, or its layer's lock; unknown art is not
// locked.
bool artLocked(Documents& documents, AIArtHandle art) {
    Artwork& artwork = documents.artwork();
    const HostArt* a = artwork.findArt(art);
    if (!a) return false;
    for (const HostArt* up = a; up; up = artwork.findArt(up->parent))
        if (up->properties.userAttributes & kLocked) return true;
    return locked(documents, a->layer);
}

// Only a parent layer's lock is checked, so a top-level insert is never refused as locked. The new
// layer becomes current and the document is marked modified.
AIErr insert(Application& app, AILayerHandle relative, std::int16_t paintOrder, AILayerHandle& made) {
    Documents& documents = Documents::of(app);
    Place place;
    if (const AIErr err = placeFor(app, relative, paintOrder, place)) return err;
    if (place.parent && locked(documents, place.parent)) return kLockedErr;
    HostDocument& document = *documents.find(place.document);
    LayerSpec spec;
    // layersMade counts layers ever made in the document: after three inserts and one removal the
    // next title is "Layer 4".
    spec.properties.title = "Layer " + std::to_string(++document.layersMade);
    made = documents.artwork().addLayer(place.document, place.parent, spec);
    if (place.parent) {
        HostLayer& parent = *documents.artwork().findLayer(place.parent);
        parent.sublayers.insert(parent.sublayers.begin() + static_cast<std::ptrdiff_t>(place.index), made);
        // Sublayers' groups stand first among the parent group's art, in the sublayers' order.
        std::vector<AIArtHandle>& art = documents.artwork().findArt(parent.group)->children;
        // Sublayer i has its group as child i, so one index serves both lists.
        art.insert(art.begin() + static_cast<std::ptrdiff_t>(place.index), documents.artwork().findLayer(made)->group);
    } else {
        document.layers.insert(document.layers.begin() + static_cast<std::ptrdiff_t>(place.index), made);
    }
    document.currentLayer = made;
    document.modified = true;
    return kNoErr;
}

AIErr remove(Application& app, AILayerHandle layer) {
    Documents& documents = Documents::of(app);
    const HostLayer* l = documents.artwork().findLayer(layer);
    if (!l) return kBadParameterErr;
    HostDocument& document = *documents.find(l->document);
    // A document keeps at least one layer.
    if (!l->parent && document.layers.size() < 2) return kBadParameterErr;
    if (locked(documents, layer)) return kLockedErr;
    std::vector<AILayerHandle>& list = siblings(documents, layer);
    list.erase(std::find(list.begin(), list.end(), layer));
    if (l->parent) {
        std::vector<AIArtHandle>& art = documents.artwork().findArt(documents.artwork().findLayer(l->parent)->group)->children;
        art.erase(std::find(art.begin(), art.end(), l->group));
    }
    documents.artwork().dispose({layer});
    // A first top-level layer exists, since the check above kept one.
    keepCurrent(documents, document, document.layers.front());
    document.modified = true;
    return kNoErr;
}

// Turns a sublayer without sublayers into plain group art of its parent, giving the group the
// layer's title as stored name when encodeArtName yields one. Top-level layers and layers with
// sublayers give kBadParameterErr.
AIErr toGroup(Application& app, AILayerHandle layer, AIArtHandle& group) {
    Documents& documents = Documents::of(app);
    Artwork& artwork = documents.artwork();
    const HostLayer* l = artwork.findLayer(layer);
    if (!l || !l->parent || !l->sublayers.empty()) return kBadParameterErr;
    if (locked(documents, layer)) return kLockedErr;
    const AILayerHandle parent = l->parent;
    group = l->group;
    HostArt& art = *artwork.findArt(group);
    if (const auto stored = encodeArtName(l->properties.title)) art.properties.storedName = *stored;
    HostDocument& document = *documents.find(l->document);
    std::vector<AILayerHandle>& list = siblings(documents, layer);
    list.erase(std::find(list.begin(), list.end(), layer));
    // The group joins the parent's own art, which stands behind the remaining sublayers.
    HostLayer& p = *artwork.findLayer(parent);
    std::vector<AIArtHandle>& children = artwork.findArt(p.group)->children;
    children.erase(std::find(children.begin(), children.end(), group));
    // layer has already left the parent's sublayers, so their count marks where the remaining
    // sublayer groups end: converting g2 in [g1, g2, g3, x] erases to [g1, g3, x] and inserts at
    // 2, giving [g1, g3, g2, x].
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(p.sublayers.size()), group);
    reassignLayer(artwork, group, parent);
    artwork.forgetLayer(layer);
    keepCurrent(documents, document, parent);
    document.modified = true;
    return kNoErr;
}

// Depth-first preorder: first sublayer, else next sibling, else the next sibling of the nearest
// ancestor that has one. For A holding A1 and A2, then B, the walk is A, A1, A2, B, then null.
AILayerHandle nextPreorder(Documents& documents, AILayerHandle layer) {
    Artwork& artwork = documents.artwork();
    const HostLayer* l = artwork.findLayer(layer);
    if (!l) return nullptr;
    if (!l->sublayers.empty()) return l->sublayers.front();
    for (AILayerHandle at = layer; at;) {
        const std::vector<AILayerHandle>& list = siblings(documents, at);
        const auto it = std::find(list.begin(), list.end(), at);
        if (it + 1 != list.end()) return *(it + 1);
        at = artwork.findLayer(at)->parent;
    }
    return nullptr;
}

// Includes art inside sublayers but not the layer's group itself; an unknown layer visits nothing.
void forEachArt(Documents& documents, AILayerHandle layer, const std::function<void(HostArt&)>& visit) {
    const HostLayer* l = documents.artwork().findLayer(layer);
    if (l) visitBelow(documents.artwork(), l->group, visit);
}

}  // namespace aihost::layers

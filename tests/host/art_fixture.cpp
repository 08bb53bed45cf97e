/*
 * Builds the three-layer document that every art test starts from, and lets tests reach the
 * host-side records behind SDK handles. namedArt makes an ArtSpec whose stored name is the encoded
 * readable name, and threeLayers nests those specs into layers. ArtFixture opens that document in
 * its constructor and resolves handles through Documents::of(app) and its artwork. It finds art by
 * readable name with a depth-first search of each layer's group. In TearDown it checks that the
 * app's ledger is clean.
 */
#include "art_fixture.h"

#include <algorithm>

namespace hosttest {

using aihost::ArtSpec;
using aihost::ArtType;

// The name must be one that encodeArtName accepts, because its optional result is dereferenced as
// is.
ArtSpec namedArt(ArtType type, const std::string& name, std::vector<ArtSpec> held) {
    ArtSpec spec;
    spec.properties.type = type;
    spec.properties.storedName = *aihost::encodeArtName(name);
    spec.art = std::move(held);
    // Each path spec gets one anchor at the origin. ArtGeometryTest relies on this single anchor
    // when it moves a path's anchors[0].
    if (type == ArtType::Path) spec.properties.anchors = {aihost::Anchor{{0, 0}, {0, 0}, {0, 0}, true}};
    return spec;
}

aihost::DocumentSpec threeLayers() {
    aihost::DocumentSpec spec;
    // Index 0 is the top layer, as the placement cases show when kPlaceAboveAll lands in "Top[0]".
    spec.layers.assign(3, {});
    spec.layers[0].properties.title = "Top";
    spec.layers[0].art = {namedArt(ArtType::Path, "p0")};
    spec.layers[1].properties.title = "Middle";
    spec.layers[1].art = {namedArt(ArtType::Group, "g", {namedArt(ArtType::Path, "a"), namedArt(ArtType::Path, "b")}),
                          namedArt(ArtType::Path, "p1")};
    spec.layers[2].properties.title = "Bottom";
    spec.layers[2].art = {namedArt(ArtType::Path, "p2"),
                          namedArt(ArtType::CompoundPath, "c", {namedArt(ArtType::Path, "c1")})};
    return spec;
}

// Later lookups all go through doc, so a test that closes and reopens the document must store the
// new handle back in doc.
ArtFixture::ArtFixture() { doc = app.newDocument(threeLayers()); }

void ArtFixture::TearDown() {
    // This runs after every test, so a test that leaves the ledger unclean fails even when its own
    // checks pass. The report is streamed only on failure.
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
}

// The lookup is dereferenced unchecked, so the document in doc must still be open.
aihost::HostDocument& ArtFixture::document() { return *aihost::Documents::of(app).find(doc); }

aihost::HostLayer& ArtFixture::layer(std::size_t index) {
    // The index counts from the top layer. layers.at throws std::out_of_range for an index past
    // the last layer.
    return *aihost::Documents::of(app).artwork().findLayer(document().layers.at(index));
}

aihost::HostArt& ArtFixture::host(AIArtHandle handle) {
    aihost::HostArt* found = aihost::Documents::of(app).artwork().findArt(handle);
    // The function throws rather than returning null, so a dead handle fails the test at once.
    if (!found) throw std::invalid_argument("dead art");
    return *found;
}

namespace {
// The search is preorder: the art is checked before its children, and the children in stored
// order, so the first match in document order wins. at must be live because findArt is
// dereferenced.
AIArtHandle search(aihost::Artwork& artwork, AIArtHandle at, const std::string& stored) {
    const aihost::HostArt& art = *artwork.findArt(at);
    if (art.properties.storedName == stored) return at;
    for (const AIArtHandle child : art.children)
        if (const AIArtHandle found = search(artwork, child, stored)) return found;
    return nullptr;
}
}  // namespace

// Layers are searched from the top and each layer's search starts at its layer group. With
// duplicate names, the topmost and frontmost art is returned.
AIArtHandle ArtFixture::named(const std::string& name) {
    aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
    for (const AILayerHandle l : document().layers)
        if (const AIArtHandle found = search(artwork, artwork.findLayer(l)->group, *aihost::encodeArtName(name)))
            return found;
    // ADD_FAILURE marks the test failed but lets it go on, so the caller receives nullptr.
    ADD_FAILURE() << "no art named " << name;
    return nullptr;
}

std::string ArtFixture::placeOf(AIArtHandle handle) {
    aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
    const aihost::HostArt& art = host(handle);
    const aihost::HostArt& parent = host(art.parent);
    const auto& siblings = parent.children;
    // The index is the art's position among its parent's children, frontmost first. For example,
    // "a" is 0 in "g" and "b" is 1.
    const auto index = std::find(siblings.begin(), siblings.end(), handle) - siblings.begin();
    const aihost::HostLayer* owner = artwork.findLayer(parent.layer);
    // A parent that is its layer's group is named by the layer title, giving for example
    // "Middle[1]" for p1. Nested art is named by its parent's decoded name, giving for example
    // "g[0]" for a.
    const std::string container = owner && owner->group == art.parent ? owner->properties.title
                                                                        : aihost::decodeArtName(parent.properties.storedName);
    return container + "[" + std::to_string(index) + "]";
}

}  // namespace hosttest

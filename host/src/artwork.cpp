// The live layer and art tree: built from values, read back as values, destroyed with
// its document. (The tables are maps, so a found object stays put while others are added.)
#include <aihost/artwork.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace aihost {

namespace {

// A UUID of the host's own for art that has none: a fixed prefix and a process-wide
// counter, with the version (4) and variant bits of a random UUID, so none repeats.
std::array<std::uint8_t, 16> freshUuid() {
    static std::uint64_t last = 0;
    const std::uint64_t n = ++last;
    std::array<std::uint8_t, 16> id = {0xA1, 0x5E, 0xA2, 0x7D, 0x00, 0x00, 0x40, 0x00, 0x80};
    for (int i = 0; i < 7; ++i) id[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    return id;
}

ArtProperties withUuid(ArtProperties properties) {
    if (properties.uuid == std::array<std::uint8_t, 16>{}) properties.uuid = freshUuid();
    return properties;
}

// A value of a spec: copied from a const one, moved out of another.
template <class Value>
std::remove_const_t<Value> taken(Value& value) {
    if constexpr (std::is_const_v<Value>) return value;
    else return std::move(value);
}

// Empties a spec's art list once its live art is made, unless the spec is const.
template <class List>
void release(List& list) {
    if constexpr (!std::is_const_v<List>) List().swap(list);
}

}  // namespace

std::vector<AILayerHandle> Artwork::build(AIDocumentHandle document, const std::vector<LayerSpec>& layers,
                                           ArtDictionaries& dictionaries) {
    std::vector<AILayerHandle> made;
    for (const LayerSpec& spec : layers) made.push_back(buildLayer(document, nullptr, spec, dictionaries));
    return made;
}

std::vector<AILayerHandle> Artwork::buildTaking(AIDocumentHandle document, std::vector<LayerSpec>& layers,
                                                ArtDictionaries& dictionaries) {
    std::vector<AILayerHandle> made;
    for (LayerSpec& spec : layers) made.push_back(buildLayer(document, nullptr, spec, dictionaries));
    return made;
}

template <class Layer>
AILayerHandle Artwork::buildLayer(AIDocumentHandle document, AILayerHandle parent, Layer& spec,
                                  ArtDictionaries& dictionaries) {
    const AILayerHandle handle = layers_.add<AILayerHandle>(HostLayer{spec.properties, document, parent, {}, nullptr});
    HostLayer& layer = *layers_.find(handle);
    HostArt group;
    group.properties = withUuid({});
    group.document = document;
    group.layer = handle;
    group.parent = parent ? layers_.find(parent)->group : nullptr;
    layer.group = art_.add<AIArtHandle>(std::move(group));

    for (auto& sublayer : spec.sublayers) {
        const AILayerHandle made = buildLayer(document, handle, sublayer, dictionaries);
        layer.sublayers.push_back(made);
        art_.find(layer.group)->children.push_back(layers_.find(made)->group);
    }
    for (auto& art : spec.art) {
        const AIArtHandle made = buildArt(layer.group, art, dictionaries);
        art_.find(layer.group)->children.push_back(made);
    }
    release(spec.art);
    return handle;
}

template AILayerHandle Artwork::buildLayer(AIDocumentHandle, AILayerHandle, const LayerSpec&, ArtDictionaries&);

template <class Art>
AIArtHandle Artwork::buildArt(AIArtHandle parent, Art& spec, ArtDictionaries& dictionaries) {
    const HostArt& place = *art_.find(parent);
    const AIArtHandle handle =
        art_.add<AIArtHandle>(HostArt{place.document, place.layer, parent, {}, withUuid(taken(spec.properties))});
    if (!spec.dictionary.empty()) dictionaries.emplace_back(handle, taken(spec.dictionary));
    HostArt& art = *art_.find(handle);
    art.children.reserve(spec.art.size());
    for (auto& child : spec.art) art.children.push_back(buildArt(handle, child, dictionaries));
    release(spec.art);
    return handle;
}

AIArtHandle Artwork::makeArt(AIDocumentHandle document, const ArtSpec& spec) {
    const AIArtHandle handle = art_.add<AIArtHandle>(HostArt{document, nullptr, nullptr, {}, withUuid(spec.properties)});
    for (const ArtSpec& child : spec.art) {
        const AIArtHandle made = makeArt(document, child);
        art_.find(made)->parent = handle;
        art_.find(handle)->children.push_back(made);
    }
    return handle;
}

std::vector<LayerSpec> Artwork::readLayers(const std::vector<AILayerHandle>& layers, bool withArt) const {
    std::vector<LayerSpec> specs;
    specs.reserve(layers.size());
    for (const AILayerHandle layer : layers) specs.push_back(readLayer(layer, withArt));
    return specs;
}

LayerSpec Artwork::readLayer(AILayerHandle handle, bool withArt) const {
    const HostLayer& layer = *layers_.find(handle);
    LayerSpec spec{layer.properties, readLayers(layer.sublayers, withArt), {}};
    if (!withArt) return spec;
    const std::vector<AIArtHandle>& children = art_.find(layer.group)->children;
    // Art records are large: a list grown one at a time would hold up to twice its art.
    spec.art.reserve(children.size() - std::min(children.size(), layer.sublayers.size()));
    for (std::size_t i = layer.sublayers.size(); i < children.size(); ++i) spec.art.push_back(readArt(children[i]));
    return spec;
}

ArtSpec Artwork::readArt(AIArtHandle handle) const {
    const HostArt& art = *art_.find(handle);
    ArtSpec spec{art.properties, {}, {}};  // the dictionary is Dictionaries::save's to fill
    spec.art.reserve(art.children.size());
    for (const AIArtHandle child : art.children) spec.art.push_back(readArt(child));
    return spec;
}

void Artwork::dispose(const std::vector<AILayerHandle>& layers) {
    for (const AILayerHandle handle : layers) {
        const HostLayer* layer = layers_.find(handle);
        if (!layer) continue;
        dispose(layer->sublayers);
        disposeArt(layer->group);
        layers_.remove(handle);
    }
}

void Artwork::disposeArt(AIArtHandle handle) {
    const HostArt* art = art_.find(handle);
    if (!art) return;  // a sublayer's group, gone with its layer
    for (const AIArtHandle child : art->children) disposeArt(child);
    art_.remove(handle);
}

}  // namespace aihost

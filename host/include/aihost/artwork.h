// The live art and layers of the open documents. Every layer and art object is a handle
// (kinds `layer` and `art`), never reused; a document's handles die when it closes.
#pragma once
#include <utility>
#include <vector>

#include <sdk/ai_handles.h>

#include <aihost/art.h>
#include <aihost/handles.h>

namespace aihost {

// The tree links first, next to the properties a walk reads (see ArtProperties).
struct HostArt {
    AIDocumentHandle document = nullptr;
    AILayerHandle layer = nullptr;     // the layer it belongs to
    AIArtHandle parent = nullptr;      // null for a layer group
    std::vector<AIArtHandle> children; // frontmost first
    ArtProperties properties;
};

struct HostLayer {
    LayerProperties properties;
    AIDocumentHandle document = nullptr;
    AILayerHandle parent = nullptr;       // null for a top-level layer
    std::vector<AILayerHandle> sublayers; // frontmost first
    // Its layer group: the sublayers' groups first, then the layer's own art.
    AIArtHandle group = nullptr;
};

// The dictionaries of art being made, which live art does not hold: each with its art, in
// the order of the art (an art before the art it holds).
using ArtDictionaries = std::vector<std::pair<AIArtHandle, DictionarySpec>>;

class Artwork {
public:
    // Makes the live layers (and their art) of a document; answers the top-level ones and
    // adds the art's dictionaries that are not empty to `dictionaries`.
    std::vector<AILayerHandle> build(AIDocumentHandle document, const std::vector<LayerSpec>& layers,
                                     ArtDictionaries& dictionaries);
    // The same, moving each art's values and dictionary out of the layers rather than copying
    // them, and emptying each art list once made (its memory serves the live art): the layers
    // keep their own values and sublayers only.
    std::vector<AILayerHandle> buildTaking(AIDocumentHandle document, std::vector<LayerSpec>& layers,
                                           ArtDictionaries& dictionaries);
    // The values of live layers and everything in them.
    std::vector<LayerSpec> read(const std::vector<AILayerHandle>& layers) const { return readLayers(layers, true); }
    // The same without their art: the layers' values and sublayers alone.
    std::vector<LayerSpec> readShape(const std::vector<AILayerHandle>& layers) const { return readLayers(layers, false); }
    // Destroys the layers and everything in them: their handles are dead.
    void dispose(const std::vector<AILayerHandle>& layers);

    // Art made from values that nothing holds yet (no parent, no layer): the caller places
    // it. Art of the spec without a UUID gets one of the host's own.
    AIArtHandle makeArt(AIDocumentHandle document, const ArtSpec& spec);
    // The values of live art and everything it holds.
    ArtSpec readArt(AIArtHandle art) const;
    // Destroys the art and everything it holds (the caller takes it out of its parent).
    void disposeArt(AIArtHandle art);
    // A new layer with its layer group (parent null: a top-level layer); the caller puts it
    // in its document's or parent's list and the group among the parent group's art.
    AILayerHandle addLayer(AIDocumentHandle document, AILayerHandle parent, const LayerSpec& spec) {
        ArtDictionaries none;
        return buildLayer(document, parent, spec, none);
    }
    // Forgets a layer but not its layer group, which lives on as art (a layer made a group).
    void forgetLayer(AILayerHandle layer) { layers_.remove(layer); }

    HostLayer* findLayer(AILayerHandle layer) { return layers_.find(layer); }
    HostArt* findArt(AIArtHandle art) { return art_.find(art); }
    const HostArt* findArt(AIArtHandle art) const { return art_.find(art); }
    // Live art of that type, or null.
    HostArt* findArt(AIArtHandle art, ArtType type) {
        HostArt* found = art_.find(art);
        return found && found->properties.type == type ? found : nullptr;
    }
    // Every live art object of every document, layers' and detached alike.
    template <class Visit>
    void eachArt(Visit visit) {
        for (auto& [id, art] : art_.live()) visit(art);
    }

private:
    // Layer and Art const: their values are copied; otherwise moved.
    template <class Layer>
    AILayerHandle buildLayer(AIDocumentHandle document, AILayerHandle parent, Layer& spec, ArtDictionaries& dictionaries);
    template <class Art>
    AIArtHandle buildArt(AIArtHandle parent, Art& spec, ArtDictionaries& dictionaries);
    std::vector<LayerSpec> readLayers(const std::vector<AILayerHandle>& layers, bool withArt) const;
    LayerSpec readLayer(AILayerHandle layer, bool withArt) const;

    HandleTable<HostLayer> layers_{"layer"};
    HandleTable<HostArt> art_{"art"};
};

}  // namespace aihost

// The art a document file's writer and its nesting check walk: given in the document's
// values, or lent where it lies (LentArt). Both answer alike, so one walk serves both.
#pragma once
#include <span>

#include <aihost/document_file.h>

namespace aihost {

// Art given in the document's values.
struct GivenArt {
    std::span<const ArtSpec> ofLayer(const LayerSpec& layer) const { return layer.art; }
    const ArtProperties& properties(const ArtSpec& art) const { return art.properties; }
    std::span<const ArtSpec> children(const ArtSpec& art) const { return art.art; }
    const DictionarySpec& dictionary(const ArtSpec& art) const { return art.dictionary; }
};

// Art a LentArt lends.
struct BorrowedArt {
    const LentArt& lent;
    std::span<const AIArtHandle> ofLayer(const LayerSpec& layer) const { return lent.ofLayer(layer); }
    const ArtProperties& properties(AIArtHandle art) const { return lent.properties(art); }
    std::span<const AIArtHandle> children(AIArtHandle art) const { return lent.children(art); }
    DictionarySpec dictionary(AIArtHandle art) const { return lent.dictionary(art); }
};

}  // namespace aihost

// The art styles of the open documents. Every art has a style: the anonymous one of its
// own, which reads the art's path style and blend as they are, unless a style of its
// document was applied to it. Named styles belong to their document (names unique in it)
// and die with it, like their handles. Not counted: a plug-in has nothing of a style to
// give back.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

#include <aihost/art.h>
#include <aihost/handles.h>

namespace aihost {

// One fill or stroke of a style.
struct StylePaintField {
    bool stroke = false;
    Paint paint;
    AIReal width = 1;  // a stroke's
    bool operator==(const StylePaintField&) const = default;
};

// The transparency of a style: a blend mode (0 normal to 15) and an opacity (0 to 1).
struct StyleBlend {
    std::int32_t mode = 0;
    AIReal opacity = 1;
    bool operator==(const StyleBlend&) const = default;
};

struct ArtStyleSpec {
    std::string name;  // UTF-8; "" for an art's anonymous style
    std::vector<StylePaintField> fields;   // fills and strokes, in painting order
    std::vector<std::string> preEffects;   // live effects before the fields, by name
    std::vector<std::string> postEffects;  // and after them
    StyleBlend blend;
    std::uint32_t flags = 0;  // passed through
    bool operator==(const ArtStyleSpec&) const = default;
};

// What the anonymous style of art reads: a path's fill and stroke, the art's blend.
ArtStyleSpec anonymousStyleOf(const ArtProperties& art);

struct HostArtStyle {
    AIDocumentHandle document = nullptr;
    AIArtHandle owner = nullptr;  // the art of an anonymous style; null for a named one
    ArtStyleSpec spec;            // a named style's
};

class Artwork;

class ArtStyleStore {
public:
    // Makes the named styles of a document being opened.
    void build(AIDocumentHandle document, const std::vector<ArtStyleSpec>& styles);
    // The named styles of a document, oldest first.
    std::vector<ArtStyleSpec> read(AIDocumentHandle document) const;
    // Forgets the styles of a closing document; their handles die.
    void dispose(AIDocumentHandle document);

    AIArtStyleHandle addNamed(AIDocumentHandle document, const ArtStyleSpec& spec);
    HostArtStyle* find(AIArtStyleHandle style) { return styles_.find(style); }
    // The named style of that name in the document, or null.
    AIArtStyleHandle named(AIDocumentHandle document, std::string_view name) const;

    // The style of live art: the one applied to it while it lives, else its anonymous
    // style (made on first use).
    AIArtStyleHandle styleOf(AIArtHandle art, AIDocumentHandle document);
    // Applies a live style of the art's document to it; its own anonymous style undoes that.
    void apply(AIArtHandle art, AIArtStyleHandle style);
    // The named style applied to the art, or null (what a document file keeps).
    AIArtStyleHandle appliedNamed(AIArtHandle art) const;
    // What a style holds now: an anonymous style reads its art; null for dead styles or art.
    std::optional<ArtStyleSpec> contents(AIArtStyleHandle style, Artwork& artwork);
    // Every named style of the document, to read or change.
    template <class Visit>
    void eachNamed(AIDocumentHandle document, Visit visit) {
        for (auto& [id, style] : styles_.live())
            if (style.document == document && style.owner == nullptr) visit(style.spec);
    }

private:
    HandleTable<HostArtStyle> styles_{"art style"};
    std::map<AIArtHandle, AIArtStyleHandle> anonymous_;  // art -> its own style
    std::map<AIArtHandle, AIArtStyleHandle> applied_;    // art -> the style applied to it
};

}  // namespace aihost

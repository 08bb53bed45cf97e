// The host's open documents: the current one, their artboards, layers and art. Every
// artboard keeps an id of its own, so a properties object bound to it follows it when
// other artboards come and go.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

#include <aihost/application.h>
#include <aihost/art_styles.h>
#include <aihost/artwork.h>
#include <aihost/colors.h>
#include <aihost/handles.h>

namespace aihost {

inline AIColor whiteArtboardColor() {
    AIColor white{};
    white.kind = kThreeColor;
    white.c.rgb = {1, 1, 1};
    return white;
}

struct HostArtboard {
    std::uint64_t id = 0;  // 0: not an artboard of a document (a properties object's own copy)
    AIRealRect bounds{0, 0, 0, 0};
    std::string name;  // UTF-8
    AIRealPoint rulerOrigin{0, 0};
    bool flagA = false;
    bool flagB = false;
    // What the artboard is painted with: white until set. Only gray, four-colour,
    // three-colour and none records are kept.
    AIColor color = whiteArtboardColor();
};

struct HostDocument {
    std::string name;
    std::string path;  // "" unsaved
    bool modified = false;
    std::vector<AILayerHandle> layers;  // top-level layers, frontmost first
    std::vector<HostArtboard> artboards;
    std::int32_t active = 0;  // index of the active artboard
    AIReal scale = 1.0;
    AIDocumentViewHandle view = nullptr;  // its one view
    ViewSpec viewState;                   // what that view shows
    AILayerHandle currentLayer = nullptr;  // where new art goes: the first layer at open
    std::int32_t layersMade = 0;           // layers it ever had, for the titles of new ones
    // Named text styles in the order style sets list them, the normal one of each kind first.
    std::vector<TextStyleSpec> charStyles;
    std::vector<TextStyleSpec> paraStyles;
};

class Documents : public Application::Component {
public:
    static Documents& of(Application& app) { return app.component<Documents>(); }

    // Opens a document made from the description; it becomes the current one.
    AIDocumentHandle open(const DocumentSpec& spec);
    // The same with the document's dictionaries and resources, as a file gives them.
    AIDocumentHandle make(Application& app, const DocumentSpec& spec);
    // The same, moving the art's values out of the spec rather than copying them.
    AIDocumentHandle make(Application& app, DocumentSpec&& spec);
    bool close(AIDocumentHandle document);
    bool activate(AIDocumentHandle document);
    HostDocument* find(AIDocumentHandle document) { return table_.find(document); }
    // The live document; std::invalid_argument when there is none of that handle.
    HostDocument& existing(AIDocumentHandle document);
    // The open documents, the most recently opened first.
    std::vector<AIDocumentHandle> newestFirst() const;
    AIDocumentHandle current() const { return order_.empty() ? nullptr : order_.back(); }
    std::size_t count() const { return table_.size(); }
    // The live document a view handle belongs to, or null.
    HostDocument* findByView(AIDocumentViewHandle view);

    // The values of a live document, layers and (unless not `withArt`) art included.
    DocumentSpec spec(AIDocumentHandle document, bool withArt = true);
    // Writes the document's file at `path` (its values, dictionaries and resources), its
    // layers' art read where it lies rather than copied; `adjust` changes the document's own
    // values first (the name and path of a save as). A DocumentFileError is told as the host's.
    void writeFile(Application& app, AIDocumentHandle document, const std::string& path,
                   const std::function<void(DocumentSpec&)>& adjust = {});
    Artwork& artwork() { return artwork_; }
    CustomColorStore& customColors() { return customColors_; }
    ArtStyleStore& artStyles() { return artStyles_; }

    // An artboard made from a spec, with a fresh id.
    static HostArtboard artboard(const ArtboardSpec& spec);
    // The artboard of that id in a live document, or null.
    HostArtboard* findArtboard(AIDocumentHandle document, std::uint64_t id);
    // Removes the artboard at a valid index; the active index follows the artboard it named,
    // or moves to the artboard now at the removed one's place (the last one when it was last).
    static void removeArtboard(HostDocument& document, std::size_t index);

private:
    // Spec const: the art's values are copied; otherwise moved.
    template <class Spec>
    AIDocumentHandle openFrom(Spec& spec, ArtDictionaries& dictionaries);
    template <class Spec>
    AIDocumentHandle makeFrom(Application& app, Spec& spec);

    HandleTable<HostDocument> table_{"document"};
    HandleTable<AIDocumentHandle> views_{"view"};  // view -> its document
    std::vector<AIDocumentHandle> order_;  // open documents, the most recently activated last
    CustomColorStore customColors_;  // the custom colours of every open document
    ArtStyleStore artStyles_;        // the art styles of every open document
    Artwork artwork_;  // the layers and art of every open document
};

// A document file read, its DocumentFileError told as the host's ("aihost: ...").
DocumentSpec readFileAt(const std::string& path);

}  // namespace aihost

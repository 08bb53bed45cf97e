// What the art suites share: finding live art, the lock rules, placing art by paint
// order (the stacking rules of host/HOST.md "AI Art Suite") and the modified flag.
#pragma once
#include <map>

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/errors.h>

namespace aihost {
namespace art_edit {

// The live art of a handle, or null (dead, foreign, no handle at all).
HostArt* find(Application& app, AIArtHandle art);
// Whether the art is the group art of a layer.
bool isLayerGroup(Application& app, AIArtHandle art);
// Whether the art, a group it is in, or its layer (or a parent layer) is locked.
bool locked(Application& app, AIArtHandle art);
// Whether the layer and its parent layers are visible and editable.
bool layerOpen(Application& app, AILayerHandle layer);
// Sets the modified flag of the art's document.
void modified(Application& app, AIArtHandle art);

// Puts art that no parent holds yet (or takes art out of its place and puts it) where the
// paint order says, relative to the prep art; the art and everything it holds join the
// destination's layer. Answers kNoErr, kBadParameterErr (an order or prep art that names
// no place, a place inside the art itself) or kLockedErr.
SPErr place(Application& app, AIDocumentHandle document, AIArtHandle art, ASInt16 order, AIArtHandle prep);

}  // namespace art_edit
}  // namespace aihost

namespace aihost {

// What the art suites keep per document beside the art tree: the isolated art, the
// insertion point, and the safe handles handed out (one per art, never counted).
struct ArtSuiteState : Application::Component {
    static ArtSuiteState& of(Application& app) { return app.component<ArtSuiteState>(); }
    std::map<AIDocumentHandle, AIArtHandle> isolated;
    std::map<AIDocumentHandle, AIArtHandle> insertionPoint;
    HandleTable<AIArtHandle> safeHandles{"safe art"};
    std::map<AIArtHandle, void*> safeHandleOf;

    // What a closing document's art had here goes with it.
    void documentClosing(AIDocumentHandle document) override {
        isolated.erase(document);
        insertionPoint.erase(document);
        std::erase_if(safeHandleOf, [&](const auto& entry) {
            const HostArt* art = Documents::of(app).artwork().findArt(entry.first);
            if (art && art->document != document) return false;
            safeHandles.remove(entry.second);
            return true;
        });
    }
    explicit ArtSuiteState(Application& owner) : app(owner) {}
    Application& app;
};

}  // namespace aihost

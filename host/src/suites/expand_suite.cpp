// "AI Expand Suite" 4: art that stands for other art (a plug-in group's result, a
// compound path's paths) becomes a plain group of that art.
#include <sdk/ai_art.h>
#include <sdk/ai_expand.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>
#include <aihost/uids.h>

#include "../art_edit.h"

namespace aihost {
namespace {

bool expands(ArtType type) { return type == ArtType::PluginGroup || type == ArtType::CompoundPath; }

// A plug-in group or compound path is replaced, at its place, by a group of the art it
// held, which takes over its name and UID; other art is already as expanded as it gets.
AIErr Expand(HostCall& call, AIArtHandle art, ASInt32, ASInt32) {
    Application& app = call.app();
    HostArt* found = art_edit::find(app, art);
    if (!found || art_edit::isLayerGroup(app, art)) return kBadParameterErr;
    if (art_edit::locked(app, art)) return kLockedErr;
    if (!expands(found->properties.type)) return kNoErr;

    Artwork& artwork = Documents::of(app).artwork();
    ArtSpec spec;
    spec.properties.storedName = found->properties.storedName;
    const AIArtHandle result = artwork.makeArt(found->document, spec);
    if (const AIErr code = art_edit::place(app, found->document, result, kPlaceAbove, art)) {
        artwork.disposeArt(result);
        return code;
    }
    HostArt& held = *art_edit::find(app, art);
    const std::vector<AIArtHandle> children = held.children;
    for (const AIArtHandle child : children) art_edit::place(app, held.document, child, kPlaceInsideOnBottom, result);
    Uids::of(app).moveUid(art, result);
    std::erase(art_edit::find(app, held.parent)->children, art);
    artwork.disposeArt(art);
    call.outHandle(result);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& expandSuite() {
    using T = AIExpandSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIExpandSuite, kAIExpandSuiteVersion).fn<&T::Expand, &Expand>("Expand").build();
    return def;
}
}  // namespace suites

}  // namespace aihost

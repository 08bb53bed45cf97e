// "AI Expand Suite" 4: art that stands for other art (a plug-in group's result, a
// compound path's paths) becomes a plain group of that art; a point text frame becomes a
// group of its glyphs' outlines (host decision 6 of the text engine).
#include <sdk/ai_art.h>
#include <sdk/ai_expand.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>
#include <aihost/uids.h>

#include "../art_edit.h"
#include "../text/text_layout.h"

namespace aihost {
namespace {

bool expands(ArtType type) {
    return type == ArtType::PluginGroup || type == ArtType::CompoundPath || type == ArtType::TextFrame;
}

ArtSpec rectanglePath(const AIRealRect& box) {
    ArtSpec path;
    path.properties.type = ArtType::Path;
    path.properties.closed = true;
    path.properties.style.fill = Color{};
    for (const AIRealPoint point : {AIRealPoint{box.left, box.top}, AIRealPoint{box.right, box.top},
                                    AIRealPoint{box.right, box.bottom}, AIRealPoint{box.left, box.bottom}}) {
        Anchor anchor;
        anchor.point = anchor.in = anchor.out = point;
        anchor.corner = true;
        path.properties.anchors.push_back(anchor);
    }
    return path;
}

// One outline per glyph that has one, the last glyph first (so the group's last child is
// the first glyph): a filled rectangle of the glyph's box, or for a glyph with a hole a
// compound path of that rectangle and a smaller one inside it.
std::vector<ArtSpec> glyphOutlines(const TextFrame& frame) {
    std::vector<ArtSpec> outlines;
    const text_layout::Layout laid = text_layout::layout(frame.anchor, frame.story.text, frame.story.characters);
    for (auto it = laid.glyphs.rbegin(); it != laid.glyphs.rend(); ++it) {
        if (!it->outlined) continue;
        if (!it->holed) {
            outlines.push_back(rectanglePath(it->box));
            continue;
        }
        const AIReal inset = (it->box.right - it->box.left) / 4;
        ArtSpec compound;
        compound.properties.type = ArtType::CompoundPath;
        compound.art.push_back(rectanglePath(it->box));
        compound.art.push_back(rectanglePath(
            {it->box.left + inset, it->box.top - inset, it->box.right - inset, it->box.bottom + inset}));
        outlines.push_back(std::move(compound));
    }
    return outlines;
}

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
    if (found->properties.type == ArtType::TextFrame) spec.art = glyphOutlines(found->properties.frame);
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

// "AI Blend Style Suite" 5: blending mode, opacity and knockout of art.
#include <sdk/ai_blend_style.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

// Resolves the handle to the host's art through art_edit; an unknown handle gives null.
HostArt* find(HostCall& call, AIArtHandle art) { return art_edit::find(call.app(), art); }

// An edit of the art's appearance: live, unlocked art only; the document is modified.
template <class Apply>
AIErr edit(HostCall& call, AIArtHandle art, bool valid, Apply apply) {
    // An unknown handle or an invalid value is reported as a parameter error before the lock is
    // checked. So locked art given a bad value answers kBadParameterErr, not kLockedErr.
    HostArt* found = find(call, art);
    if (!found || !valid) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    // The change is applied only after every check has passed, and only then is the document
    // marked modified.
    apply(found->properties);
    art_edit::modified(call.app(), art);
    return kNoErr;
}

AIErr GetBlendingMode(HostCall& call, AIArtHandle art, AIBlendingMode* mode) {
    const HostArt* found = find(call, art);
    if (!found || !mode) return kBadParameterErr;
    *mode = found->properties.blendMode;
    call.outNum(*mode);
    return kNoErr;
}

AIErr SetBlendingMode(HostCall& call, AIArtHandle art, AIBlendingMode mode) {
    // Both ends of the mode range are accepted; any value outside it is rejected before the art is
    // touched.
    return edit(call, art, mode >= kAINormalBlendingMode && mode <= kAILastBlendingMode,
                [&](ArtProperties& p) { p.blendMode = mode; });
}

AIErr GetOpacity(HostCall& call, AIArtHandle art, AIReal* opacity) {
    const HostArt* found = find(call, art);
    if (!found || !opacity) return kBadParameterErr;
    *opacity = found->properties.opacity;
    call.outReal(*opacity);
    return kNoErr;
}

AIErr SetOpacity(HostCall& call, AIArtHandle art, AIReal opacity) {
    // Accepts 0 to 1 inclusive. For example, 1.5 is rejected, and so is NaN, because it fails both
    // comparisons.
    return edit(call, art, opacity >= 0 && opacity <= 1, [&](ArtProperties& p) { p.opacity = opacity; });
}

AIErr GetKnockout(HostCall& call, AIArtHandle art, AIKnockout* knockout) {
    const HostArt* found = find(call, art);
    if (!found || !knockout) return kBadParameterErr;
    *knockout = static_cast<AIKnockout>(found->properties.knockout);
    call.outNum(*knockout);
    return kNoErr;
}

// An inherited knockout is the nearest parent's own; at the top (a layer group) it is off.
AIErr GetInheritedKnockout(HostCall& call, AIArtHandle art, AIKnockout* knockout) {
    // Walks up through parents while they inherit. For example, art Inherited, its group
    // Inherited, the group's parent On gives On. A parent handle that is not found ends the walk
    // with Off.
    const HostArt* found = find(call, art);
    if (!found || !knockout) return kBadParameterErr;
    while (found && found->properties.knockout == Knockout::Inherited) found = find(call, found->parent);
    *knockout = found ? static_cast<AIKnockout>(found->properties.knockout) : kAIKnockoutOff;
    call.outNum(*knockout);
    return kNoErr;
}

AIErr SetKnockout(HostCall& call, AIArtHandle art, AIKnockout knockout) {
    // Accepts Off through Inherit inclusive and stores the value cast into the host's Knockout
    // type.
    return edit(call, art, knockout >= kAIKnockoutOff && knockout <= kAIKnockoutInherit,
                [&](ArtProperties& p) { p.knockout = static_cast<Knockout>(knockout); });
}

}  // namespace

namespace suites {
const SuiteDef& blendStyleSuite() {
    using T = AIBlendStyleSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIBlendStyleSuite, kAIBlendStyleSuiteVersion)
                                    .fn<&T::GetBlendingMode, &GetBlendingMode>("GetBlendingMode")
                                    .fn<&T::SetBlendingMode, &SetBlendingMode>("SetBlendingMode")
                                    .fn<&T::GetOpacity, &GetOpacity>("GetOpacity")
                                    .fn<&T::SetOpacity, &SetOpacity>("SetOpacity")
                                    .fn<&T::GetKnockout, &GetKnockout>("GetKnockout")
                                    .fn<&T::GetInheritedKnockout, &GetInheritedKnockout>("GetInheritedKnockout")
                                    .fn<&T::SetKnockout, &SetKnockout>("SetKnockout")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

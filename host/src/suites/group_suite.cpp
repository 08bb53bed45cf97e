// "AI Group Suite" 5: whether a group clips its art.
#include <sdk/ai_group.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

// Live group art (a layer group included), or null.
HostArt* group(HostCall& call, AIArtHandle art) {
    HostArt* found = art_edit::find(call.app(), art);
    // Any art of type Group passes, so callers that must not change layer groups test isLayerGroup
    // themselves.
    return found && found->properties.type == ArtType::Group ? found : nullptr;
}

AIErr GetGroupClipped(HostCall& call, AIArtHandle art, AIBoolean* clipped) {
    const HostArt* found = group(call, art);
    if (!found || !clipped) return kBadParameterErr;
    *clipped = found->properties.clipped;
    call.outNum(*clipped);
    return kNoErr;
}

AIErr SetGroupClipped(HostCall& call, AIArtHandle art, AIBoolean clipped) {
    HostArt* found = group(call, art);
    // Layer groups can be read but not set. Because this test runs before the lock test, a locked
    // layer group gives kBadParameterErr, not kLockedErr.
    if (!found || art_edit::isLayerGroup(call.app(), art)) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    // Any nonzero value is stored as true.
    found->properties.clipped = clipped != 0;
    // The art is marked modified only after the flag is stored.
    art_edit::modified(call.app(), art);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& groupSuite() {
    using T = AIGroupSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIGroupSuite, kAIGroupSuiteVersion)
                                    .fn<&T::GetGroupClipped, &GetGroupClipped>("GetGroupClipped")
                                    .fn<&T::SetGroupClipped, &SetGroupClipped>("SetGroupClipped")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

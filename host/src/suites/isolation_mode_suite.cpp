// "AI Isolation Mode" 6: one group of the current document may be isolated for editing.
#include <sdk/ai_isolation_mode.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

// The live isolated art of a document, or null.
AIArtHandle isolatedIn(HostCall& call, AIDocumentHandle document) {
    // The isolated art of every open document lives in one application-wide map keyed by document
    // handle, so each document can have at most one isolated group at a time.
    const auto& isolated = ArtSuiteState::of(call.app()).isolated;
    const auto at = isolated.find(document);
    // An entry whose art no longer resolves reads as "no isolation" here, but the stale entry is
    // left in the map; later isolation of the same document overwrites it.
    return at != isolated.end() && art_edit::find(call.app(), at->second) ? at->second : nullptr;
}

// Groups other than layer groups can be isolated.
bool canIsolate(HostCall& call, AIArtHandle art) {
    const HostArt* found = art_edit::find(call.app(), art);
    // Unknown art answers false rather than an error, and non-group art and the group behind a
    // layer are both refused.
    return found && found->properties.type == ArtType::Group && !art_edit::isLayerGroup(call.app(), art);
}

AIErr EnterIsolationMode(HostCall& call, AIArtHandle art, AIBoolean isolate) {
    const HostArt* found = art_edit::find(call.app(), art);
    if (!found) return kBadParameterErr;
    auto& isolated = ArtSuiteState::of(call.app()).isolated;
    if (isolate) {
        if (!canIsolate(call, art)) return kBadParameterErr;
        // Isolating a second group of the same document replaces the first one without ending it
        // separately.
        isolated[found->document] = art;
        return kNoErr;
    }
    // Ending isolation is for the art that is isolated.
    if (isolatedIn(call, found->document) != art) return kBadParameterErr;
    isolated.erase(found->document);
    return kNoErr;
}

AIErr GetIsolatedArtAndParents(HostCall& call, AIArtHandle* isolated, AIArtHandle* parent) {
    if (!isolated) return kBadParameterErr;
    // Unlike EnterIsolationMode, which works on the art's document, the answer is about the
    // current document only.
    const AIDocumentHandle document = Documents::of(call.app()).current();
    if (!document) return kNoDocumentErr;
    *isolated = isolatedIn(call, document);
    call.outHandle(*isolated);
    if (parent) {
        *parent = *isolated ? art_edit::find(call.app(), *isolated)->parent : nullptr;
        call.outHandle(*parent);
    }
    return kNoErr;
}

Answer<AIBoolean> IsInIsolationMode(HostCall& call) {
    return AIBoolean{isolatedIn(call, Documents::of(call.app()).current()) != nullptr};
}

Answer<AIBoolean> IsIsolatedArt(HostCall& call, AIArtHandle art) {
    const HostArt* found = art_edit::find(call.app(), art);
    // Unknown art answers false rather than kBadParameterErr.
    return AIBoolean{found && isolatedIn(call, found->document) == art};
}

Answer<AIBoolean> CanIsolateArt(HostCall& call, AIArtHandle art) { return AIBoolean{canIsolate(call, art)}; }

}  // namespace

namespace suites {
const SuiteDef& isolationModeSuite() {
    using T = AIIsolationModeSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIIsolationModeSuite, kAIIsolationModeSuiteVersion)
            .fn<&T::EnterIsolationMode, &EnterIsolationMode>("EnterIsolationMode")
            .fn<&T::GetIsolatedArtAndParents, &GetIsolatedArtAndParents>("GetIsolatedArtAndParents")
            .fn<&T::IsInIsolationMode, &IsInIsolationMode>("IsInIsolationMode")
            .fn<&T::IsIsolatedArt, &IsIsolatedArt>("IsIsolatedArt")
            .fn<&T::CanIsolateArt, &CanIsolateArt>("CanIsolateArt")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

// "AI Matching Art Suite" 7: the art of given types and attribute bits, in document order.
#include <sdk/ai_art.h>
#include <sdk/ai_matching_art.h>

#include <span>
#include <vector>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/memory_handles.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

bool matches(const ArtProperties& art, const AIMatchingArtSpec& spec) {
    const bool typed = spec.type == kAnyArt || spec.type == static_cast<ASInt16>(art.type);
    const auto which = static_cast<std::uint32_t>(spec.whichAttr);
    return typed && (art.userAttributes & which) == (static_cast<std::uint32_t>(spec.attr) & which);
}

// The art and everything inside it, depth first in stacking order (frontmost first); layer
// groups are walked but never match. Hidden and locked art is found like any other.
void collect(Application& app, AIArtHandle handle, std::span<const AIMatchingArtSpec> specs,
             std::vector<void*>& found) {
    const HostArt& art = *art_edit::find(app, handle);
    if (!art_edit::isLayerGroup(app, handle)) {
        for (const AIMatchingArtSpec& spec : specs) {
            if (matches(art.properties, spec)) {
                found.push_back(handle);
                break;
            }
        }
    }
    for (const AIArtHandle child : art.children) collect(app, child, specs, found);
}

AIErr answer(HostCall& call, std::vector<void*> found, AIArtHandle*** matches, ASInt32* numMatches) {
    *numMatches = static_cast<ASInt32>(found.size());
    *matches = reinterpret_cast<AIArtHandle**>(MemoryHandles::of(call.app()).add(std::move(found)));
    call.outNum(*numMatches);
    return kNoErr;
}

bool validQuery(const AIMatchingArtSpec* specs, ASInt16 numSpecs, AIArtHandle*** matches, ASInt32* numMatches) {
    return matches && numMatches && numSpecs >= 0 && (specs || numSpecs == 0);
}

AIErr GetMatchingArt(HostCall& call, const AIMatchingArtSpec* specs, ASInt16 numSpecs, AIArtHandle*** matches,
                     ASInt32* numMatches) {
    if (!validQuery(specs, numSpecs, matches, numMatches)) return kBadParameterErr;
    Documents& documents = Documents::of(call.app());
    const HostDocument* document = documents.find(documents.current());
    if (!document) return kNoDocumentErr;
    std::vector<void*> found;
    for (const AILayerHandle layer : document->layers)
        collect(call.app(), documents.artwork().findLayer(layer)->group, {specs, std::size_t(numSpecs)}, found);
    return answer(call, std::move(found), matches, numMatches);
}

AIErr GetMatchingArtFromArt(HostCall& call, AIArtHandle art, const AIMatchingArtSpec* specs, ASInt16 numSpecs,
                            AIArtHandle*** matches, ASInt32* numMatches) {
    if (!art_edit::find(call.app(), art) || !validQuery(specs, numSpecs, matches, numMatches))
        return kBadParameterErr;
    std::vector<void*> found;
    collect(call.app(), art, {specs, std::size_t(numSpecs)}, found);
    return answer(call, std::move(found), matches, numMatches);
}

}  // namespace

namespace suites {
const SuiteDef& matchingArtSuite() {
    using T = AIMatchingArtSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIMatchingArtSuite, kAIMatchingArtSuiteVersion)
                                    .fn<&T::GetMatchingArt, &GetMatchingArt>("GetMatchingArt")
                                    .fn<&T::GetMatchingArtFromArt, &GetMatchingArtFromArt>("GetMatchingArtFromArt")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

// "AI Matching Art Suite" 7: the art of given types and attribute bits, in document order.
#include <sdk/ai_art.h>
#include <sdk/ai_matching_art.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/md_memory.h>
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
             std::vector<AIArtHandle>& found) {
    const HostArt& art = *art_edit::find(app, handle);
    // Layer groups are groups: other art needs no look-up of its layer.
    if (art.properties.type != ArtType::Group || !art_edit::isLayerGroup(app, handle)) {
        for (const AIMatchingArtSpec& spec : specs) {
            if (matches(art.properties, spec)) {
                found.push_back(handle);
                break;
            }
        }
    }
    for (const AIArtHandle child : art.children) collect(app, child, specs, found);
}

// The found art in a memory block of the host's, which the plug-in frees with "AI MdMemory
// Suite"; a block is made also when nothing was found.
AIErr answer(HostCall& call, const std::vector<AIArtHandle>& found, AIArtHandle*** matches, ASInt32* numMatches) {
    const AIMdMemoryHandle block = MdMemory::of(call.app()).allocate(
        found.size() * sizeof(AIArtHandle), std::to_string(found.size()) + " art handles");
    std::copy(found.begin(), found.end(), static_cast<AIArtHandle*>(*block));
    *matches = reinterpret_cast<AIArtHandle**>(block);
    *numMatches = static_cast<ASInt32>(found.size());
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
    std::vector<AIArtHandle> found;
    for (const AILayerHandle layer : document->layers)
        collect(call.app(), documents.artwork().findLayer(layer)->group, {specs, std::size_t(numSpecs)}, found);
    return answer(call, found, matches, numMatches);
}

AIErr GetMatchingArtFromArt(HostCall& call, AIArtHandle art, const AIMatchingArtSpec* specs, ASInt16 numSpecs,
                            AIArtHandle*** matches, ASInt32* numMatches) {
    if (!art_edit::find(call.app(), art) || !validQuery(specs, numSpecs, matches, numMatches))
        return kBadParameterErr;
    std::vector<AIArtHandle> found;
    collect(call.app(), art, {specs, std::size_t(numSpecs)}, found);
    return answer(call, found, matches, numMatches);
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

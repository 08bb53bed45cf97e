// "AI Placed Suite" 11: what the host knows of a placed art's file: the custom colours it
// uses, as the document file lists them. Art that is not live placed art answers 'PARM'.
#include <sdk/ai_placed.h>

#include <aihost/documents.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>

namespace aihost {
namespace {

const HostArt* findPlaced(HostCall& call, AIArtHandle art) {
    return Documents::of(call.app()).artwork().findArt(art, ArtType::Placed);
}

AIErr CountPlacedCustomColors(HostCall& call, AIArtHandle placed, ASInt32* count) {
    const HostArt* a = findPlaced(call, placed);
    if (!a || !count) return kBadParameterErr;
    call.outNum(*count = static_cast<ASInt32>(a->properties.customColors.size()));
    return kNoErr;
}

AIErr GetNthPlacedCustomColorName(HostCall& call, AIArtHandle placed, ASInt32 n, AIUnicodeStringRef* name) {
    const HostArt* a = findPlaced(call, placed);
    if (!a || !name || n < 0 || static_cast<std::size_t>(n) >= a->properties.customColors.size()) return kBadParameterErr;
    const std::string& color = a->properties.customColors[static_cast<std::size_t>(n)];
    *name = UnicodeStrings::of(call.app()).createUtf8(color);
    call.outHandle(*name).outStr(color);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& placedSuite() {
    using T = AIPlacedSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIPlacedSuite, kAIPlacedSuiteVersion)
            .fn<&T::CountPlacedCustomColors, &CountPlacedCustomColors>("CountPlacedCustomColors")
            .fn<&T::GetNthPlacedCustomColorName, &GetNthPlacedCustomColorName>("GetNthPlacedCustomColorName")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

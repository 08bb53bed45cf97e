// "AI UUID Suite" 3: the 16-byte UUID of art.
#include <algorithm>

#include <sdk/ai_uuid.h>

#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr GetArtUUID(HostCall& call, AIArtHandle art, AIUUID* uuid) {
    const HostArt* a = Documents::of(call.app()).artwork().findArt(art);
    if (!a || !uuid) return kBadParameterErr;
    std::copy(a->properties.uuid.begin(), a->properties.uuid.end(), uuid->bytes);
    std::string hex;
    for (const std::uint8_t b : a->properties.uuid) {
        static constexpr char kDigits[] = "0123456789abcdef";
        // Each byte becomes two digits, high nibble first. For example, 0x3c gives '3' from 0x3c
        // >> 4 and 'c' from 0x3c & 15.
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    call.out(hex);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& uuidSuite() {
    using T = AIUUIDSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUUIDSuite, kAIUUIDSuiteVersion)
                                    .fn<&T::GetArtUUID, &GetArtUUID>("GetArtUUID")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

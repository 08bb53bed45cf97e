// Art names as the host stores them. For any bytes: decoding never fails; a name that can
// be stored is stored without spaces and decodes to exactly itself.
#include <aihost/art_names.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)aihost::decodeArtName(text);
    if (const auto stored = aihost::encodeArtName(text)) {
        FUZZ_REQUIRE(stored->find(' ') == std::string::npos);
        FUZZ_REQUIRE(aihost::decodeArtName(*stored) == text);
    }
    return 0;
}

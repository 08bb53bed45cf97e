// Art names as the framework stores them on the host. For any bytes: encoding and decoding
// never fail and decoding the stored form gives the name back with "_" for each space; for
// well-formed text the host reads the stored form back as the name itself, so a tag is
// found again under the name it was given. Both hold unless a space comes right before an
// "x": the stored form of a space is a bare "_", so " xBF_" is stored as "_xBF_x5F_", whose
// start is also the escape of "¿" (a limit of the stored form, not of either reader).
#include <aihost/art_names.h>
#include <aihost/utf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "aip/PluginGlobals.h"
#include "aip/art/ArtNames.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool globals = zel::aip::PluginGlobals::instance() != nullptr;  // holds the escape table
    FUZZ_REQUIRE(globals);
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string stored = zel::aip::encodeArtName(name);
    (void)zel::aip::decodeArtName(name);
    if (name.find(" x") != std::string::npos) return 0;
    std::string underscored = name;
    std::replace(underscored.begin(), underscored.end(), ' ', '_');
    FUZZ_REQUIRE(zel::aip::decodeArtName(stored) == underscored);
    if (!name.empty() && aihost::utf::isWellFormedUtf8(name)) FUZZ_REQUIRE(aihost::decodeArtName(stored) == name);
    return 0;
}

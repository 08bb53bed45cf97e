// Preset file texts: what the presets folder holds, whoever wrote it. Any bytes read as a
// preset, never a crash or undefined behaviour; the preset read is written as the header
// and 26 labelled lines, and that text, read and written once more, comes back unchanged.
// Input: the file's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugin/PresetFile.h"
#include "plugin/krv/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::string written = tag::formatPreset(tag::parsePreset(input.rest()));
    FUZZ_REQUIRE(krv::split(written, '\n').size() == 27);
    FUZZ_REQUIRE(tag::formatPreset(tag::parsePreset(written)) == written);
    return 0;
}

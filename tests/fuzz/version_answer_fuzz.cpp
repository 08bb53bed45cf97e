// The maker's server's answer to the version query. Any bytes are read as a version or
// refused, never a crash or undefined behaviour; a version read is finite and shown only
// as its leading digits, dots and exponent, at most 16 bytes, all taken from the answer.
// Input: the answer's body.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugin/krv/VersionAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::string body = input.rest();
    const auto answer = krv::readVersionAnswer(body);
    if (!answer) return 0;
    FUZZ_REQUIRE(std::isfinite(answer->number));
    FUZZ_REQUIRE(!answer->shown.empty() && answer->shown.size() <= 16);
    FUZZ_REQUIRE(answer->shown.find_first_not_of("0123456789.eE+-") == std::string::npos);
    FUZZ_REQUIRE(body.find(answer->shown) != std::string::npos);
    return 0;
}

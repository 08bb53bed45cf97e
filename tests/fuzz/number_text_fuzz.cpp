// The shell's number texts and line splitting: what it reads from panel fields, preset files
// and the update server's answer. Any bytes are read as a number or refused, never a crash
// or undefined behaviour; a refused text leaves the value alone; a number read is written
// in any number of decimals as a text that reads back, and held inside 32 bits rounded and
// cut toward zero (NaN as 0). Split at any delimiter and joined again, a text without CR and
// without a final delimiter comes back whole.
// Input: one byte of decimals (signed), one byte of delimiter, then the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugin/krv/Text.h"

namespace {

// Rounded and cut toward zero, each held inside 32 bits.
void checkRounding(double value) {
    const std::int32_t rounded = krv::roundToInt32(value);
    const std::int32_t cut = krv::truncateToInt32(value);
    if (std::isnan(value)) {
        FUZZ_REQUIRE(rounded == 0 && cut == 0);
        return;
    }
    const auto held = [](double whole) {
        return static_cast<std::int32_t>(std::fmin(std::fmax(whole, std::numeric_limits<std::int32_t>::min()),
                                                   std::numeric_limits<std::int32_t>::max()));
    };
    FUZZ_REQUIRE(rounded == held(std::round(value)));
    FUZZ_REQUIRE(cut == held(std::trunc(value)));
}

void checkWrittenText(double value, std::int16_t decimals) {
    const std::string text = krv::numberToText(value, decimals);
    double back = 0;
    FUZZ_REQUIRE(krv::parseNumber(text, back));
    if (decimals < 0 && std::isfinite(value)) {
        // Six significant digits.
        FUZZ_REQUIRE(std::fabs(back - value) <= std::fabs(value) * 1e-5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto decimals = static_cast<std::int16_t>(input.take<std::int8_t>());
    const char delimiter = input.take<char>();
    const std::string text = input.rest();

    constexpr double kUntouched = 12345.5;
    double value = kUntouched;
    if (krv::parseNumber(text, value)) {
        checkRounding(value);
        if (!std::isnan(value)) checkWrittenText(value, decimals);
    } else {
        FUZZ_REQUIRE(value == kUntouched);
    }

    if (text.find('\r') == std::string::npos && (text.empty() || text.back() != delimiter)) {
        FUZZ_REQUIRE(krv::join(krv::split(text, delimiter), std::string(1, delimiter)) == text);
    }
    return 0;
}

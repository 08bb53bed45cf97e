// Dates read from text and formatted by letters. Any bytes give a date (1970-01-01 when
// the text is no date) and a formatted text, never a crash, an exception or undefined
// behaviour; a date written as "Y-m-d" reads back as the same date.
// Input: the date text, then optionally "|" and the format.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/time/Date.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('|');
    const zel::core::Date date(text.substr(0, split));
    const std::string format = split == std::string::npos ? "l, F d, Y" : text.substr(split + 1);
    (void)date.format(format);

    const zel::core::Date again(date.format("Y-m-d"));
    FUZZ_REQUIRE(again == date);
    return 0;
}

// Dates parsed from text and formatted by letters: any bytes must give a date and a
// formatted text, never a crash or an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/time/Date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('|');
    const zel::core::Date date(text.substr(0, split));
    const std::string format = split == std::string::npos ? "l, F d, Y" : text.substr(split + 1);
    (void)date.format(format);
    return 0;
}

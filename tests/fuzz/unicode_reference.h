// Well-formedness of UTF-8 and UTF-16 by the definition (shortest form, scalar values
// only), written independently of the converters the fuzz targets check against it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

inline bool wellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        while (length <= 5 && (lead & (0x80u >> (length - 1))) != 0) ++length;
        // `length` is now one more than the leading one bits: 1 for ASCII, 3 for 110xxxxx, ...
        const std::size_t count = length == 1 ? 1 : length - 1;
        if (length == 2 || count > 4 || text.size() - i < count) return false;  // a lone continuation byte
        std::uint32_t codePoint = count == 1 ? lead : (lead & (0x7Fu >> count));
        for (std::size_t k = 1; k < count; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        static const std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kShortest[count] || codePoint > 0x10FFFF) return false;
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
        i += count;
    }
    return true;
}

template <class Unit>
bool wellFormedUtf16(const Unit* units, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto unit = static_cast<std::uint32_t>(units[i]);
        if (unit > 0xFFFF) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == count) return false;
            const auto next = static_cast<std::uint32_t>(units[i + 1]);
            if (next < 0xDC00 || next > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

}  // namespace fuzz

#include "core/ui/detail/TextUnitOffsets.h"

#include <algorithm>

namespace zel::core {

namespace {

// Bytes of the character that starts at `at` (a stray byte counts as one character),
// never past the end.
std::size_t characterBytes(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(bytes, text.size() - at);
}

// A four-byte character is a surrogate pair in UTF-16.
std::int32_t characterUnits(std::size_t bytes) { return bytes == 4 ? 2 : 1; }

}  // namespace

std::int32_t byteOffsetOfUnits(const std::string& text, std::int32_t units) {
    std::size_t at = 0;
    std::int32_t counted = 0;
    while (at < text.size() && counted < units) {
        const std::size_t bytes = characterBytes(text, at);
        at += bytes;
        counted += characterUnits(bytes);
    }
    return static_cast<std::int32_t>(at);
}

std::int32_t unitOffsetOfBytes(const std::string& text, std::int32_t bytes) {
    std::size_t at = 0;
    std::int32_t units = 0;
    while (at < text.size() && static_cast<std::int64_t>(at) < bytes) {
        const std::size_t length = characterBytes(text, at);
        at += length;
        units += characterUnits(length);
    }
    return units;
}

}  // namespace zel::core

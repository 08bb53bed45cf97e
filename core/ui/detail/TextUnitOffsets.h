// Offsets into a UTF-8 text counted in the UTF-16 units a control shows it in, and back:
// a character beyond the Basic Multilingual Plane takes four bytes and two units.
#pragma once
#include <cstdint>
#include <string>

namespace zel::core {

// The byte offset of a unit offset; an offset inside a character counts the whole
// character, one beyond the text gives its length.
std::int32_t byteOffsetOfUnits(const std::string& text, std::int32_t units);
// The unit offset of a byte offset, counted the same way.
std::int32_t unitOffsetOfBytes(const std::string& text, std::int32_t bytes);

}  // namespace zel::core

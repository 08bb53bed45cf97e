// Public text helpers: UTF-32 conversions through the host's Unicode strings, and
// the public twins of two string utilities.
#pragma once
#include <cstdint>
#include <string>

namespace zel::core {

// Host failures raise ai::Error to the caller.
std::string utf32ToUtf8(const std::u32string& text);
std::u32string utf8ToUtf32(const std::string& text);

std::string toLowerUtf8(const std::string& text);
std::int32_t countOccurrences(const std::string& text, const std::string& search);

}  // namespace zel::core

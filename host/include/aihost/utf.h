// Text conversions of the simulated host. The host keeps text as Unicode code points;
// these convert between code points, UTF-8 and UTF-16. Malformed input never fails:
// every ill-formed sequence becomes U+FFFD (one per maximal ill-formed subpart, the
// Unicode Standard's recommended practice), and so does every lone surrogate.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace aihost::utf {

constexpr char32_t kReplacement = U'\uFFFD';

// Whether c is a Unicode scalar value (not a surrogate, at most U+10FFFF).
constexpr bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

std::u32string decodeUtf8(std::string_view bytes);
// Whether the bytes are well-formed UTF-8 (decoding them replaces nothing).
bool isWellFormedUtf8(std::string_view bytes);
std::u32string decodeUtf16(const std::uint16_t* units, std::size_t count);
std::u32string decodeUtf16(std::u16string_view units);
std::string encodeUtf8(std::u32string_view text);
std::u16string encodeUtf16(std::u32string_view text);

std::string utf16ToUtf8(std::u16string_view units);
std::u16string utf8ToUtf16(std::string_view bytes);
// UTF-16 units in wchar_t, as the Win32 stand-in takes wide strings.
std::wstring utf8ToWide(std::string_view bytes);
std::string wideToUtf8(std::wstring_view units);

// Printable form for the trace: the text in double quotes; ", \ and control characters
// escaped (\n \r \t \" \\ \xNN), well-formed UTF-8 kept, every other byte as \xNN.
std::string quote(std::string_view bytes);

}  // namespace aihost::utf

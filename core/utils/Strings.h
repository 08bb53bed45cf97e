// Text helpers shared by the whole framework. Text is UTF-8 inside the system; wide
// strings hold UTF-16 code units and appear only at Windows calls.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zel::utils {

// UTF-8 up to the first NUL byte -> UTF-16; empty when the system converter fails.
std::wstring utf8ToWide(const std::string& text);
// UTF-16 up to the first NUL unit -> UTF-8; empty when the system converter fails.
std::string wideToUtf8(const std::wstring& text);

// Standard padded base64 (no line breaks).
std::string base64Encode(const std::string& bytes);
// Decodes what base64Encode wrote; stops at the first '='. Never reports an error.
std::string base64Decode(const std::string& text);

// Decimal text as a default-state output stream writes it (doubles: %g with precision 6).
std::string doubleToString(double value);
std::string intToString(std::int32_t value);
std::string int64ToString(std::int64_t value);

// ASCII letters only; multi-byte UTF-8 sequences are copied unchanged.
std::string toLowerUtf8(const std::string& text);
std::string toUpperUtf8(const std::string& text);

// Left to right, without overlap; inserted text is never searched again.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// Overlapping occurrences count ("aa" occurs three times in "aaaa"); an empty search counts 0.
std::int32_t countOccurrences(const std::string& text, const std::string& search);
// Strips space, tab, vertical tab, CR, LF and form feed from both ends.
std::string trim(const std::string& text);
// True when the text is empty or holds nothing but what trim strips.
bool isBlank(std::string_view text);

// A copy of a NUL-terminated string; empty for null.
std::string stringFromCString(const char* text);
// A new[]-allocated copy of a non-null NUL-terminated string; the caller delete[]s it.
bool duplicateCString(const char* source, char*& copy);

}  // namespace zel::utils

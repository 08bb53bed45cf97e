/*
 * Converts between UTF-32 and UTF-8 by building host Unicode strings, and forwards lower-casing
 * and occurrence counting to the string utilities.
 */
#include "core/text/TextEncoding.h"

#include "aip/text/HostText.h"
#include "core/utils/Strings.h"

namespace zel::core {

std::string utf32ToUtf8(const std::u32string& text) {
    // The host string suite must be in place before any ai::UnicodeString is made.
    aip::requireUnicodeStringSuite();
    ai::UnicodeString result;
    for (char32_t codePoint : text) result.append(ai::UnicodeString::fromCodePoint(codePoint));
    return result.as_UTF8();
}

std::u32string utf8ToUtf32(const std::string& text) {
    aip::requireUnicodeStringSuite();
    // Built from an explicit byte count rather than from a NUL-terminated pointer.
    const ai::UnicodeString host(text.data(), static_cast<std::int32_t>(text.size()), kAIUTF8CharacterEncoding);
    std::u32string result;
    const std::int32_t length = host.length();
    for (std::int32_t i = 0; i < length; ++i) result.push_back(static_cast<char32_t>(host[i]));
    return result;
}

std::string toLowerUtf8(const std::string& text) { return utils::toLowerUtf8(text); }

std::int32_t countOccurrences(const std::string& text, const std::string& search) {
    return utils::countOccurrences(text, search);
}

}  // namespace zel::core

/*
 * Converts host UTF-16 text to UTF-8 and back through the host's Unicode strings.
 */
#include "aip/text/TextUnits.h"

#include <sdk/ai_unicode_string_class.h>

#include "aip/text/HostText.h"
#include "core/utils/Strings.h"

namespace zel::aip {

std::string hostTextToUtf8(const ASUnicode* units, std::int32_t count) {
    // No units means no host call and no suite requirement.
    if (count <= 0) return {};
    requireUnicodeStringSuite();
    return unicodeStringToUtf8(ai::UnicodeString::fromUTF16(units, count));
}

std::string hostTextToUtf8(const ASUnicode* units, std::int32_t count, const std::string& lineEnd) {
    const std::string text = hostTextToUtf8(units, count);
    // CR LF is folded to CR first, so it yields one lineEnd, not two: "a\r\nb\rc" with "\n" gives
    // "a\nb\nc".
    return utils::replaceAll(utils::replaceAll(text, "\r\n", "\r"), "\r", lineEnd);
}

std::u16string utf8ToHostText(const std::string& text) { return utf8ToUnicodeString(text).utf_16(); }

}  // namespace zel::aip

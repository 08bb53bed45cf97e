/*
 * Converts between UTF-8, wide strings and the host's Unicode strings. Each conversion first makes
 * sure the Unicode string suite is held and throws ai::Error when it cannot be.
 */
#include "aip/text/HostText.h"

#include <cstring>

#include "aip/Suite.h"

namespace zel::aip {

bool ensureUnicodeStringSuite() {
    return Suite::ensure(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString);
}

void requireUnicodeStringSuite() {
    if (!ensureUnicodeStringSuite()) throw ai::Error(kSPSuiteNotFoundError);
}

ai::UnicodeString utf8ToUnicodeString(const std::string& text) {
    requireUnicodeStringSuite();
    // The length comes from `strlen`, so bytes after an embedded NUL are dropped. For example,
    // "ab\0c" becomes "ab".
    return ai::UnicodeString(text.c_str(), static_cast<std::int32_t>(std::strlen(text.c_str())),
                             kAIUTF8CharacterEncoding);
}

std::string unicodeStringToUtf8(const ai::UnicodeString& text) {
    requireUnicodeStringSuite();
    return text.as_UTF8();
}

std::wstring utf8ToWide(const std::string& text) {
    // The suite check happens inside `utf8ToUnicodeString`.
    const ai::WCHARStr wide(utf8ToUnicodeString(text));
    return std::wstring(wide.as_WCHARStr());
}

std::string wideToUtf8(const std::wstring& text) {
    requireUnicodeStringSuite();
    const ai::WCHARStr wide(text.c_str());
    const std::u16string units = wide.as_UTF16();
    // The length -1 leaves the host to find the end of the UTF-16 units, which is where the
    // first-NUL cut comes from.
    const ai::UnicodeString host(reinterpret_cast<const ASUnicode*>(units.c_str()), -1);
    return unicodeStringToUtf8(host);
}

}  // namespace zel::aip

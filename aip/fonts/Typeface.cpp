/*
 * Reads a typeface's style count, its per-style font keys and its Unicode name through the font
 * suite. Each function checks the key and loads the needed suites before calling the host.
 */
#include "aip/fonts/Typeface.h"

#include "aip/fonts/Font.h"
#include "aip/text/HostText.h"

namespace zel::aip {

std::int32_t typefaceStyleCount(AITypefaceKey typeface) {
    ASInt32 count = 0;
    // -1 keeps failure apart from a typeface with zero styles.
    if (typeface == nullptr || !ensureFontSuite() || sAIFont->CountTypefaceStyles(typeface, &count) != kNoErr) return -1;
    return count;
}

AIFontKey typefaceStyleFont(AITypefaceKey typeface, std::int32_t style) {
    AIFontKey font = nullptr;
    if (typeface == nullptr || !ensureFontSuite() || sAIFont->IndexTypefaceStyleList(typeface, style, &font) != kNoErr) {
        return nullptr;
    }
    return font;
}

std::string typefaceName(AITypefaceKey typeface) {
    // Both suites are checked before the UnicodeString is built.
    if (typeface == nullptr || !ensureFontSuite() || !ensureUnicodeStringSuite()) return {};
    ai::UnicodeString name;
    if (sAIFont->GetTypefaceUnicodeName(typeface, name.ref()) != kNoErr) return {};
    return unicodeStringToUtf8(name);
}

}  // namespace zel::aip

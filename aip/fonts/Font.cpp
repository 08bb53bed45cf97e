/*
 * Manages one shared record per host font key. retainOrCreate looks the key up in the globals'
 * font map, creates and inserts a record on a miss, and counts a use. release drops a use and, at
 * zero, removes the record from the map and deletes it. The name and info getters each load the
 * font suite and read through it, returning empty strings or false on failure. fontFromTextFont
 * maps a text engine font back to its key and passes it through retainOrCreate.
 */
#include "aip/fonts/Font.h"

#include <vector>

#include "aip/text/HostText.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"

namespace zel::aip {

namespace {

// The longest name asked for, in UTF-16 units or bytes; the buffer has room for a NUL after it.
constexpr ASInt32 kNameLimit = 4095;
// The buffer of the system face name, its NUL included.
constexpr ASInt32 kFaceNameSize = 1024;

using UnicodeNameFunction = AIErr (*)(AIFontKey, ASUnicode*, ASInt32);

// A UTF-16 name of the host into a zeroed buffer; empty when the call fails.
std::string unicodeName(AIFontKey key, UnicodeNameFunction AIFontSuite::*function) {
    if (!ensureFontSuite()) return {};
    // One unit past the limit stays zero, so the text is terminated even when the host fills all
    // 4095.
    std::vector<ASUnicode> units(kNameLimit + 1, 0);
    if ((sAIFont->*function)(key, units.data(), kNameLimit) != kNoErr) return {};
    requireUnicodeStringSuite();
    return unicodeStringToUtf8(ai::UnicodeString(units.data(), -1));
}

}  // namespace

bool ensureFontSuite() { return Suite::ensure(kAIFontSuite, kAIFontSuiteVersion, &sAIFont); }

Font* Font::retainOrCreate(AIFontKey key) {
    if (key == nullptr || !globalsExist()) return nullptr;
    ensureFontSuite();
    auto& records = PluginGlobals::existing()->fonts;
    Font* font = nullptr;
    if (!records.find(key, font)) {
        // A new record starts at 0 uses; the retain below makes it 1.
        font = new Font(key);
        records.insert(key, font);
    }
    return retain(font);
}

Font* Font::retain(Font* font) {
    if (font != nullptr) ++font->useCount_;
    return font;
}

void Font::release(Font* font) {
    if (font == nullptr) return;
    // Example: two retainOrCreate calls on one key give a count of 2; the first release leaves 1
    // and keeps the record.
    if (--font->useCount_ > 0) return;
    if (font->key_ != nullptr && globalsExist()) PluginGlobals::existing()->fonts.remove(font->key_);
    delete font;
}

std::string Font::fontName() const { return unicodeName(key_, &AIFontSuite::GetFullFontNameUnicode); }
std::string Font::familyName() const { return unicodeName(key_, &AIFontSuite::GetFamilyNameUnicode); }
std::string Font::styleName() const { return unicodeName(key_, &AIFontSuite::GetStyleNameUnicode); }

std::string Font::postScriptName() const {
    std::vector<char> bytes(kNameLimit + 1, 0);
    // The buffer has one zero byte beyond the limit passed, as in unicodeName.
    if (!ensureFontSuite() || sAIFont->GetPostScriptFontName(key_, bytes.data(), kNameLimit) != kNoErr) return {};
    return std::string(bytes.data());
}

std::string Font::systemFaceName() const {
    std::vector<char> bytes(kFaceNameSize, 0);
    if (!ensureFontSuite() || sAIFont->GetSystemFaceName(key_, bytes.data(), kFaceNameSize) != kNoErr) return {};
    bytes.back() = 0;  // a host that fills the whole buffer still ends here
    return std::string(bytes.data());
}

bool Font::isSystemFont() const {
    ASBoolean installed = 0;
    return ensureFontSuite() && sAIFont->IsSystemFont(key_, &installed) == kNoErr && installed != 0;
}

bool Font::typefaceAndStyle(AITypefaceKey& typeface, std::int32_t& style) const {
    AITypefaceKey found = nullptr;
    ASInt32 index = 0;
    if (!ensureFontSuite() || sAIFont->TypefaceAndStyleFromFontKey(key_, &found, &index) != kNoErr) return false;
    // On any failure the caller's outputs are left as they were.
    if (found == nullptr) return false;
    typeface = found;
    style = index;
    return true;
}

bool Font::fontInfo(AIFontInfo& info) const {
    return ensureFontSuite() && sAIFont->GetFontInfo(key_, &info) == kNoErr;
}

ATE::FontRef Font::textFontRef() const {
    ATE::FontRef textFont = nullptr;
    if (ensureFontSuite()) sAIFont->FontFromFontKey(key_, &textFont);
    return textFont;
}

Font* fontFromTextFont(ATE::FontRef textFont) {
    if (textFont == nullptr || !ensureFontSuite()) return nullptr;
    AIFontKey key = nullptr;
    // If the host leaves the key null, retainOrCreate returns null.
    sAIFont->FontKeyFromFont(textFont, &key);
    return Font::retainOrCreate(key);
}

}  // namespace zel::aip

#include "aip/fonts/Font.h"

#include <vector>

#include "aip/text/HostText.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"

namespace zel::aip {

namespace {

// The longest name asked for, in UTF-16 units; the buffer has room for a NUL after it.
constexpr ASInt32 kNameLimit = 4095;

}  // namespace

bool ensureFontSuite() { return Suite::ensure(kAIFontSuite, kAIFontSuiteVersion, &sAIFont); }

Font* Font::retainOrCreate(AIFontKey key) {
    if (key == nullptr || !globalsExist()) return nullptr;
    ensureFontSuite();
    auto& records = PluginGlobals::existing()->fonts;
    Font* font = nullptr;
    if (!records.find(key, font)) {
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
    if (--font->useCount_ > 0) return;
    if (font->key_ != nullptr && globalsExist()) PluginGlobals::existing()->fonts.remove(font->key_);
    delete font;
}

std::string Font::fontName() const {
    if (!ensureFontSuite()) return {};
    std::vector<ASUnicode> units(kNameLimit + 1, 0);
    sAIFont->GetFullFontNameUnicode(key_, units.data(), kNameLimit);
    requireUnicodeStringSuite();
    return unicodeStringToUtf8(ai::UnicodeString(units.data(), -1));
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
    sAIFont->FontKeyFromFont(textFont, &key);
    return Font::retainOrCreate(key);
}

}  // namespace zel::aip

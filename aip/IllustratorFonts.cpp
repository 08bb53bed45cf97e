// The application object's font list.
#include <functional>

#include "aip/fonts/Font.h"
#include "aip/Illustrator.h"
#include "core/utils/Strings.h"

namespace zel::aip {

namespace {

// Hands each host font, in index order, to visit with one use taken, until visit answers
// true; fonts the host cannot give are skipped. When visit throws (a font's name the host
// cannot give), the use it was handed goes back before the exception leaves.
void visitHostFonts(const std::function<bool(Font*)>& visit) {
    ASInt32 count = 0;
    if (!ensureFontSuite() || sAIFont->CountFonts(&count) != kNoErr) return;
    for (ASInt32 index = 0; index < count; ++index) {
        AIFontKey key = nullptr;
        if (sAIFont->IndexFontList(index, &key) != kNoErr || key == nullptr) continue;
        Font* font = Font::retainOrCreate(key);
        if (font == nullptr) continue;
        bool done = false;
        try {
            done = visit(font);
        } catch (...) {
            Font::release(font);
            throw;
        }
        if (done) return;
    }
}

}  // namespace

void Illustrator::buildFontList() {
    clearFontList();
    visitHostFonts([this](Font* font) {
        if (!fonts_.insert(utils::toLowerUtf8(font->fontName()), font)) Font::release(font);
        return false;
    });
}

void Illustrator::clearFontList() {
    for (auto& [name, font] : fonts_) Font::release(font);
    fonts_.clear();
}

Font* Illustrator::fontNamed(const std::string& name) {
    const std::string wanted = utils::toLowerUtf8(name);
    if (!fonts_.isEmpty()) {
        Font* font = nullptr;
        return fonts_.find(wanted, font) ? Font::retain(font) : nullptr;
    }
    Font* found = nullptr;
    visitHostFonts([&](Font* font) {
        if (utils::toLowerUtf8(font->fontName()) == wanted) {
            found = font;
            return true;
        }
        Font::release(font);
        return false;
    });
    return found;
}

Font* Illustrator::defaultFont() const {
    AIFontKey key = nullptr;
    if (!ensureFontSuite() || sAIFont->GetDefaultFont(kAIUIDefaultScript, &key) != kNoErr) return nullptr;
    return Font::retainOrCreate(key);
}

}  // namespace zel::aip

// zel::aip::Font: one shared, use-counted record per host font key, kept in the font-key
// map of the implementation globals from its creation until its last use is released.
// The application object's font list and the art and text models share the records.
#pragma once
#include <sdk/ai_font.h>

#include <cstdint>
#include <string>

namespace zel::aip {

class Font {
public:
    // The record of a key with one more use, made when there is none; null for a null key
    // or without the framework's globals.
    static Font* retainOrCreate(AIFontKey key);
    // One more use; null stays null.
    static Font* retain(Font* font);
    // One use fewer; the last one takes the record out of the map and frees it.
    static void release(Font* font);

    AIFontKey key() const { return key_; }
    // The host's full name of the font, UTF-8; empty when the host cannot give it.
    std::string fontName() const;
    // The family and style names, UTF-8; empty when the host cannot give them.
    std::string familyName() const;
    std::string styleName() const;
    // The PostScript name, the host's bytes unchanged; empty when the host cannot give it.
    std::string postScriptName() const;
    // The name the operating system knows the font's face by (UTF-8 bytes); empty when
    // the host cannot give it.
    std::string systemFaceName() const;
    // Whether the operating system has the font installed; false when the host cannot say.
    bool isSystemFont() const;
    // The font's typeface and its style index there; false when the host cannot say or
    // names no typeface.
    bool typefaceAndStyle(AITypefaceKey& typeface, std::int32_t& style) const;
    // Fills the caller's record; false when the host cannot.
    bool fontInfo(AIFontInfo& info) const;
    // The text engine's reference of the font, or null.
    ATE::FontRef textFontRef() const;

private:
    explicit Font(AIFontKey key) : key_(key) {}
    ~Font() = default;

    std::int32_t useCount_ = 0;
    AIFontKey key_;
};

// The record of the font behind a text engine font reference (one use for the caller), or null.
Font* fontFromTextFont(ATE::FontRef textFont);

// Makes sure "AI Font Suite" is held; false when the host refuses it.
bool ensureFontSuite();

}  // namespace zel::aip

// "AI Font Suite" 6: the host's font list, from Settings::fonts. Each font has a font key
// and each family a typeface key, fixed for the application's life and not counted. A
// font's text engine reference belongs to the text engine, which counts every one it
// hands out.
#include <sdk/ai_font.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/text_engine.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// The font list is Settings::fonts as it stands at each call. A font's key belongs to its
// index in the list, made when first needed.
class Fonts : public Application::Component {
public:
    explicit Fonts(Application& app) : app_(app) {}
    static Fonts& of(Application& app) { return app.component<Fonts>(); }

    std::size_t count() const { return app_.settings().fonts.size(); }
    const FontSpec& spec(std::size_t index) const { return app_.settings().fonts[index]; }
    AIFontKey key(std::size_t index) {
        while (made_.size() <= index) made_.push_back(keys_.add<AIFontKey>(made_.size()));
        return made_[index];
    }

    // The index of a key of a font still in the list, or -1.
    std::int64_t indexOfKey(AIFontKey key) const { return listed(keys_.find(key)); }

    // The key of a family's typeface, made when first asked for.
    AITypefaceKey typeface(const std::string& family) {
        for (const auto& [id, name] : typefaces_.live()) {
            if (name == family) return typefaces_.handleOf<AITypefaceKey>(id);
        }
        return typefaces_.add<AITypefaceKey>(family);
    }
    // The list indices of a typeface's styles in list order; empty for an unknown key or a
    // family no longer in the list.
    std::vector<std::size_t> styles(AITypefaceKey typeface) const {
        std::vector<std::size_t> found;
        const std::string* family = typefaces_.find(typeface);
        for (std::size_t index = 0; family && index < count(); ++index) {
            if (familyName(spec(index)) == *family) found.push_back(index);
        }
        return found;
    }
    const std::string* typefaceName(AITypefaceKey typeface) const { return typefaces_.find(typeface); }

private:
    std::int64_t listed(const std::size_t* index) const {
        return index && *index < count() ? static_cast<std::int64_t>(*index) : -1;
    }

    Application& app_;
    HandleTable<std::size_t> keys_{"font"};
    HandleTable<std::string> typefaces_{"typeface"};
    std::vector<AIFontKey> made_;
};

AIErr CountFonts(HostCall& call, ASInt32* count) {
    if (!count) return kBadParameterErr;
    *count = static_cast<ASInt32>(Fonts::of(call.app()).count());
    call.outNum(*count);
    return kNoErr;
}

AIErr IndexFontList(HostCall& call, ASInt32 index, AIFontKey* font) {
    Fonts& fonts = Fonts::of(call.app());
    if (!font || index < 0 || static_cast<std::size_t>(index) >= fonts.count()) return kBadParameterErr;
    *font = fonts.key(static_cast<std::size_t>(index));
    call.outHandle(*font);
    return kNoErr;
}

AIErr GetFontInfo(HostCall& call, AIFontKey font, AIFontInfo* info) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !info) return kBadParameterErr;
    const FontSpec& spec = fonts.spec(static_cast<std::size_t>(index));
    *info = AIFontInfo{};
    info->technology = spec.technology;
    info->script = spec.script;
    call.outNum(info->technology).outNum(info->script);
    return kNoErr;
}

// For the user interface's script, the first font; otherwise the first font of the script.
AIErr GetDefaultFont(HostCall& call, ASInt32 script, AIFontKey* font) {
    if (!font) return kBadParameterErr;
    Fonts& fonts = Fonts::of(call.app());
    for (std::size_t index = 0; index < fonts.count(); ++index) {
        if (script != kAIUIDefaultScript && fonts.spec(index).script != script) continue;
        *font = fonts.key(index);
        call.outHandle(*font);
        return kNoErr;
    }
    return kBadParameterErr;
}

AIErr FontFromFontKey(HostCall& call, AIFontKey font, ATE::FontRef* textFont) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !textFont) return kBadParameterErr;
    // A new counted reference, the caller's to give back through "ATE Font Suite".
    *textFont = TextEngine::of(call.app()).textFont(static_cast<std::size_t>(index));
    call.outHandle(*textFont);
    return kNoErr;
}

AIErr FontKeyFromFont(HostCall& call, ATE::FontRef textFont, AIFontKey* font) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = TextEngine::of(call.app()).fontIndex(textFont);
    if (index < 0 || !font) return kBadParameterErr;
    *font = fonts.key(static_cast<std::size_t>(index));
    call.outHandle(*font);
    return kNoErr;
}

// At most maxLength units of a name, never half a surrogate pair, then a zero unit.
template <std::string (*Name)(const FontSpec&)>
AIErr unicodeName(HostCall& call, AIFontKey font, ASUnicode* buffer, ASInt32 maxLength) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !buffer || maxLength < 0) return kBadParameterErr;
    const std::u16string name = utf::utf8ToUtf16(Name(fonts.spec(static_cast<std::size_t>(index))));
    std::size_t count = std::min(name.size(), static_cast<std::size_t>(maxLength));
    if (count > 0 && count < name.size() && name[count - 1] >= 0xD800 && name[count - 1] <= 0xDBFF) --count;
    for (std::size_t i = 0; i < count; ++i) buffer[i] = name[i];
    buffer[count] = 0;
    call.outStr(utf::utf16ToUtf8(name.substr(0, count)));
    return kNoErr;
}

std::string fullName(const FontSpec& font) { return font.name; }

// At most `limit` bytes of a name, never part of a UTF-8 sequence, then a zero byte.
template <std::string (*Name)(const FontSpec&)>
AIErr byteName(HostCall& call, AIFontKey font, char* buffer, ASInt32 limit) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !buffer || limit < 0) return kBadParameterErr;
    const std::string name = Name(fonts.spec(static_cast<std::size_t>(index)));
    std::size_t count = std::min(name.size(), static_cast<std::size_t>(limit));
    while (count > 0 && count < name.size() && (static_cast<unsigned char>(name[count]) & 0xC0) == 0x80) --count;
    std::copy_n(name.begin(), count, buffer);
    buffer[count] = 0;
    call.outStr(name.substr(0, count));
    return kNoErr;
}

// The size counts the zero byte: at most size - 1 bytes of the name.
AIErr GetSystemFaceName(HostCall& call, AIFontKey font, char* buffer, ASInt32 size) {
    if (size < 1) return kBadParameterErr;
    return byteName<&familyName>(call, font, buffer, size - 1);
}

AIErr IsSystemFont(HostCall& call, AIFontKey font, ASBoolean* installed) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !installed) return kBadParameterErr;
    *installed = fonts.spec(static_cast<std::size_t>(index)).installed ? 1 : 0;
    call.outNum(*installed);
    return kNoErr;
}

AIErr CountTypefaceStyles(HostCall& call, AITypefaceKey typeface, ASInt32* count) {
    const std::vector<std::size_t> styles = Fonts::of(call.app()).styles(typeface);
    if (styles.empty() || !count) return kBadParameterErr;
    *count = static_cast<ASInt32>(styles.size());
    call.outNum(*count);
    return kNoErr;
}

AIErr IndexTypefaceStyleList(HostCall& call, AITypefaceKey typeface, ASInt32 style, AIFontKey* font) {
    Fonts& fonts = Fonts::of(call.app());
    const std::vector<std::size_t> styles = fonts.styles(typeface);
    if (!font || style < 0 || static_cast<std::size_t>(style) >= styles.size()) return kBadParameterErr;
    *font = fonts.key(styles[static_cast<std::size_t>(style)]);
    call.outHandle(*font);
    return kNoErr;
}

AIErr TypefaceAndStyleFromFontKey(HostCall& call, AIFontKey font, AITypefaceKey* typeface, ASInt32* style) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !typeface || !style) return kBadParameterErr;
    *typeface = fonts.typeface(familyName(fonts.spec(static_cast<std::size_t>(index))));
    const std::vector<std::size_t> styles = fonts.styles(*typeface);
    *style = static_cast<ASInt32>(std::find(styles.begin(), styles.end(), static_cast<std::size_t>(index)) - styles.begin());
    call.outHandle(*typeface).outNum(*style);
    return kNoErr;
}

AIErr GetTypefaceUnicodeName(HostCall& call, AITypefaceKey typeface, AIUnicodeStringRef name) {
    Fonts& fonts = Fonts::of(call.app());
    auto& strings = UnicodeStrings::of(call.app());
    const std::string* family = fonts.typefaceName(typeface);
    if (!family || fonts.styles(typeface).empty() || !strings.find(name)) return kBadParameterErr;
    strings.setText(name, utf::decodeUtf8(*family));
    call.outStr(*family);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& fontSuite() {
    using T = AIFontSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIFontSuite, kAIFontSuiteVersion)
                                    .fn<&T::CountFonts, &CountFonts>("CountFonts")
                                    .fn<&T::IndexFontList, &IndexFontList>("IndexFontList")
                                    .fn<&T::CountTypefaceStyles, &CountTypefaceStyles>("CountTypefaceStyles")
                                    .fn<&T::IndexTypefaceStyleList, &IndexTypefaceStyleList>("IndexTypefaceStyleList")
                                    .fn<&T::TypefaceAndStyleFromFontKey, &TypefaceAndStyleFromFontKey>(
                                        "TypefaceAndStyleFromFontKey")
                                    .fn<&T::GetSystemFaceName, &GetSystemFaceName>("GetSystemFaceName")
                                    .fn<&T::GetFontInfo, &GetFontInfo>("GetFontInfo")
                                    .fn<&T::GetDefaultFont, &GetDefaultFont>("GetDefaultFont")
                                    .fn<&T::GetPostScriptFontName, &byteName<&postScriptName>>("GetPostScriptFontName")
                                    .fn<&T::FontFromFontKey, &FontFromFontKey>("FontFromFontKey")
                                    .fn<&T::FontKeyFromFont, &FontKeyFromFont>("FontKeyFromFont")
                                    .fn<&T::IsSystemFont, &IsSystemFont>("IsSystemFont")
                                    .fn<&T::GetFullFontNameUnicode, &unicodeName<&fullName>>("GetFullFontNameUnicode")
                                    .fn<&T::GetFamilyNameUnicode, &unicodeName<&familyName>>("GetFamilyNameUnicode")
                                    .fn<&T::GetStyleNameUnicode, &unicodeName<&styleName>>("GetStyleNameUnicode")
                                    .fn<&T::GetTypefaceUnicodeName, &GetTypefaceUnicodeName>("GetTypefaceUnicodeName")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

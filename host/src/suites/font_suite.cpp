// "AI Font Suite" 6: the host's font list, from Settings::fonts. Each font has a font key
// and a text engine reference, both fixed for the application's life; neither is counted
// (a plug-in has nothing to give back).
#include <sdk/ai_font.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// The font list is Settings::fonts as it stands at each call. A font's key and text
// engine reference belong to its index in the list, made when first needed.
class Fonts : public Application::Component {
public:
    explicit Fonts(Application& app) : app_(app) {}
    static Fonts& of(Application& app) { return app.component<Fonts>(); }

    std::size_t count() const { return app_.settings().fonts.size(); }
    const FontSpec& spec(std::size_t index) const { return app_.settings().fonts[index]; }
    AIFontKey key(std::size_t index) { return handles(index).first; }
    ATE::FontRef textFont(std::size_t index) { return handles(index).second; }

    // The index of a key or reference of a font still in the list, or -1.
    std::int64_t indexOfKey(AIFontKey key) const { return listed(keys_.find(key)); }
    std::int64_t indexOfTextFont(ATE::FontRef textFont) const { return listed(textFonts_.find(textFont)); }

private:
    std::pair<AIFontKey, ATE::FontRef> handles(std::size_t index) {
        while (made_.size() <= index) {
            const std::size_t next = made_.size();
            made_.emplace_back(keys_.add<AIFontKey>(next), textFonts_.add<ATE::FontRef>(next));
        }
        return made_[index];
    }
    std::int64_t listed(const std::size_t* index) const {
        return index && *index < count() ? static_cast<std::int64_t>(*index) : -1;
    }

    Application& app_;
    HandleTable<std::size_t> keys_{"font"};
    HandleTable<std::size_t> textFonts_{"text font"};
    std::vector<std::pair<AIFontKey, ATE::FontRef>> made_;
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
    *textFont = fonts.textFont(static_cast<std::size_t>(index));
    call.outHandle(*textFont);
    return kNoErr;
}

AIErr FontKeyFromFont(HostCall& call, ATE::FontRef textFont, AIFontKey* font) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfTextFont(textFont);
    if (index < 0 || !font) return kBadParameterErr;
    *font = fonts.key(static_cast<std::size_t>(index));
    call.outHandle(*font);
    return kNoErr;
}

// At most maxLength units, never half a surrogate pair, then a zero unit.
AIErr GetFullFontNameUnicode(HostCall& call, AIFontKey font, ASUnicode* buffer, ASInt32 maxLength) {
    Fonts& fonts = Fonts::of(call.app());
    const std::int64_t index = fonts.indexOfKey(font);
    if (index < 0 || !buffer || maxLength < 0) return kBadParameterErr;
    const std::u16string name = utf::utf8ToUtf16(fonts.spec(static_cast<std::size_t>(index)).name);
    std::size_t count = std::min(name.size(), static_cast<std::size_t>(maxLength));
    if (count > 0 && count < name.size() && name[count - 1] >= 0xD800 && name[count - 1] <= 0xDBFF) --count;
    for (std::size_t i = 0; i < count; ++i) buffer[i] = name[i];
    buffer[count] = 0;
    call.outStr(utf::utf16ToUtf8(name.substr(0, count)));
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
                                    .fn<&T::GetFontInfo, &GetFontInfo>("GetFontInfo")
                                    .fn<&T::GetDefaultFont, &GetDefaultFont>("GetDefaultFont")
                                    .fn<&T::FontFromFontKey, &FontFromFontKey>("FontFromFontKey")
                                    .fn<&T::FontKeyFromFont, &FontKeyFromFont>("FontKeyFromFont")
                                    .fn<&T::GetFullFontNameUnicode, &GetFullFontNameUnicode>("GetFullFontNameUnicode")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost

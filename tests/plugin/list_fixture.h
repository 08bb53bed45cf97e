// Documents for the spot colour and font lists: custom colours, paths painted with them,
// placed files that list colours, text in fonts; and the saved file read back.
#pragma once
#include <aihost/colors.h>
#include <aihost/document_file.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tag_fixture.h"

namespace tagtest {

// The text engine's attributes of a character: its font and its fill.
inline constexpr std::int32_t kFontAttribute = 5;
inline constexpr std::int32_t kFillAttribute = 59;
// The fill of the tags' gray text.
inline constexpr const char* kGrayFill = "0 1";

inline aihost::CustomColorSpec customColor(const std::string& name, std::int16_t flags = 1) {
    aihost::CustomColorSpec spec;
    spec.name = name;
    spec.flags = flags;
    return spec;
}

inline aihost::Paint spot(const std::string& name, AIReal tint = 0) {
    aihost::Paint paint;
    paint.kind = aihost::PaintKind::Custom;
    paint.resource = name;
    paint.tint = tint;
    return paint;
}

// A short line painted as given.
inline aihost::ArtSpec paintedPath(const std::string& name, std::optional<aihost::Paint> fill,
                                   std::optional<aihost::Paint> stroke = std::nullopt) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Path;
    if (!name.empty()) spec.properties.storedName = aihost::encodeArtName(name).value();
    spec.properties.anchors = {aihost::Anchor{{100, -300}, {100, -300}, {100, -300}, true},
                               aihost::Anchor{{200, -300}, {200, -300}, {200, -300}, true}};
    spec.properties.style.fill = std::move(fill);
    spec.properties.style.stroke = std::move(stroke);
    return spec;
}

inline aihost::ArtSpec placedFile(std::vector<std::string> colors) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Placed;
    spec.properties.bounds = {400, -400, 500, -500};
    spec.properties.customColors = std::move(colors);
    return spec;
}

// A text frame whose every character is in the font.
inline aihost::ArtSpec textInFont(const std::string& text, const std::string& font) {
    aihost::ArtSpec spec = textFrame(text);
    aihost::TextLook look;
    look.features.values[kFontAttribute] = font;
    for (aihost::TextCharacter& character : spec.properties.frame.story.characters)
        character = aihost::TextCharacter(look);
    return spec;
}

// How the host's text keeps a custom colour's fill: its kind, the tint and the name's
// UTF-16 units in hexadecimal.
inline std::string customFill(const std::string& name) {
    std::string text = "3 0 ";
    for (const char16_t unit : aihost::utf::utf8ToUtf16(name)) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(unit));
        text += hex;
    }
    return text;
}

// Every art object of a document, depth first, frontmost first.
inline void collectArt(const std::vector<aihost::ArtSpec>& art, std::vector<const aihost::ArtSpec*>& into) {
    for (const aihost::ArtSpec& each : art) {
        into.push_back(&each);
        collectArt(each.art, into);
    }
}
inline std::vector<const aihost::ArtSpec*> allArt(const aihost::DocumentSpec& document) {
    std::vector<const aihost::ArtSpec*> found;
    for (const aihost::LayerSpec& layer : document.layers) collectArt(layer.art, found);
    return found;
}
// The pointers point into the document, which must outlive them.
std::vector<const aihost::ArtSpec*> allArt(const aihost::DocumentSpec&& document) = delete;
inline std::string nameOf(const aihost::ArtSpec& art) { return aihost::decodeArtName(art.properties.storedName); }
// The art of that (readable) name, or null.
inline const aihost::ArtSpec* artNamed(const aihost::DocumentSpec& document, const std::string& name) {
    for (const aihost::ArtSpec* art : allArt(document))
        if (nameOf(*art) == name) return art;
    return nullptr;
}
inline std::string storyOf(const aihost::ArtSpec& art) { return aihost::utf::utf16ToUtf8(art.properties.frame.story.text); }

class ListTest : public TagPluginTest {
protected:
    void SetUp() override {
        TagPluginTest::SetUp();
        gKrvGlobals.userName = gKrvGlobals.docName = gKrvGlobals.docPath = false;
        gKrvGlobals.saveDate = gKrvGlobals.printDate = false;
        gKrvGlobals.spotColorPrefix = "Spot: ";
        gKrvGlobals.fontsPrefix = "Fonts: ";
    }
    // The document as saved in its file.
    aihost::DocumentSpec saved() { return aihost::readDocumentFile(pathOf("poster.ai")); }
    // The text of the saved tag of that name; "(none)" without one.
    std::string savedText(const std::string& tagName) {
        const aihost::DocumentSpec document = saved();
        const aihost::ArtSpec* tag = artNamed(document, tagName);
        return tag != nullptr ? storyOf(*tag) : "(none)";
    }
};

}  // namespace tagtest

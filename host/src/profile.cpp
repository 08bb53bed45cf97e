/*
 * Supplies the four default fonts and derives a font's family, style and PostScript name, each
 * taken from another field or a fixed value when its own field is empty.
 */
#include <aihost/profile.h>

namespace aihost {

std::vector<FontSpec> defaultFonts() {
    return {{"DejaVu Sans", 0, 0, "DejaVu Sans", "Book"},
            {"DejaVu Sans Bold", 0, 0, "DejaVu Sans", "Bold"},
            {"DejaVu Serif", 0, 0, "DejaVu Serif", "Book"},
            {"DejaVu Sans Mono", 0, 0, "DejaVu Sans Mono", "Book"}};
}

std::string familyName(const FontSpec& font) { return font.family.empty() ? font.name : font.family; }

std::string styleName(const FontSpec& font) { return font.style.empty() ? "Regular" : font.style; }

std::string postScriptName(const FontSpec& font) {
    if (!font.postScriptName.empty()) return font.postScriptName;
    // Without a stored PostScript name, the font's name with its spaces dropped: "DejaVu Sans
    // Bold" gives "DejaVuSansBold".
    std::string name;
    for (char c : font.name) {
        if (c != ' ') name += c;
    }
    return name;
}

}  // namespace aihost

// See text_layout.h.
#include "text_layout.h"

#include <algorithm>
#include <string_view>

#include "features_values.h"

namespace aihost::text_layout {

namespace {

// Positions of the getters in the feature suites (see sdk/ate_feature_list.h).
constexpr std::int32_t kFontSizeAttribute = 6;
constexpr std::int32_t kJustificationAttribute = 5;
constexpr AIReal kAdvance = 0.5, kAscent = 0.75, kDescent = 0.25, kLinePitch = 1.2;
// Units listed here get holed set in layout, but only when they are outlined as well.
constexpr std::u16string_view kHoled = u"0689ABDOPQRabdegopq@#%&";

// C0 controls, space, DEL, the range 0x80–0xA0, the spaces and joiners 0x2000–0x200D, line and
// paragraph separators and a few other space characters have no outline. All other units do, a
// high surrogate included.
bool outlined(char16_t unit) {
    if (unit < 0x21 || unit == 0x7F || (unit >= 0x80 && unit <= 0xA0)) return false;
    if ((unit >= 0x2000 && unit <= 0x200D) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F || unit == 0x205F ||
        unit == 0x2060 || unit == 0x3000)
        return false;
    // The second unit of a surrogate pair belongs to the first one's outline.
    return !(unit >= 0xDC00 && unit <= 0xDFFF);
}

// A null character, a missing attribute, or any decoded value other than 1 or 2 gives 0, meaning
// left.
std::int32_t justificationOf(const TextCharacter* character) {
    if (!character) return 0;
    const auto it = character->look().paragraph.values.find(kJustificationAttribute);
    const std::int32_t value = it == character->look().paragraph.values.end() ? 0 : features::decodeInt(it->second);
    return value == 1 || value == 2 ? value : 0;
}

// The first box replaces bounds outright. Later boxes only widen them, with y growing upward, so
// top takes the maximum and bottom the minimum.
void include(AIRealRect& bounds, bool& any, const AIRealRect& box) {
    if (!any) {
        bounds = box;
        any = true;
        return;
    }
    bounds.left = std::min(bounds.left, box.left);
    bounds.right = std::max(bounds.right, box.right);
    bounds.top = std::max(bounds.top, box.top);
    bounds.bottom = std::min(bounds.bottom, box.bottom);
}

}  // namespace

AIReal sizeOf(const TextCharacter* character) {
    // A null character means the text has no character record at that index.
    if (!character) return kDefaultSize;
    const auto it = character->look().features.values.find(kFontSizeAttribute);
    return it == character->look().features.values.end() ? kDefaultSize : features::decodeReal(it->second);
}

// Splits the text at every CR, so a text with n CRs has n+1 lines. A trailing CR adds a final
// empty line, and an empty text gives one empty line.
Layout layout(const AIRealPoint& anchor, const std::u16string& text, const std::vector<TextCharacter>& characters,
              Glyphs glyphs) {
    // characters may be shorter than the text, and indices past its end read as null so that the
    // defaults apply.
    const auto character = [&](std::size_t i) { return i < characters.size() ? &characters[i] : nullptr; };
    const bool withGlyphs = glyphs == Glyphs::Laid;
    Layout result;
    if (withGlyphs) result.glyphs.reserve(text.size());
    bool any = false;
    AIReal baseline = anchor.v;
    std::size_t start = 0;
    while (true) {
        const std::size_t cr = text.find(u'\r', start);
        const std::size_t end = cr == std::u16string::npos ? text.size() : cr;
        Line line;
        line.start = start;
        line.end = end;
        // A line's justification comes from its first unit; for an empty line that is its CR, or
        // nothing past the end.
        line.justification = justificationOf(character(start));
        // An empty line takes the size of its paragraph end (or the default).
        line.size = start < end ? 0 : sizeOf(character(start));
        AIReal width = 0;
        for (std::size_t i = start; i < end; ++i) {
            const AIReal size = sizeOf(character(i));
            line.size = std::max(line.size, size);
            width += kAdvance * size;
        }
        // The first baseline stays at the anchor. Each later baseline drops by the pitch times
        // that later line's own largest size. Example: a second line of 10 pt sits 12 below the
        // first.
        if (!result.lines.empty()) baseline -= kLinePitch * line.size;
        line.baseline = baseline;
        // Right justification moves the line left by its whole width, so it ends at the anchor,
        // and centre moves it by half. Example: four characters of 12 pt make a width of 24, so a
        // right-justified line has left = anchor.h − 24.
        line.left = anchor.h - (line.justification == 1 ? width : line.justification == 2 ? width / 2 : 0);
        AIReal x = line.left;
        for (std::size_t i = start; withGlyphs && i < end; ++i) {
            Glyph glyph;
            glyph.unit = i;
            glyph.size = sizeOf(character(i));
            // Example: a 12 pt glyph spans 6 across, rises 9 above the baseline and drops 3 below
            // it.
            glyph.box = {x, baseline + kAscent * glyph.size, x + kAdvance * glyph.size, baseline - kDescent * glyph.size};
            glyph.outlined = outlined(text[i]);
            glyph.holed = glyph.outlined && kHoled.find(text[i]) != std::u16string_view::npos;
            x = glyph.box.right;
            result.glyphs.push_back(glyph);
        }
        // A line's box uses its largest size for the whole width, even where its glyphs are
        // smaller.
        include(result.bounds, any,
                {line.left, baseline + kAscent * line.size, line.left + width, baseline - kDescent * line.size});
        result.lines.push_back(line);
        if (cr == std::u16string::npos) break;
        start = cr + 1;
    }
    return result;
}

}  // namespace aihost::text_layout

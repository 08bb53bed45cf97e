// The host's deterministic text layout of a point text frame: each character advances half
// its size, rises 0.75 of it above the baseline and drops 0.25 below; paragraphs (ended by
// CR) are lines, one line pitch (1.2 times the line's largest size) apart, the first
// baseline starting at the frame's anchor; right and centre justification shift a line to
// end at, or centre on, the anchor. Bounds, expansion into outlines and drawing share it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <sdk/ai_types.h>

#include <aihost/art.h>

namespace aihost::text_layout {

constexpr AIReal kDefaultSize = 12;

struct Glyph {
    std::size_t unit = 0;  // index of the character in the frame's text
    AIRealRect box{0, 0, 0, 0};
    AIReal size = kDefaultSize;
    bool outlined = false;  // white space and controls have no outline
    bool holed = false;     // its outline has a hole: a compound path
};

struct Line {
    AIReal left = 0;      // where the first character starts
    AIReal baseline = 0;
    AIReal size = kDefaultSize;  // the largest size on the line
    std::size_t start = 0, end = 0;  // [start, end) of the frame's text, without the CR
    std::int32_t justification = 0;  // the host's: 0 left, 1 right, 2 centre
};

struct Layout {
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;  // one per character that is not a paragraph end, in text order
    AIRealRect bounds{0, 0, 0, 0};
};

// Whether a layout holds its glyphs: bounds and lines alone need none, and a long text's
// glyphs are many.
enum class Glyphs { Laid, Skipped };

// The characters' features give the sizes (a missing record or attribute: 12 pt) and the
// paragraphs' their justification.
Layout layout(const AIRealPoint& anchor, const std::u16string& text, const std::vector<TextCharacter>& characters,
              Glyphs glyphs = Glyphs::Laid);

// The size of one character (its character features, or 12 pt).
AIReal sizeOf(const TextCharacter* character);

}  // namespace aihost::text_layout

// The character under a hit on a text frame: the frame is expanded into glyph outlines
// (in a duplicate, disposed again), the outline under the point gives the glyph's number,
// and the number gives the character among those of the text that have an outline.
#include <limits>

#include "aip/art/Art.h"
#include "aip/art/ArtIterator.h"
#include "aip/art/HitData.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRegistry.h"
#include "aip/text/TextUnits.h"

namespace zel::aip {

namespace {

constexpr std::int16_t kGroup = 1, kCompoundPath = 3, kTextFrame = 12;
constexpr std::int16_t kPaintAboveAll = 5;
// Expansion of text into its glyph outlines, in one step.
constexpr std::int32_t kExpandText = 2, kExpandSteps = 1;
// The text hit's tolerance, in view units.
constexpr double kGlyphTolerance = 2.0;

// Characters that leave no outline: controls, white space and the invisible marks.
bool hasOutline(char32_t c) {
    if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0)) return false;
    return !((c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
             c == 0x2060 || c == 0x3000);
}

bool isLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The UTF-16 span [start, end) of the glyph-th character that has an outline; false when
// the text has fewer.
bool glyphSpan(const std::u16string& text, std::int32_t glyph, std::int32_t& start, std::int32_t& end) {
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = isLeadSurrogate(text[i]) && i + 1 < text.size() && isTrailSurrogate(text[i + 1]);
        const char32_t c = pair ? 0x10000 + ((char32_t(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00) : text[i];
        const std::size_t length = pair ? 2 : 1;
        if (hasOutline(c) && seen++ == glyph) {
            start = static_cast<std::int32_t>(i);
            end = static_cast<std::int32_t>(i + length);
            return true;
        }
        i += length;
    }
    return false;
}

// Whether `hit` is `child` or one of its paths when it is a compound path.
bool isOrHolds(const Art& child, const Art& hit) {
    if (child.sameArt(&hit)) return true;
    if (child.type() != kCompoundPath) return false;
    const std::unique_ptr<Art> first = child.firstChild();
    if (first == nullptr) return false;
    for (ArtIterator it(first.get()); !it.atEnd(); it.next()) {
        if (it.current()->sameArt(&hit)) return true;
    }
    return false;
}

}  // namespace

std::int32_t HitData::glyphIndex() const {
    std::unique_ptr<Art> outlines = art_->duplicate(kPaintAboveAll, nullptr);
    if (outlines == nullptr) return -1;
    outlines->expand(kExpandText, kExpandSteps);
    std::unique_ptr<Art> last = outlines->type() == kGroup ? outlines->lastChild() : nullptr;
    if (last == nullptr) {
        outlines->dispose();
        return -1;
    }
    const HitData glyphHit(outlines.get(), point_, hit_request::kAllButGuides, kGlyphTolerance, true);
    std::int32_t glyph = -1;
    double nearest = std::numeric_limits<double>::max();
    std::int32_t number = 0;
    // The last child is the first glyph.
    for (ArtIterator it(last.get()); !it.atEnd(); it.previous(), ++number) {
        const Art& child = *it.current();
        if (glyphHit.isHit()) {
            if (isOrHolds(child, *glyphHit.art())) {
                glyph = number;
                break;
            }
        } else {
            const double distance = child.bounds().center().distanceTo(point_);
            if (distance < nearest) {
                nearest = distance;
                glyph = number;
            }
        }
    }
    outlines->dispose();
    return glyph;
}

TextRange* HitData::textRange() {
    if (textRange_ != nullptr) return textRange_;
    if (!isHit() || art_->type() != kTextFrame) return nullptr;
    const std::int32_t glyph = glyphIndex();
    if (glyph < 0) return nullptr;
    // Held so that a text-engine error on the way gives the range back.
    TextHold<TextRange> range(textRangeOfArt(TextArt(art_.get(), false)));
    if (!range) return nullptr;
    // Each line end reads as one unit, as the host's CR is one.
    const std::u16string text = utf8ToHostText(range.get()->contents("\n"));
    std::int32_t start = 0, end = 0;
    if (!glyphSpan(text, glyph, start, end)) return nullptr;
    range.get()->setRange(start, end);
    textRange_ = range.take();
    return textRange_;
}

}  // namespace zel::aip

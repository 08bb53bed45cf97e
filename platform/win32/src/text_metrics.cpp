// Fonts as drawn and measured. The face comes from the font mapper; a face without a file
// of its own (a test font in memory) is drawn with the face fontconfig gives "sans-serif".
// The em size is the LOGFONT height in pixels: a negative height is the em itself, a
// positive one the cell (ascent + descent), 0 stands for 12 pixels. Ascent and descent are
// the face's "OS/2" Windows metrics (or "hhea" when the table has none), rounded to pixels
// as GDI does; advances are cairo's hinted whole-pixel advances.
#include "internal.h"
#include "internal_font_catalog.h"
#include "internal_font_mapper.h"
#include "internal_font_render.h"

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace win32impl {

namespace {

// The em size in pixels when lfHeight is 0.
constexpr double kDefaultEm = 12.0;

// Metrics in font units; the defaults stay when the file can't be opened or lacks the tables read
// below.
struct FaceMetrics {
    int unitsPerEm = 2048;
    int ascent = 1901;
    int descent = 483;
    int averageWidth = 1000;
};

// Reads a big-endian 16-bit value; callers check beforehand that at + 1 is inside the table.
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

// Gives nothing when the file has no table with that tag.
std::optional<std::vector<std::uint8_t>> table(const FontFile& file, const char (&tag)[5]) {
    const auto range = file.findTable(fontTag(tag));
    if (!range) return std::nullopt;
    return file.read(range->offset, range->length);
}

FaceMetrics faceMetrics(const FontSource& source) {
    FaceMetrics m;
    const auto file = FontFile::open(source);
    if (!file) return m;
    // unitsPerEm is taken only when it is nonzero, since every scaled metric divides by it.
    if (const auto head = table(*file, "head"); head && head->size() >= 20 && u16(*head, 18) > 0)
        m.unitsPerEm = u16(*head, 18);
    const auto os2 = table(*file, "OS/2");
    // The OS/2 pair is used only when its sum is positive; otherwise hhea is read as signed
    // values, and its descent is negated so that it is positive like the OS/2 one.
    if (os2 && os2->size() >= 78 && u16(*os2, 74) + u16(*os2, 76) > 0) {
        m.ascent = u16(*os2, 74);
        m.descent = u16(*os2, 76);
    } else if (const auto hhea = table(*file, "hhea"); hhea && hhea->size() >= 8) {
        m.ascent = static_cast<std::int16_t>(u16(*hhea, 4));
        m.descent = -static_cast<std::int16_t>(u16(*hhea, 6));
    }
    // The average width comes from OS/2 even when that table's ascent and descent were rejected.
    if (os2 && os2->size() >= 4) m.averageWidth = static_cast<std::int16_t>(u16(*os2, 2));
    return m;
}

// Keyed by upper-cased face name, lfHeight, weight and italic; nothing here erases entries, and
// std::map keeps the references it hands out valid.
struct Cache {
    std::mutex mutex;
    std::map<std::tuple<std::wstring, LONG, LONG, bool>, RenderFont> fonts;
};

Cache& cache() {
    static Cache* c = new Cache;  // never destroyed: usable from any static destructor
    return *c;
}

std::wstring faceNameOf(const LOGFONTW& logFont) {
    std::size_t length = 0;
    while (length < LF_FACESIZE && logFont.lfFaceName[length] != 0) ++length;
    return upperAscii(std::wstring_view(logFont.lfFaceName, length));
}

RenderFont makeFont(const LOGFONTW& logFont) {
    const auto face = matchFont(logFont);
    FontSource source;
    // When the sans-serif substitution also fails, source stays default-constructed.
    if (face && !face->source.path.empty()) source = face->source;
    else if (auto fallback = substituteFont("sans-serif", FW_NORMAL, false)) source = *fallback;
    const FaceMetrics fm = faceMetrics(source);
    const double unitsPerEm = fm.unitsPerEm;
    double em = kDefaultEm;
    if (logFont.lfHeight < 0) em = -logFont.lfHeight;
    else if (logFont.lfHeight > 0) em = logFont.lfHeight * unitsPerEm / std::max(1, fm.ascent + fm.descent);

    FcPattern* pattern = drawingLibrary().FcPatternCreate();
    drawingLibrary().FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(source.path.c_str()));
    drawingLibrary().FcPatternAddInteger(pattern, FC_INDEX, static_cast<int>(source.faceIndex));
    cairo_font_face_t* cairoFace = drawingLibrary().cairo_ft_font_face_create_for_pattern(pattern);
    // Released right after use, since cairo keeps its own references to the pattern and face it
    // was created from.
    drawingLibrary().FcPatternDestroy(pattern);
    cairo_matrix_t matrix, identity;
    drawingLibrary().cairo_matrix_init_scale(&matrix, em, em);
    drawingLibrary().cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = drawingLibrary().cairo_font_options_create();
    drawingLibrary().cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    drawingLibrary().cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_scaled_font_t* scaled = drawingLibrary().cairo_scaled_font_create(cairoFace, &matrix, &identity, options);
    drawingLibrary().cairo_font_options_destroy(options);
    drawingLibrary().cairo_font_face_destroy(cairoFace);

    cairo_font_extents_t extents{};
    drawingLibrary().cairo_scaled_font_extents(scaled, &extents);
    TEXTMETRICW tm{};
    // Ascent and descent are rounded separately: em 16 with the defaults gives 14.85 → 15 and 3.77
    // → 4, so tmHeight is 19.
    tm.tmAscent = std::lround(fm.ascent * em / unitsPerEm);
    tm.tmDescent = std::lround(fm.descent * em / unitsPerEm);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // The part of the cell above the em, never negative; 19 − 16 = 3 in that example.
    tm.tmInternalLeading = std::max(0L, tm.tmHeight - std::lround(em));
    tm.tmAveCharWidth = std::lround(fm.averageWidth * em / unitsPerEm);
    tm.tmMaxCharWidth = std::lround(extents.max_x_advance);
    tm.tmWeight = face ? face->weight : FW_NORMAL;
    tm.tmItalic = face && face->italic ? 1 : 0;
    tm.tmUnderlined = logFont.lfUnderline;
    tm.tmStruckOut = logFont.lfStrikeOut;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFFFC;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmPitchAndFamily = static_cast<BYTE>((face && face->fixedPitch ? 0 : 0x01) | 0x02 | 0x04);
    tm.tmCharSet = logFont.lfCharSet;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    return RenderFont{scaled, tm};
}

}  // namespace

// Looks up under the lock, but builds a missing font outside it, so two threads can build the same
// one. The thread that loses the emplace destroys its scaled font, and both threads return the
// cached entry.
const RenderFont& renderFont(const LOGFONTW& logFont) {
    const auto key = std::make_tuple(faceNameOf(logFont), logFont.lfHeight,
                                     logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight, logFont.lfItalic != 0);
    {
        std::lock_guard<std::mutex> lock(cache().mutex);
        const auto it = cache().fonts.find(key);
        if (it != cache().fonts.end()) return it->second;
    }
    RenderFont made = makeFont(logFont);  // outside the lock: the mapper takes the catalog's
    std::lock_guard<std::mutex> lock(cache().mutex);
    const auto [it, added] = cache().fonts.emplace(key, made);
    if (!added) drawingLibrary().cairo_scaled_font_destroy(made.scaled);
    return it->second;
}

// cairo's x advance rounded to whole pixels, so trailing spaces count toward the width; empty text
// gives 0 without calling cairo.
int textWidth(const RenderFont& font, std::wstring_view text) {
    if (text.empty()) return 0;
    const std::string utf8 = utf16ToUtf8(text);
    cairo_text_extents_t extents{};
    drawingLibrary().cairo_scaled_font_text_extents(font.scaled, utf8.c_str(), &extents);
    return static_cast<int>(std::lround(extents.x_advance));
}

void showText(cairo_t* cr, const RenderFont& font, double x, double top, std::wstring_view text) {
    if (text.empty()) return;
    const std::string utf8 = utf16ToUtf8(text);
    drawingLibrary().cairo_set_scaled_font(cr, font.scaled);
    // cairo draws from the baseline, so the line's top is moved down by tmAscent.
    drawingLibrary().cairo_move_to(cr, x, top + font.metrics.tmAscent);
    drawingLibrary().cairo_show_text(cr, utf8.c_str());
}

}  // namespace win32impl

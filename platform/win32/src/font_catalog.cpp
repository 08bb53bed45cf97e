// The font catalog: test fonts and installed fonts. Installed fonts are listed once and
// again only when fontconfig sees a change; each face is described from its own "name",
// "OS/2" and "post" tables: legacy family name, weight, italic flag, code pages, pitch.
#include "internal.h"
#include "internal_drawing.h"
#include "internal_font_catalog.h"

#include <win32/testing_gdi.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <tuple>

namespace win32impl {

namespace {

// The "name" table ID of the legacy family name.
constexpr std::uint16_t kFamilyNameId = 1;
// The Windows language ID of US English, ranked first by familyRank.
constexpr std::uint16_t kEnglishUs = 0x409;
// LOGFONT face names hold LF_FACESIZE units including the NUL, so names are cut to one fewer.
constexpr std::size_t kMaxFaceName = LF_FACESIZE - 1;

// Code page bits of OS/2 ulCodePageRange1 and the character set each stands for.
struct CodePageCharSet {
    int bit;
    BYTE charSet;
};
// describeStyle adds character sets in this table's order for each bit set in ulCodePageRange1.
constexpr CodePageCharSet kCodePageCharSets[] = {
    {0, ANSI_CHARSET},      {1, EASTEUROPE_CHARSET}, {2, RUSSIAN_CHARSET},   {3, GREEK_CHARSET},
    {4, TURKISH_CHARSET},   {5, HEBREW_CHARSET},     {6, ARABIC_CHARSET},    {7, BALTIC_CHARSET},
    {8, VIETNAMESE_CHARSET}, {16, THAI_CHARSET},     {17, SHIFTJIS_CHARSET}, {18, GB2312_CHARSET},
    {19, HANGUL_CHARSET},   {20, CHINESEBIG5_CHARSET}, {31, SYMBOL_CHARSET},
};

// All fields are guarded by `mutex`. `faces` is replaced rather than changed, so a list already
// handed out by fontFaces stays valid and unchanged while the catalog is rebuilt.
struct Catalog {
    std::mutex mutex;
    // A configuration of our own rather than fontconfig's default: it is destroyed when
    // the library unloads, so none of fontconfig's memory is left behind.
    FcConfig* config = nullptr;
    bool unloaded = false;
    bool installedListed = false;
    std::vector<FontFace> installed;
    std::vector<FontFace> testFonts;
    std::shared_ptr<const std::vector<FontFace>> faces;  // testFonts + installed, rebuilt on change
};

Catalog& catalog() {
    static Catalog* c = new Catalog;  // never destroyed: usable from any static destructor
    return *c;
}

// The destructor of this static runs when the library unloads. It destroys the configuration and
// sets `unloaded`, so config() never builds another one afterwards.
struct ConfigRelease {
    ~ConfigRelease() {
        std::lock_guard<std::mutex> lock(catalog().mutex);
        if (catalog().config != nullptr) drawingLibrary().FcConfigDestroy(catalog().config);
        catalog().config = nullptr;
        catalog().unloaded = true;
    }
} configRelease;

// Faces the system's code names that Linux machines lack, given fixed stand-ins so that
// what is drawn does not depend on the machine's own defaults.
constexpr char kAliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>Tahoma Bold</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
    <edit name="weight" mode="assign" binding="strong"><const>bold</const></edit>
  </match>
  <alias binding="strong"><family>Tahoma</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
)";

// Call with the catalog locked. Null once the library is unloading or when fontconfig
// cannot load its configuration.
FcConfig* config(Catalog& c) {
    // The configuration is built on first use, and again only after refreshInstalledFonts drops
    // it.
    if (c.config == nullptr && !c.unloaded) {
        c.config = drawingLibrary().FcInitLoadConfigAndFonts();
        // The alias rules are added right after loading, so every later match in substituteFont
        // sees them.
        if (c.config != nullptr)
            drawingLibrary().FcConfigParseAndLoadFromMemory(c.config, reinterpret_cast<const FcChar8*>(kAliases),
                                                            FcFalse);
    }
    return c.config;
}

// Reads big-endian. The caller must have checked that both bytes lie inside `b`.
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(u16(b, at)) << 16) | u16(b, at + 2);
}

// Returns nullopt when the font has no table with this tag.
std::optional<std::vector<std::uint8_t>> readTable(const FontFile& file, const char (&tag)[5]) {
    const auto range = file.findTable(fontTag(tag));
    if (!range) return std::nullopt;
    return file.read(range->offset, range->length);
}

// Rank of a family-name record: Windows platform in US English first, then the Windows
// platform in any language, then the Unicode platform; 0 for records that don't qualify.
int familyRank(std::uint16_t platform, std::uint16_t encoding, std::uint16_t language) {
    // Platform 3 (Windows) with encoding 1 and language 0x409 gives 3; the same with language
    // 0x407 gives 2; platform 0 gives 1; platform 1 gives 0.
    if (platform == 3 && (encoding == 0 || encoding == 1 || encoding == 10)) return language == kEnglishUs ? 3 : 2;
    if (platform == 0) return 1;
    return 0;
}

// The legacy family name (name ID 1), read with every bound checked.
std::optional<std::wstring> familyName(const FontFile& file) {
    const auto table = readTable(file, "name");
    // The table header is 6 bytes: format, record count, then the offset of the string storage.
    if (!table || table->size() < 6) return std::nullopt;
    const std::size_t count = u16(*table, 2);
    const std::size_t storage = u16(*table, 4);
    int bestRank = 0;
    std::wstring best;
    // Records are 12 bytes each (platform, encoding, language, name ID, length, offset). The loop
    // stops at the record count or at the first record that would run past the table.
    for (std::size_t i = 0; i < count && 6 + 12 * (i + 1) <= table->size(); ++i) {
        const std::size_t at = 6 + 12 * i;
        if (u16(*table, at + 6) != kFamilyNameId) continue;
        const int rank = familyRank(u16(*table, at), u16(*table, at + 2), u16(*table, at + 4));
        const std::size_t length = u16(*table, at + 8);
        const std::size_t start = storage + u16(*table, at + 10);
        // Only a strictly better rank replaces the current name, so the first record of the best
        // rank wins. Odd lengths and strings past the table's end are skipped.
        if (rank <= bestRank || length % 2 != 0 || start + length > table->size()) continue;
        std::wstring name;
        // Each pair of bytes is taken as one big-endian UTF-16 unit.
        for (std::size_t k = 0; k < length; k += 2) name.push_back(static_cast<wchar_t>(u16(*table, start + k)));
        bestRank = rank;
        best = std::move(name);
    }
    if (best.empty()) return std::nullopt;
    return best.substr(0, kMaxFaceName);
}

void describeStyle(const FontFile& file, FontFace& face) {
    const auto os2 = readTable(file, "OS/2");
    // usWeightClass is at offset 4 and bit 0 of fsSelection at offset 62 marks italic. A table
    // shorter than 64 bytes leaves the face's defaults.
    if (os2 && os2->size() >= 64) {
        face.weight = u16(*os2, 4);
        face.italic = (u16(*os2, 62) & 1) != 0;
    }
    // ulCodePageRange1 sits at offset 78 and exists only from OS/2 version 1, hence both the
    // version and the 82-byte checks.
    if (os2 && os2->size() >= 82 && u16(*os2, 0) >= 1) {
        const std::uint32_t codePages = u32(*os2, 78);
        for (const auto& entry : kCodePageCharSets)
            if (codePages & (1u << entry.bit)) face.charSets.push_back(entry.charSet);
    }
    // A face with no known code page bits is treated as ANSI.
    if (face.charSets.empty()) face.charSets.push_back(ANSI_CHARSET);
    const auto post = readTable(file, "post");
    // isFixedPitch is the 32-bit value at offset 12 of "post". Any nonzero value means fixed
    // pitch.
    face.fixedPitch = post && post->size() >= 16 && u32(*post, 12) != 0;
}

std::optional<FontFace> describeInstalled(const std::string& path, std::uint32_t index) {
    FontFace face;
    face.source.path = path;
    face.source.faceIndex = index;
    const auto file = FontFile::open(face.source);
    if (!file) return std::nullopt;
    auto name = familyName(*file);
    // A face is dropped when its file cannot be opened or it has no family name.
    if (!name) return std::nullopt;  // not an sfnt, or nothing to call it by
    face.faceName = std::move(*name);
    describeStyle(*file, face);
    return face;
}

// Orders by face name ignoring ASCII case, then by weight, then by italic. This key also decides
// which faces count as duplicates.
auto orderKey(const FontFace& face) { return std::make_tuple(upperAscii(face.faceName), face.weight, face.italic); }

std::vector<FontFace> listInstalled(FcConfig* config) {
    std::vector<FontFace> faces;
    if (config == nullptr) return faces;
    FcPattern* pattern = drawingLibrary().FcPatternCreate();
    FcObjectSet* objects = drawingLibrary().FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = drawingLibrary().FcFontList(config, pattern, objects);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (drawingLibrary().FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        drawingLibrary().FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        // The upper 16 bits of FC_INDEX number a named instance. Only plain faces are kept: index
        // 2 is kept, 0x00010002 is skipped.
        if (index < 0 || (index >> 16) != 0) continue;  // named instances of variable fonts
        if (auto face = describeInstalled(reinterpret_cast<const char*>(file), static_cast<std::uint32_t>(index)))
            faces.push_back(std::move(*face));
    }
    if (set != nullptr) drawingLibrary().FcFontSetDestroy(set);
    drawingLibrary().FcObjectSetDestroy(objects);
    drawingLibrary().FcPatternDestroy(pattern);
    // stable_sort keeps fontconfig's order among equal keys. unique then keeps the first face of
    // each key and drops the rest.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const FontFace& a, const FontFace& b) { return orderKey(a) < orderKey(b); });
    faces.erase(std::unique(faces.begin(), faces.end(),
                            [](const FontFace& a, const FontFace& b) { return orderKey(a) == orderKey(b); }),
                faces.end());
    return faces;
}

// Call with the catalog locked.
void publish(Catalog& c) {
    // The published list holds the test fonts first, then the installed ones.
    auto faces = std::make_shared<std::vector<FontFace>>(c.testFonts);
    faces->insert(faces->end(), c.installed.begin(), c.installed.end());
    c.faces = std::move(faces);
}

// Call with the catalog locked.
void ensureInstalledListed(Catalog& c) {
    // Installed fonts are listed once, and again only after refreshInstalledFonts clears the flag.
    if (c.installedListed) return;
    c.installed = listInstalled(config(c));
    c.installedListed = true;
    publish(c);
}

}  // namespace

// Returns the current snapshot. The caller can read it after the lock is released.
std::shared_ptr<const std::vector<FontFace>> fontFaces() {
    std::lock_guard<std::mutex> lock(catalog().mutex);
    ensureInstalledListed(catalog());
    return catalog().faces;
}

void refreshInstalledFonts() {
    std::lock_guard<std::mutex> lock(catalog().mutex);
    Catalog& c = catalog();
    // Only a catalog already listed whose configuration fontconfig reports out of date is rebuilt.
    // Dropping the configuration and the flag makes ensureInstalledListed load a new configuration
    // and list again.
    if (c.installedListed && c.config != nullptr && drawingLibrary().FcConfigUptoDate(c.config) == FcFalse) {
        drawingLibrary().FcConfigDestroy(c.config);
        c.config = nullptr;
        c.installedListed = false;
    }
    ensureInstalledListed(c);
}

std::optional<FontSource> substituteFont(const std::string& family, LONG weight, bool italic) {
    std::lock_guard<std::mutex> lock(catalog().mutex);
    FcConfig* fc = config(catalog());
    if (fc == nullptr) return std::nullopt;
    FcPattern* pattern = drawingLibrary().FcPatternCreate();
    drawingLibrary().FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Converts an OpenType weight such as 700 to fontconfig's weight scale.
    drawingLibrary().FcPatternAddInteger(pattern, FC_WEIGHT, drawingLibrary().FcWeightFromOpenType(weight));
    drawingLibrary().FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Configuration rules, including the aliases, are applied first, then defaults fill in what
    // the pattern lacks; the match needs both done.
    drawingLibrary().FcConfigSubstitute(fc, pattern, FcMatchPattern);
    drawingLibrary().FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = drawingLibrary().FcFontMatch(fc, pattern, &result);
    std::optional<FontSource> found;
    FcChar8* file = nullptr;
    int index = 0;
    if (match != nullptr && drawingLibrary().FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        drawingLibrary().FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FontSource{reinterpret_cast<const char*>(file), nullptr, static_cast<std::uint32_t>(index)};
    }
    if (match != nullptr) drawingLibrary().FcPatternDestroy(match);
    drawingLibrary().FcPatternDestroy(pattern);
    return found;
}

}  // namespace win32impl

namespace win32::testing {

void addTestFont(const TestFont& font) {
    win32impl::FontFace face;
    // Cut to the same LOGFONT face-name limit as installed faces.
    face.faceName = font.faceName.substr(0, LF_FACESIZE - 1);
    face.weight = font.weight;
    face.italic = font.italic;
    face.charSets.assign(font.charSets.begin(), font.charSets.end());
    // The bytes are copied into a shared buffer, so the caller's font need not outlive the
    // catalog.
    face.source.bytes = std::make_shared<const std::vector<std::uint8_t>>(font.bytes);
    face.source.faceIndex = font.faceIndex;
    std::lock_guard<std::mutex> lock(win32impl::catalog().mutex);
    win32impl::catalog().testFonts.push_back(std::move(face));
    // ensureInstalledListed publishes only when it lists, so publish runs as well; that way the
    // new test font appears even when installed fonts were already listed.
    win32impl::ensureInstalledListed(win32impl::catalog());
    win32impl::publish(win32impl::catalog());
}

void removeTestFonts() {
    std::lock_guard<std::mutex> lock(win32impl::catalog().mutex);
    // Only test fonts are removed; the installed list is kept.
    win32impl::catalog().testFonts.clear();
    win32impl::ensureInstalledListed(win32impl::catalog());
    win32impl::publish(win32impl::catalog());
}

}  // namespace win32::testing

// EnumFontFamiliesExW, CreateFontIndirectW and GetFontData over the font catalog.
#include "internal.h"
#include "internal_font_catalog.h"
#include "internal_font_mapper.h"
#include "internal_gdi.h"

#include <algorithm>
#include <cstring>

namespace {

using win32impl::FontFace;

// TEXTMETRICW pitch-and-family bits (the "fixed pitch" bit means variable pitch).
constexpr BYTE kMetricVariablePitch = 0x01;
// Every enumerated face reports itself as a vector TrueType font, which matches the
// TRUETYPE_FONTTYPE that EnumFontFamiliesExW passes to the callback.
constexpr BYTE kMetricVector = 0x02;
constexpr BYTE kMetricTrueType = 0x04;

// One callback entry is a face paired with a single character set, so a face covering three sets
// yields three entries. The pointer refers into the catalog vector and is valid only while that
// vector is kept alive.
struct Enumerated {
    const FontFace* face;
    BYTE charSet;
};

// Height and width stay zero. Only weight, italic, character set, pitch and name come from the
// face, and the precision and quality fields are fixed.
LOGFONTW logFontOf(const FontFace& face, BYTE charSet) {
    LOGFONTW font{};
    font.lfWeight = face.weight;
    font.lfItalic = face.italic ? 1 : 0;
    font.lfCharSet = charSet;
    font.lfOutPrecision = OUT_STROKE_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    // LOGFONTW uses the FIXED_PITCH and VARIABLE_PITCH values directly, unlike the inverted
    // TEXTMETRICW bit that metricsOf sets.
    font.lfPitchAndFamily = static_cast<BYTE>((face.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH) | FF_DONTCARE);
    std::copy(face.faceName.begin(), face.faceName.end(), font.lfFaceName);
    return font;
}

TEXTMETRICW metricsOf(const FontFace& face, BYTE charSet) {
    TEXTMETRICW metrics{};
    metrics.tmWeight = face.weight;
    metrics.tmItalic = face.italic ? 1 : 0;
    metrics.tmCharSet = charSet;
    // A fixed-pitch face gives 0x06 (vector and TrueType only). A proportional face gives 0x07,
    // because TEXTMETRICW sets the low bit for variable pitch.
    metrics.tmPitchAndFamily =
        static_cast<BYTE>((face.fixedPitch ? 0 : kMetricVariablePitch) | kMetricVector | kMetricTrueType);
    return metrics;
}

// Without a face name, each family once, by its face nearest to regular; with one, every
// face of that family. Each face once per character set it covers that the filter allows.
std::vector<Enumerated> selectFaces(const std::vector<FontFace>& faces, const LOGFONTW& filter) {
    // The name is measured only up to LF_FACESIZE characters, so an unterminated field still gives
    // a bounded view.
    std::size_t nameLength = 0;
    while (nameLength < LF_FACESIZE && filter.lfFaceName[nameLength] != 0) ++nameLength;
    const std::wstring_view name(filter.lfFaceName, nameLength);
    std::vector<const FontFace*> chosen;
    for (const FontFace& face : faces) {
        if (!name.empty()) {
            if (win32impl::equalsNoCase(face.faceName, name)) chosen.push_back(&face);
            continue;
        }
        // With no name, chosen holds one representative per family, compared case-insensitively. A
        // later face replaces it only when strictly closer to regular weight and upright, so on a
        // tie the earlier face in catalog order is kept.
        const auto same = std::find_if(chosen.begin(), chosen.end(), [&](const FontFace* c) {
            return win32impl::equalsNoCase(c->faceName, face.faceName);
        });
        if (same == chosen.end())
            chosen.push_back(&face);
        else if (win32impl::styleDistance(face, FW_NORMAL, false) < win32impl::styleDistance(**same, FW_NORMAL, false))
            *same = &face;
    }
    // Entries come out in the order families first appear in the catalog, then in the order of
    // each face's charSets. A DEFAULT_CHARSET filter lets every set through.
    std::vector<Enumerated> selected;
    for (const FontFace* face : chosen)
        for (const BYTE charSet : face->charSets)
            if (filter.lfCharSet == DEFAULT_CHARSET || filter.lfCharSet == charSet) selected.push_back({face, charSet});
    return selected;
}

// The table's big-endian tag from GetFontData's argument, whose first character is its low byte.
std::uint32_t tagOf(DWORD table) {
    // For example, 'cmap' arrives as 0x70616D63, with 'c' in the low byte. The four shifted bytes
    // reassemble as 0x636D6170, the tag as stored in the font's table directory.
    return ((table & 0xFF) << 24) | ((table & 0xFF00) << 8) | ((table >> 8) & 0xFF00) | (table >> 24);
}

// Each failure path of GetFontData sets its own error code and returns GDI_ERROR in one step.
DWORD fontDataFailure(DWORD error) {
    SetLastError(error);
    return GDI_ERROR;
}

}  // namespace

extern "C" {

// hdc must be a live context, since selectedFont returns nothing otherwise, and dwFlags is
// ignored. The result is the last callback value. It is 1 when nothing matches, and 0 when a
// callback stops the enumeration by returning 0.
int WINAPI EnumFontFamiliesExW(HDC hdc, LPLOGFONTW lpLogfont, FONTENUMPROCW lpProc, LPARAM lParam, DWORD dwFlags) {
    if (!win32impl::selectedFont(hdc) || lpLogfont == nullptr || lpProc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The catalog is refreshed before the snapshot is taken, so fonts installed since the previous
    // call are included.
    win32impl::refreshInstalledFonts();
    const auto faces = win32impl::fontFaces();  // kept alive while the callback runs
    int result = 1;
    for (const Enumerated& entry : selectFaces(*faces, *lpLogfont)) {
        const LOGFONTW font = logFontOf(*entry.face, entry.charSet);
        const TEXTMETRICW metrics = metricsOf(*entry.face, entry.charSet);
        result = lpProc(&font, &metrics, TRUETYPE_FONTTYPE, lParam);
        if (result == 0) break;
    }
    return result;
}

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* lplf) {
    if (lplf == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The LOGFONTW is stored as given, without checks. Matching it to a face happens only when the
    // font is used, as in GetFontData.
    return win32impl::addFontObject(*lplf);
}

// Each DWORD is narrowed to a BYTE, keeping its low byte only, so an iCharSet of 0x180 becomes
// 0x80.
HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName) {
    LOGFONTW font{};
    font.lfHeight = cHeight;
    font.lfWidth = cWidth;
    font.lfEscapement = cEscapement;
    font.lfOrientation = cOrientation;
    font.lfWeight = cWeight;
    font.lfItalic = BYTE(bItalic);
    font.lfUnderline = BYTE(bUnderline);
    font.lfStrikeOut = BYTE(bStrikeOut);
    font.lfCharSet = BYTE(iCharSet);
    font.lfOutPrecision = BYTE(iOutPrecision);
    font.lfClipPrecision = BYTE(iClipPrecision);
    font.lfQuality = BYTE(iQuality);
    font.lfPitchAndFamily = BYTE(iPitchAndFamily);
    // A longer name is cut to the field, which keeps its terminating zero.
    for (int i = 0; pszFaceName != nullptr && pszFaceName[i] != 0 && i < LF_FACESIZE - 1; ++i)
        font.lfFaceName[i] = pszFaceName[i];
    return CreateFontIndirectW(&font);
}

DWORD WINAPI GetFontData(HDC hdc, DWORD dwTable, DWORD dwOffset, PVOID pvBuffer, DWORD cjBuffer) {
    const auto selected = win32impl::selectedFont(hdc);
    if (!selected) return fontDataFailure(ERROR_INVALID_HANDLE);
    if (selected->stock) return fontDataFailure(ERROR_INVALID_FUNCTION);  // a bitmap font has no tables
    const auto face = win32impl::matchFont(selected->logFont);
    if (!face) return fontDataFailure(ERROR_NOT_FOUND);
    const auto file = win32impl::FontFile::open(face->source);
    if (!file) return fontDataFailure(ERROR_NOT_FOUND);
    // Table zero means the whole file, starting at offset 0.
    const auto range = dwTable == 0 ? std::optional<win32impl::TableRange>({0, file->size()})
                                    : file->findTable(tagOf(dwTable));
    // A length above 0xFFFFFFFE is refused because a size equal to GDI_ERROR could not be told
    // apart from failure. An offset equal to the length passes and leaves 0 bytes available.
    if (!range || range->length > 0xFFFFFFFEu || dwOffset > range->length) return fontDataFailure(ERROR_NOT_FOUND);
    const DWORD available = static_cast<DWORD>(range->length - dwOffset);
    // With no buffer, or a size of zero, the call is only a query: it returns the bytes from the
    // offset to the end of the range without reading the file.
    if (pvBuffer == nullptr || cjBuffer == 0) return available;
    // For a 100-byte table, offset 40 and a 16-byte buffer, available is 60, and the call reads
    // and returns 16.
    const DWORD count = std::min(available, cjBuffer);
    const auto bytes = file->read(range->offset + dwOffset, count);
    if (!bytes) return fontDataFailure(ERROR_READ_FAULT);
    std::memcpy(pvBuffer, bytes->data(), bytes->size());
    return count;
}

}  // extern "C"

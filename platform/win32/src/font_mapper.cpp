/*
 * Picks the installed face that best serves a LOGFONTW request. A face carrying the requested name
 * comes first, chosen among faces of that name by styleDistance, which adds the weight gap to a
 * fixed penalty for the wrong slant. Failing that, it takes the face substituteFont names for the
 * request, found by matching path and face index. Failing that, it takes the face nearest the
 * requested style among those named like the last installed face. The chosen face is copied out,
 * so the result never points into the face list.
 */
#include "internal.h"
#include "internal_font_mapper.h"

#include <cstdlib>

namespace win32impl {

namespace {

// Asking for weight 400 italic, an upright 400 face scores 10000 and an italic 900 face scores
// 500, so the italic one wins.
constexpr long kItalicMismatch = 10000;  // any weight is nearer than the wrong slant

// lfFaceName need not be terminated when it is full, so the length stops at LF_FACESIZE.
std::wstring faceNameOf(const LOGFONTW& logFont) {
    std::size_t length = 0;
    while (length < LF_FACESIZE && logFont.lfFaceName[length] != 0) ++length;
    return std::wstring(logFont.lfFaceName, length);
}

const FontFace* nearest(const std::vector<FontFace>& faces, std::wstring_view name, const LOGFONTW& logFont) {
    // FW_DONTCARE is read as FW_NORMAL.
    const LONG weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    const FontFace* best = nullptr;
    for (const FontFace& face : faces) {
        if (!equalsNoCase(face.faceName, name)) continue;
        // The strict comparison keeps the earlier face on a tie.
        if (best == nullptr || styleDistance(face, weight, logFont.lfItalic != 0) <
                                   styleDistance(*best, weight, logFont.lfItalic != 0))
            best = &face;
    }
    return best;
}

// The installed face fontconfig offers in place of an unknown name.
const FontFace* substitute(const std::vector<FontFace>& faces, const std::wstring& name, const LOGFONTW& logFont) {
    const LONG weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    const auto source = substituteFont(utf16ToUtf8(name), weight, logFont.lfItalic != 0);
    if (!source) return nullptr;
    for (const FontFace& face : faces)
        if (face.source.path == source->path && face.source.faceIndex == source->faceIndex) return &face;
    return nullptr;
}

}  // namespace

long styleDistance(const FontFace& face, LONG weight, bool italic) {
    return std::labs(static_cast<long>(face.weight) - weight) + (face.italic != italic ? kItalicMismatch : 0);
}

std::optional<FontFace> matchFont(const LOGFONTW& logFont) {
    const auto faces = fontFaces();
    if (faces->empty()) return std::nullopt;
    const std::wstring name = faceNameOf(logFont);
    if (const FontFace* face = nearest(*faces, name, logFont)) return *face;
    if (const FontFace* face = substitute(*faces, name, logFont)) return *face;
    // Without a substitute any face will do; the last one is installed when any is.
    return *nearest(*faces, faces->back().faceName, logFont);
}

}  // namespace win32impl

// The font mapper: which face of the catalog stands for a logical font.
#pragma once

#include <windows.h>

#include <optional>

#include "internal_font_catalog.h"

namespace win32impl {

// The face whose name matches (case-insensitively) with the nearest weight and the same
// italic flag when there is one; for an unknown name, the face fontconfig substitutes.
// Nothing only when no font is available at all.
std::optional<FontFace> matchFont(const LOGFONTW& logFont);

// How far a face is from the weight and italic flag asked for (0 is an exact match).
long styleDistance(const FontFace& face, LONG weight, bool italic);

}  // namespace win32impl

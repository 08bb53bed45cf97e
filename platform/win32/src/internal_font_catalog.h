// The fonts GDI knows: the test fonts, then the sfnt fonts installed on the machine
// (listed by fontconfig, described from their own tables as Windows does).
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "internal_font_file.h"

namespace win32impl {

struct FontFace {
    std::wstring faceName;  // the legacy family name, at most LF_FACESIZE - 1 units
    LONG weight = FW_NORMAL;
    bool italic = false;
    bool fixedPitch = false;
    std::vector<BYTE> charSets;
    FontSource source;
};

// Test fonts in the order added, then installed faces ordered by face name, weight and
// italic flag; one face per (face name, weight, italic flag).
std::shared_ptr<const std::vector<FontFace>> fontFaces();

// Lists the installed fonts again when fontconfig reports that they changed.
void refreshInstalledFonts();

// The installed font fontconfig offers for a family name (UTF-8) it may not have, at a
// weight (100-900) and slant; its own aliases come first ("Tahoma" is DejaVu Sans,
// "Tahoma Bold" DejaVu Sans Bold).
std::optional<FontSource> substituteFont(const std::string& family, LONG weight, bool italic);

}  // namespace win32impl

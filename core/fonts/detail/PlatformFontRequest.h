// The Windows logical font a font handle asks for when no installed font of its name
// is listed: its face name, and bold and italic as the font's name says.
#pragma once
#include <windows.h>

#include <string>

namespace zel::core {

// `faceName` (UTF-8) as the face; `fontName` is the font's own name, whose letters in any
// case decide bold ("bold": weight 700, else 400) and italic ("italic"); the height is
// minus the size truncated to whole points.
LOGFONTW platformFontRequest(const std::string& faceName, const std::string& fontName, double size);

}  // namespace zel::core

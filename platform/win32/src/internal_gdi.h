// The GDI object and device-context tables shared by the GDI sources.
#pragma once

#include <windows.h>

#include <optional>

namespace win32impl {

// A new logical font object.
HFONT addFontObject(const LOGFONTW& logFont);

// The font selected into a device context. `stock` marks the system font a context starts
// with, a bitmap font without tables. Nothing when the context is not alive.
struct SelectedFont {
    LOGFONTW logFont;
    bool stock;
};
std::optional<SelectedFont> selectedFont(HDC dc);

}  // namespace win32impl

// The GDI object and device-context tables shared by the GDI sources.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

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

// A new 32-bit device-independent bitmap, all pixels 0; `bits` receives its pixel
// memory, rows top-down or bottom-up as `topDown` says.
HBITMAP addBitmapObject(int width, int height, bool topDown, void** bits);

// A copy of a live bitmap's pixels, rows top-down, one 32-bit value per pixel.
struct BitmapImage {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};
std::optional<BitmapImage> bitmapImage(HBITMAP bitmap);

}  // namespace win32impl

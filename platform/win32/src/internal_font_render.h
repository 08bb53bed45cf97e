// Logical fonts as drawn: the face the mapper chooses, glyphs through cairo-ft at the
// LOGFONT's pixel size, and GDI's metrics (text_metrics.cpp).
#pragma once

#include <windows.h>

#include <string_view>

#include "internal_drawing.h"

namespace win32impl {

struct RenderFont {
    cairo_scaled_font_t* scaled;  // owned by the cache, lives as long as the process
    TEXTMETRICW metrics;
};

// The rendering of a logical font; cached per face, height, weight and slant.
const RenderFont& renderFont(const LOGFONTW& logFont);

// The advance width of a text in whole pixels (hinted advances).
int textWidth(const RenderFont& font, std::wstring_view text);

// Draws a text with its cell's top-left corner at (x, top) in the current source.
void showText(cairo_t* cr, const RenderFont& font, double x, double top, std::wstring_view text);

}  // namespace win32impl

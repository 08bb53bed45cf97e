// A typeface (font family) of the host, named by its typeface key: its styles and name,
// read through "AI Font Suite".
#pragma once
#include <sdk/ai_font.h>

#include <cstdint>
#include <string>

namespace zel::aip {

// The number of styles; -1 for a null key or when the host cannot say.
std::int32_t typefaceStyleCount(AITypefaceKey typeface);
// The font key of a style, counted from 0; null for a null key or when the host has none.
AIFontKey typefaceStyleFont(AITypefaceKey typeface, std::int32_t style);
// The typeface's name, UTF-8; empty for a null key or when the host cannot give it.
std::string typefaceName(AITypefaceKey typeface);

}  // namespace zel::aip

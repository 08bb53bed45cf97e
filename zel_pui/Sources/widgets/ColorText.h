// The text of a colour as colour wells drag and drop it: "RGB(255,0,0)", "Gray(50%)",
// "CMYK(0%,100%,100%,0%)", "Lab(54,208,195)" (a and b with 128 added), "HSB(120°,50%,75%)",
// "None". Numbers are whole, rounded half away from zero; the degree sign is UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "aip/color/ArtColor.h"

namespace zel::pui {

// Nothing for a colour of no model (pattern, gradient): no text is dragged for it.
std::optional<std::string> colorText(const zel::aip::ArtColor& color);

// The colour a dropped text names, or nothing when it matches no form. Each number is a
// run of ASCII digits (empty reads as 0; from the seventh digit on the value stays at
// 999999), clamped to its form's range: 255 for RGB and for Lab's a and b as written, 100
// for per cents and L, 360 for the hue. Whatever follows the closing parenthesis is
// ignored, and "None" may be followed by anything.
std::optional<zel::aip::ArtColor> readColorText(std::string_view text);

}  // namespace zel::pui

// Enum converters between framework codes and the host's values.
// Only the converters that the artboard rectangles call exist so
// far; the rest joins them here.
#pragma once
#include <cstdint>

namespace zel::aip {

// Reference point of a rectangle: 2..9 pass unchanged, anything else gives 1 (top left).
std::int32_t normalizeRectPointType(std::int32_t code);

}  // namespace zel::aip

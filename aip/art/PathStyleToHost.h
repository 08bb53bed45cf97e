// The framework's path style as the host's path-style record.
#pragma once
#include <sdk/ai_path_style.h>

namespace zel::core { class PathStyle; }

namespace zel::aip {

// Colours without implementation become none (fill) and black (stroke); caps and joins
// other than 100, 110, 120 stay 0; the dash count is clamped into 0 to 6, the number of
// values the record holds.
AIPathStyle corePathStyleToHost(const zel::core::PathStyle& style);

}  // namespace zel::aip

// The framework's language codes (10 to 550 in steps of 10, and four codes that can only
// be read: 65, 285, 315, 455) and the text engine's language values (0 to 62).
#pragma once
#include <cstdint>
#include <optional>

namespace zel::aip {

// The code of a host value; none outside 0 to 62.
std::optional<std::int32_t> hostLanguageToCore(std::int32_t hostValue);
// The host value of a code; none for a read-only or unknown code.
std::optional<std::int32_t> coreLanguageToHost(std::int32_t code);

}  // namespace zel::aip

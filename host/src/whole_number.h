// Whole numbers as the host takes them from text: decimal digits only (no sign, no spaces,
// no other base), at most a given value.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace aihost {

inline std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t max) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace aihost

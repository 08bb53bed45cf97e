// Numbers as the host takes them from text: decimal digits only (no sign, no spaces,
// no other base), at most a given value.
#pragma once
#include <algorithm>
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

// Decimal digits with at most one point (no sign, exponent, hexadecimal or infinity), not
// the point alone. Checked by hand: a backtracking regular expression runs out of stack on
// a long value.
inline bool isDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !(whole.empty() && fraction.empty()) && digits(whole) && digits(fraction);
}

}  // namespace aihost

// Text and number helpers of the maker's shell and the tag builder. All work on UTF-8
// byte strings and compare bytes; numbers are written and read with "." as the decimal
// mark whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv {

// Fixed-point with min(decimals, 8) digits after the point; a negative count gives the
// stream's default form (6 significant digits, exponent form for extreme values).
std::string numberToText(double value, std::int16_t decimals);
// Reads a leading number ("," counts as "."); false, `value` untouched, when there is none.
bool parseNumber(const std::string& text, double& value);
// Every occurrence, left to right; a replacement is never searched again.
std::string replaceAll(std::string text, std::string search, std::string replacement);
// The pieces between delimiters; no piece for an empty text or after a final delimiter,
// one trailing CR dropped from each piece.
std::vector<std::string> split(const std::string& text, char delimiter);
std::string join(std::vector<std::string> pieces, std::string separator);
std::string boolToText(bool value);
// Rounded half away from zero and held inside 32 bits; NaN gives 0.
std::int32_t roundToInt32(double value);
// Cut toward zero and held inside 32 bits; NaN gives 0.
std::int32_t truncateToInt32(double value);

}  // namespace krv

namespace tag {

// The preset writer's line end.
std::string withLineFeed(std::string text);
std::string prefixed(const std::string& label, const std::string& text);

}  // namespace tag

// Numbers of the JSON dialect: no exponent, no plus sign. Reals are written as the C
// format "%.15lf" writes them in the C locale, then trailing zeros and a trailing point
// are cut; integers are written exactly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel::json::detail {

// Room a written number may need: every finite double in full ("%.15lf" of the largest
// is 309 digits and 16 more bytes) and every 64-bit integer.
constexpr std::size_t kMaxNumberBytes = 384;

// Each writes at `out`, which has room for kMaxNumberBytes, and gives the end of what it
// wrote. `value` must be finite.
char* writeReal(char* out, double value);
char* writeInteger(char* out, std::int64_t value);

// A number run of the reader: its first byte, then digits and points.
struct NumberRun {
    std::size_t length = 1;
    bool isReal = false;
    std::int64_t integer = 0;
    double real = 0.0;
};

// The run that starts at `begin`. A run with a point is a real (read up to a second point,
// "." alone is 0); any other run is an integer ("-" alone is 0), or a real when it does
// not fit in 64 bits. A run beyond the range of doubles gives an infinity, as the C
// library's conversion does.
NumberRun readNumberRun(std::string_view text, std::size_t begin);

}  // namespace zel::json::detail

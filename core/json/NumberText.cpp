#include "core/json/NumberText.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace zel::json::detail {

namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t kDecimalScale = 1000000000000000ULL;  // 10^15: the 15 decimals
constexpr int kDecimals = 15;

// "%.15lf" through the C library, for the integers of 2^64 and above, whose digits the
// fast path does not produce.
char* writeThroughPrintf(char* out, double value) {
    const int length = std::snprintf(out, kMaxNumberBytes, "%.15f", value);
    char* end = out + (length > 0 ? static_cast<std::size_t>(length) : 0);
    while (end > out && end[-1] == '0') --end;
    if (end > out && end[-1] == '.') --end;
    return end;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of `pair` (below 100).
void writePair(char* out, std::uint32_t pair) { std::memcpy(out, kPairs + 2 * pair, 2); }

// The four digits of `value` (below 10^4), leading zeros included.
void writeFour(char* out, std::uint32_t value) {
    writePair(out, value / 100);
    writePair(out + 2, value % 100);
}

// The 15 decimals of `decimals` (below 10^15), leading zeros included. Split in halves and
// quarters so that the divisions do not wait on one another.
char* writeDecimals(char* out, std::uint64_t decimals) {
    const auto first = static_cast<std::uint32_t>(decimals / 100000000);  // seven digits
    const auto last = static_cast<std::uint32_t>(decimals % 100000000);   // eight digits
    const std::uint32_t firstSix = first % 1000000;
    out[0] = static_cast<char>('0' + first / 1000000);
    writePair(out + 1, firstSix / 10000);
    writeFour(out + 3, firstSix % 10000);
    writeFour(out + 7, last / 10000);
    writeFour(out + 11, last % 10000);
    return out + kDecimals;
}

}  // namespace

// The value m * 2^e, rounded to 15 decimals exactly as printf rounds (to nearest, ties to
// even), with integer arithmetic: the integral part and the fraction bits are split, and
// the fraction times 10^15 fits in 128 bits because it stays below 2^53 * 10^15.
char* writeReal(char* out, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = biased == 0 ? -1074 : biased - 1075;
    if (exponent > 11) return writeThroughPrintf(out, value);  // 2^64 and above

    std::uint64_t integral = 0;
    std::uint64_t decimals = 0;
    if (exponent >= 0) {
        integral = mantissa << exponent;
    } else {
        const int shift = -exponent;
        integral = shift < 64 ? mantissa >> shift : 0;
        const Wide fractionBits = shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
        const Wide scaled = fractionBits * kDecimalScale;
        if (shift < 128) {
            Wide quotient = scaled >> shift;
            const Wide remainder = scaled - (quotient << shift);
            const Wide half = Wide{1} << (shift - 1);
            if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
            decimals = static_cast<std::uint64_t>(quotient);
        }  // else below 2^-75 of a unit: rounds to 0
        if (decimals == kDecimalScale) {
            ++integral;
            decimals = 0;
        }
    }

    // A sign, at most 20 digits, a point and 15 decimals.
    char* end = out;
    if (negative) *end++ = '-';
    end = std::to_chars(end, end + 20, integral).ptr;
    if (decimals != 0) {
        *end = '.';
        end = writeDecimals(end + 1, decimals);
        while (end[-1] == '0') --end;  // the decimals are not all zero: the point stays
    }
    return end;
}

char* writeInteger(char* out, std::int64_t value) { return std::to_chars(out, out + 20, value).ptr; }

}  // namespace zel::json::detail

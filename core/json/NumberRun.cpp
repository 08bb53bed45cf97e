// The reader's numbers. Every run up to 19 digits long is read here with integer
// arithmetic, to the very double the C++ library's from_chars gives; longer runs go
// through from_chars itself.
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/json/EightBytes.h"
#include "core/json/NumberText.h"

namespace zel::json::detail {

namespace {

using Wide = unsigned __int128;

// Runs of up to 18 digits are integers of 63 bits; reals of up to 19 digits fit 64 bits,
// and so does 5 to the power of their decimals.
constexpr int kIntegerDigits = 18;
constexpr int kExactDigits = 19;

constexpr std::array<std::uint64_t, kExactDigits + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kExactDigits + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// floor(2^(64 + shift) / 5^q), shift being the place of the highest bit of 5^q, so that
// the value has 64 bits (q from 1 on).
struct Reciprocal {
    std::uint64_t value = 0;
    int shift = 0;
};

constexpr std::array<Reciprocal, kExactDigits + 1> kReciprocalsOfFive = [] {
    std::array<Reciprocal, kExactDigits + 1> reciprocals{};
    for (std::size_t q = 1; q < reciprocals.size(); ++q) {
        const int shift = std::bit_width(kPowersOfFive[q]) - 1;
        reciprocals[q] = {static_cast<std::uint64_t>((Wide{1} << (64 + shift)) / kPowersOfFive[q]), shift};
    }
    return reciprocals;
}();

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

constexpr std::uint64_t kZeroDigits = '0' * kEachByte;

// Non-zero from the first byte that is not a digit on (a digit's high half is 3, and adding
// 6 keeps it so): the lowest such byte is the first non-digit.
std::uint64_t nonDigits(std::uint64_t bytes) {
    constexpr std::uint64_t kHighHalves = 0xF0 * kEachByte;
    constexpr std::uint64_t kThrees = 0x30 * kEachByte;
    return ((bytes & kHighHalves) ^ kThrees) | (((bytes + 6 * kEachByte) & kHighHalves) ^ kThrees);
}

// The value of eight digits, the first one most significant: pairs, then fours, then all.
std::uint64_t eightDigitsValue(std::uint64_t bytes) {
    bytes -= kZeroDigits;
    bytes = (bytes * 10 + (bytes >> 8)) & 0x00FF00FF00FF00FFULL;
    bytes = (bytes * 100 + (bytes >> 16)) & 0x0000FFFF0000FFFFULL;
    return (bytes * 10000 + (bytes >> 32)) & 0xFFFFFFFFULL;
}

// The digits from `at` on, appended to `value` (which wraps past 19 digits; the caller
// counts them), eight at a time while eight bytes are left; gives the end of the digits.
const char* readDigits(const char* at, const char* stop, std::uint64_t& value) {
    while (stop - at >= 8) {
        const std::uint64_t bytes = eightBytes(at);
        const std::uint64_t others = nonDigits(bytes);
        if (others == 0) {
            value = value * kPowersOfTen[8] + eightDigitsValue(bytes);
            at += 8;
            continue;
        }
        const int count = std::countr_zero(others) / 8;
        if (count != 0) {
            // The digits moved to the top, with zero digits below them.
            const int below = 8 - count;
            value = value * kPowersOfTen[count] +
                    eightDigitsValue((bytes << (8 * below)) | (kZeroDigits >> (8 * count)));
        }
        return at + count;
    }
    for (; at < stop && isDigit(*at); ++at) value = value * 10 + static_cast<std::uint64_t>(*at - '0');
    return at;
}

// The positive double mantissa * 2^exponent, the mantissa being rounded to 53 bits
// already (2^53 when rounding carried past them). Every value read here is a normal double.
double fromParts(std::uint64_t mantissa, int exponent) {
    if (mantissa == std::uint64_t{1} << 53) {
        mantissa >>= 1;
        ++exponent;
    }
    const auto biased = static_cast<std::uint64_t>(exponent + 52 + 1023);
    return std::bit_cast<double>((biased << 52) | (mantissa & ((std::uint64_t{1} << 52) - 1)));
}

// digits / 10^decimals (digits not 0) rounded to the nearest double, ties to even, as
// from_chars rounds it: the value is digits / 5^decimals * 2^-decimals. The digits are
// shifted up so that one division by 5^decimals gives a quotient of 63 or 64 bits: its
// leading 53 are the double's, and the bits below them and the remainder decide the
// rounding.
double exactQuotient(std::uint64_t digits, int decimals) {
    const std::uint64_t divisor = kPowersOfFive[static_cast<std::size_t>(decimals)];
    // The numerator stays below divisor * 2^64, so the quotient fits 64 bits.
    const int shift = std::bit_width(divisor) + 63 - std::bit_width(digits);
    const Wide numerator = Wide{digits} << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
    const bool inexact = numerator != Wide{quotient} * divisor;
    const int dropped = std::bit_width(quotient) - 53;
    const std::uint64_t mantissa = quotient >> dropped;
    const std::uint64_t below = quotient & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const bool up = below > half || (below == half && (inexact || (mantissa & 1) != 0));
    return fromParts(mantissa + (up ? 1 : 0), dropped - shift - decimals);
}

// The same, most of the time without the division: the digits, their highest bit moved to
// the top, times the reciprocal of 5^decimals give the leading 64 bits of the quotient
// short by less than 2 in their last bit. Only when the bits below the double's 53 lie
// within that of a half does the division decide.
double nearestDouble(std::uint64_t digits, int decimals) {
    if (decimals == 0) return exactQuotient(digits, 0);
    const Reciprocal& reciprocal = kReciprocalsOfFive[static_cast<std::size_t>(decimals)];
    const int normalizing = std::countl_zero(digits);
    const auto leading = static_cast<std::uint64_t>((Wide{digits << normalizing} * reciprocal.value) >> 64);
    const int dropped = std::bit_width(leading) - 53;
    const std::uint64_t below = leading & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (below - (half - 1) <= 1) return exactQuotient(digits, decimals);  // below is half - 1 or half
    const std::uint64_t mantissa = (leading >> dropped) + (below > half ? 1 : 0);
    return fromParts(mantissa, dropped - reciprocal.shift - normalizing - decimals);
}

bool hasNonZeroIntegerDigit(std::string_view run) {
    for (const char c : run) {
        if (c == '.') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// The library's reading of a run longer than 19 digits, or of one without digits.
double libraryReal(const char* first, const char* last) {
    double real = 0.0;
    const auto result = std::from_chars(first, last, real, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = *first == '-';
        const std::string_view run(first, static_cast<std::size_t>(last - first));
        const double magnitude = hasNonZeroIntegerDigit(run) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (result.ec != std::errc()) return 0.0;  // "." or "-." alone
    return real;
}

}  // namespace

NumberRun readNumberRun(std::string_view text, std::size_t begin) {
    // What from_chars reads (a sign, digits, a point, digits), gathered as one integer;
    // then the rest of the run after a second point.
    const char* const first = text.data() + begin;
    const char* const stop = text.data() + text.size();
    const bool negative = *first == '-';
    const char* const integral = negative ? first + 1 : first;
    std::uint64_t digits = 0;
    const char* read = readDigits(integral, stop, digits);
    const bool hasPoint = read < stop && *read == '.';
    int decimals = 0;
    if (hasPoint) {
        const char* const fraction = read + 1;
        read = readDigits(fraction, stop, digits);
        decimals = static_cast<int>(read - fraction);
    }
    const int count = static_cast<int>(read - integral) - (hasPoint ? 1 : 0);
    const char* last = read;
    while (last < stop && (isDigit(*last) || *last == '.')) ++last;

    NumberRun number;
    number.length = static_cast<std::size_t>(last - first);
    if (!hasPoint) {
        if (count <= kIntegerDigits) {
            // "-" alone reads as 0, as from_chars leaves it.
            const auto magnitude = static_cast<std::int64_t>(digits);
            number.integer = negative ? -magnitude : magnitude;
            return number;
        }
        if (std::from_chars(first, read, number.integer).ec != std::errc::result_out_of_range) return number;
        number.integer = 0;
    }
    number.isReal = true;
    if (count == 0 || count > kExactDigits) {
        number.real = libraryReal(first, read);
        return number;
    }
    const double magnitude = digits == 0 ? 0.0 : nearestDouble(digits, decimals);
    number.real = negative ? -magnitude : magnitude;
    return number;
}

}  // namespace zel::json::detail

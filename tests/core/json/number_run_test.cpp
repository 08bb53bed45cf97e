// Number runs as the reader reads them: integers up to 64 bits, and reals whose doubles are
// bit for bit those of the C++ library's from_chars (fixed format), whether the exact
// integer reading takes the run or the library does.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/json/NumberText.h"

using zel::json::detail::NumberRun;
using zel::json::detail::readNumberRun;

namespace {

// The double from_chars reads from the whole run, or 0 when it reads nothing.
double libraryReal(const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return result.ec == std::errc() ? value : 0.0;
}

std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

void expectRealAsLibrary(const std::string& text) {
    SCOPED_TRACE(text);
    const NumberRun run = readNumberRun(text, 0);
    ASSERT_TRUE(run.isReal);
    EXPECT_EQ(run.length, text.size());
    EXPECT_EQ(bitsOf(run.real), bitsOf(libraryReal(text))) << run.real << " against " << libraryReal(text);
}

}  // namespace

TEST(NumberRun, RealsReadAsTheLibraryReadsThem) {
    const char* const cases[] = {
        // 15 to 19 significant digits, as the writer's 15 decimals give them.
        "0.123456789012345", "-9785.714285714285714", "9785.714285714285714", "1234.567890123456789",
        "0.1234567890123456789", "9999999999999999999.", "1000000000000000000.5", "9223372036854775807.0",
        "0.000000000000001", "0.999999999999999", "4503599627370495.5", "4503599627370496.5",
        "9007199254740993.0", "9007199254740995.0", "9007199254740992.9999",
        // Halfway between two doubles, just below and just above it: ties go to even.
        "9007199254740993.", "90071992547409930.", "0.30000000000000004", "0.1", "0.2", "0.3",
        "2.2250738585072014", "1.7976931348623157",
        // Decimals around the last exact power of five, 27, and just past it.
        "0.000000000000000000000000001", "0.000000000000000000000000009", "0.123456789012345678900000000",
        "0.0000000000000000000000000001", "1.0000000000000000000000000001", "0.1000000000000000000000000000",
        // More than 19 significant digits, and leading or trailing zeros that are not.
        "12345678901234567890.5", "0.12345678901234567891", "000000000000000000001.5", "1.50000000000000000000",
        // Subnormals and beyond the doubles, through the library.
        "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000049406564584124654",
        // Zeros and their signs.
        "0.0", "-0.0", "-0.", "0.", "-0.000000000000000000000000000000", ".0", "-.0",
        // A point first or last, a lone sign before it.
        ".5", "-.5", "5.", "-5.",
    };
    for (const char* text : cases) expectRealAsLibrary(text);
}

TEST(NumberRun, ReadsUpToASecondPoint) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.2.3", 1.2}, {"1..5", 1.0}, {".5.9", 0.5}, {"-3.25.", -3.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberRun run = readNumberRun(c.text, 0);
        EXPECT_TRUE(run.isReal);
        EXPECT_EQ(run.length, std::string(c.text).size());
        EXPECT_EQ(run.real, c.value);
    }
}

TEST(NumberRun, PointsWithoutDigitsReadAsPositiveZero) {
    for (const char* text : {".", "-.", "..", "-.."}) {
        SCOPED_TRACE(text);
        const NumberRun run = readNumberRun(text, 0);
        EXPECT_TRUE(run.isReal);
        EXPECT_EQ(bitsOf(run.real), bitsOf(0.0));
    }
}

TEST(NumberRun, IntegersFitOrBecomeReals) {
    const struct {
        const char* text;
        std::int64_t integer;
    } integers[] = {{"0", 0},
                    {"-", 0},
                    {"-0", 0},
                    {"007", 7},
                    {"999999999999999999", 999999999999999999},
                    {"-999999999999999999", -999999999999999999},
                    {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                    {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                    {"0000000000000000000000000042", 42}};
    for (const auto& c : integers) {
        SCOPED_TRACE(c.text);
        const NumberRun run = readNumberRun(c.text, 0);
        EXPECT_FALSE(run.isReal);
        EXPECT_EQ(run.integer, c.integer);
        EXPECT_EQ(run.length, std::string(c.text).size());
    }
    for (const char* text : {"9223372036854775808", "-9223372036854775809", "18446744073709551615",
                             "99999999999999999999999"}) {
        expectRealAsLibrary(text);
    }
}

TEST(NumberRun, EndsAtTheFirstByteThatIsNeitherDigitNorPoint) {
    const std::string text = "[12.5,-7]";
    const NumberRun real = readNumberRun(text, 1);
    EXPECT_EQ(real.length, 4u);
    EXPECT_EQ(real.real, 12.5);
    const NumberRun integer = readNumberRun(text, 6);
    EXPECT_EQ(integer.length, 2u);
    EXPECT_EQ(integer.integer, -7);
}

// Every length of digits from 1 to 21 with the point at every place, digits drawn at random
// (a fixed seed), and runs of nines and zeros that carry into the next power of two.
TEST(NumberRun, RandomDigitsReadAsTheLibraryReadsThem) {
    std::mt19937_64 random(20261213);
    for (int length = 1; length <= 21; ++length) {
        for (int point = 0; point <= length; ++point) {
            for (int sample = 0; sample < 40; ++sample) {
                std::string digits;
                for (int i = 0; i < length; ++i) digits.push_back(static_cast<char>('0' + random() % 10));
                if (sample == 0) digits.assign(static_cast<std::size_t>(length), '9');
                if (sample == 1) digits = "1" + std::string(static_cast<std::size_t>(length - 1), '0');
                const std::string text = (sample % 2 == 0 ? "-" : "") + digits.substr(0, static_cast<std::size_t>(point)) +
                                         "." + digits.substr(static_cast<std::size_t>(point));
                expectRealAsLibrary(text);
            }
        }
    }
}

// The shell's text and number helpers, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plugin/krv/Text.h"

namespace {

// Decimals from 0 to 8 give fixed point, and more are held to 8 (12 gives 2.50000000). -1 falls
// back to the stream's default of six significant digits, so 1234567 prints as 1.23457e+06. The
// exact tie -0.125 at two places prints -0.12.
TEST(NumberToText, FixedPointUpToEightDecimalsOrTheStreamsDefault) {
    const struct {
        double value;
        std::int16_t decimals;
        const char* text;
    } cases[] = {
        {25.11, -1, "25.11"}, {30, 0, "30"},        {2.5, 12, "2.50000000"}, {2.5, 8, "2.50000000"},
        {2.5, 1, "2.5"},      {-0.125, 2, "-0.12"}, {1e21, -1, "1e+21"},     {0.1, 3, "0.100"},
        {29, -1, "29"},       {1234567, -1, "1.23457e+06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(krv::numberToText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

// Leading spaces are skipped, a comma counts as the decimal mark (1,5 gives 1.5), an exponent is
// read, and text after the number is ignored. A text that does not start with a number returns
// false.
TEST(ParseNumber, ReadsALeadingNumberWithEitherDecimalMark) {
    const struct {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"1,5", true, 1.5},   {"12 days", true, 12}, {"  -3.25e1x", true, -32.5}, {"25.11", true, 25.11},
        {"", false, 99},      {"abc", false, 99},    {"days 12", false, 99},      {",", false, 99},
    };
    for (const auto& c : cases) {
        // Preset to 99 so the failing rows prove the value is left untouched.
        double value = 99;
        EXPECT_EQ(krv::parseNumber(c.text, value), c.read) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// Matching resumes after the inserted text, so aaa with a to aa gives six letters rather than
// looping. Matches do not overlap: aaaa with aa gives bb. A search longer than the text, or an
// empty text, returns the text unchanged.
TEST(ReplaceAll, LeftToRightWithoutRescanningTheReplacement) {
    const struct {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"no match here", "xyz", "!", "no match here"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "b", "bb"},
        {"$v and $v", "$v", "30", "30 and 30"},
        {"ab", "abc", "x", "ab"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(krv::replaceAll(c.text, c.search, c.replacement), c.result) << c.text;
}

// Empty pieces inside and at the front are kept, but one trailing empty piece is dropped (a,b,
// gives two pieces), and empty text gives none. Only one trailing carriage return comes off each
// piece, so x\r\r keeps x\r.
TEST(Split, PiecesBetweenDelimitersWithoutTrailingCarriageReturns) {
    using Pieces = std::vector<std::string>;
    const struct {
        std::string text;
        char delimiter;
        Pieces pieces;
    } cases[] = {
        {"a,,b", ',', {"a", "", "b"}},
        {"one\r\ntwo\r\n", '\n', {"one", "two"}},
        {"", ',', {}},
        {",a", ',', {"", "a"}},
        {"a,b,", ',', {"a", "b"}},
        {"x\r\r", ',', {"x\r"}},
        {"\r", '\n', {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(krv::split(c.text, c.delimiter), c.pieces) << c.text;
}

TEST(Join, SeparatorOnlyBetweenPieces) {
    EXPECT_EQ(krv::join({}, ", "), "");
    EXPECT_EQ(krv::join({"one"}, ", "), "one");
    // Empty pieces still get a separator on each side, so two separators of two newlines each put
    // four newlines in a row.
    EXPECT_EQ(krv::join({"a", "", "b"}, "\n\n"), "a\n\n\n\nb");
}

// roundToInt32 rounds halves away from zero (-2.5 to -3), and truncateToInt32 cuts toward zero
// (-0.9 to 0). Both clamp to the int32 range, even for values a fraction past a bound and for
// infinities, and NaN gives 0.
TEST(Int32Conversion, RoundsOrCutsSaturatingAndNanIsZero) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        double value;
        std::int32_t rounded;
        std::int32_t cut;
    } cases[] = {
        {7.5, 8, 7},
        {7.4, 7, 7},
        {12.9, 13, 12},
        {-2.5, -3, -2},
        {-0.9, -1, 0},
        {99999999999999999999.0, kMax, kMax},
        {-1e300, kMin, kMin},
        {2147483647.4, kMax, kMax},
        {2147483647.6, kMax, kMax},
        {-2147483648.4, kMin, kMin},
        {-2147483648.6, kMin, kMin},
        {std::numeric_limits<double>::infinity(), kMax, kMax},
        {-std::numeric_limits<double>::infinity(), kMin, kMin},
        {std::nan(""), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(krv::roundToInt32(c.value), c.rounded) << c.value;
        EXPECT_EQ(krv::truncateToInt32(c.value), c.cut) << c.value;
    }
}

}  // namespace

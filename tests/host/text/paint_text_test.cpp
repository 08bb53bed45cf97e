// A paint's text as the text engine keeps it, read back: the kind as a whole number, then its
// components as words between white space. Odd texts read as they always have: no number
// where the kind is due reads as gray without components, a kind out of range as none,
// a missing component as 0 and words past the components are left.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/features_values.h"

namespace {

using aihost::features::decodeCustomPaint;
using aihost::features::decodePaint;

// One case: a label for SCOPED_TRACE, the paint text, and the kind and components decodePaint is
// expected to yield.
struct PaintRow {
    const char* what;
    std::string text;
    std::int32_t kind;
    std::vector<AIReal> components;  // those of the kind
};

// Lists the components of the colour's kind. Any kind other than gray, four-colour or three-colour
// compares as an empty list.
std::vector<AIReal> componentsOf(const AIColor& color) {
    switch (color.kind) {
    case kGrayColor: return {color.c.g.gray};
    case kFourColor: return {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black};
    case kThreeColor: return {color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue};
    default: return {};
    }
}

TEST(PaintTextTest, ReadsTheKindAndItsComponents) {
    // Example: "1 0.125 0.25" reads kind 1, which is four-colour, takes two components and fills
    // the missing two with 0. The last rows show that a kind past 32 bits stays out of range
    // rather than wrapping to a valid kind.
    const PaintRow rows[] = {
        {"gray", "0 0.5", kGrayColor, {0.5}},
        {"four-colour", "1 0.125 0.25 0.5 1", kFourColor, {0.125, 0.25, 0.5, 1}},
        {"three-colour", "5 1 0.5 0", kThreeColor, {1, 0.5, 0}},
        {"none", "6", kNoneColor, {}},
        {"empty", "", kNoneColor, {}},
        {"white space only", " \t\n", kNoneColor, {}},
        {"every white space character", "\t1\n0.125\v0.25\f0.5\r1 ", kFourColor, {0.125, 0.25, 0.5, 1}},
        {"leading and repeated spaces", "   0    0.5   ", kGrayColor, {0.5}},
        {"missing components", "1 0.125 0.25", kFourColor, {0.125, 0.25, 0, 0}},
        {"extra words", "5 1 0.5 0 0.25 x", kThreeColor, {1, 0.5, 0}},
        {"no number: gray, nothing read after", "x 0.5", kGrayColor, {0}},
        {"a sign without digits", "- 0.5", kGrayColor, {0}},
        {"a plus sign", "+5 1 1 1", kThreeColor, {1, 1, 1}},
        {"minus zero", "-0 0.5", kGrayColor, {0.5}},
        {"leading zeros", "000000000000000000001 0.5 0.5 0.5 0.5", kFourColor, {0.5, 0.5, 0.5, 0.5}},
        {"the word begins where the digits end", "0x5 0.5", kGrayColor, {0}},
        {"letters after the kind are a word", "5x 0.5 0.25 1", kThreeColor, {0, 0.5, 0.25}},
        {"a word that is no number", "0 abc", kGrayColor, {0}},
        {"a number's leading part", "0 0.5abc", kGrayColor, {0.5}},
        {"a plus sign on a component", "0 +0.5", kGrayColor, {0}},
        {"only the six white space characters separate", "0 \x1f" "0.5", kGrayColor, {0}},
        {"a pattern", "2 1", kNoneColor, {}},
        {"a custom colour", "3 0.5 0041", kNoneColor, {}},
        {"past an int, not wrapped to gray", "4294967296 1", kNoneColor, {}},
        {"past an int, not wrapped to three-colour", "4294967301 1 1 1", kNoneColor, {}},
        {"below an int, not wrapped to four-colour", "-4294967295 1 1 1 1", kNoneColor, {}},
        {"the smallest int", "-2147483648 1", kNoneColor, {}},
    };
    // SCOPED_TRACE names the failing row, since every row runs in one test.
    for (const PaintRow& row : rows) {
        SCOPED_TRACE(row.what);
        const AIColor color = decodePaint(row.text);
        EXPECT_EQ(color.kind, row.kind);
        EXPECT_EQ(componentsOf(color), row.components);
    }
}

// decodeCustomPaint gives a name and tint only for kind 3 followed by a tint word; otherwise it
// gives nullopt.
TEST(PaintTextTest, ReadsACustomColoursTintAndName) {
    using Custom = std::optional<std::pair<std::string, AIReal>>;
    // As the rows show, each four-digit group of the name word gives one character, so "00410042"
    // reads as "AB". A tint word that is no number reads 0 but still gives a result, while a
    // missing tint gives nullopt even with trailing space.
    const struct {
        const char* what;
        std::string text;
        Custom custom;
    } rows[] = {
        {"name and tint", "3 0.5 00410042", Custom{{"AB", 0.5}}},
        {"white space around", " \t3\n0.5\r0041  ", Custom{{"A", 0.5}}},
        {"a plus sign and leading zeros", "+003 0.5 0041", Custom{{"A", 0.5}}},
        {"no name", "3 0.5", Custom{{"", 0.5}}},
        {"a tint that is no number", "3 abc 0041", Custom{{"A", 0}}},
        {"a word past the name", "3 0.5 0041 0042", Custom{{"A", 0.5}}},
        {"no tint", "3", std::nullopt},
        {"no tint, trailing space", "3   ", std::nullopt},
        {"another kind", "0 0.5", std::nullopt},
        {"no number", "x3 0.5 0041", std::nullopt},
        {"past an int, not wrapped to custom", "4294967299 0.5 0041", std::nullopt},
        {"empty", "", std::nullopt},
    };
    // Comparing optionals checks presence first and then the pair, so a present result must match
    // both the name and the tint.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(decodeCustomPaint(row.text), row.custom);
    }
}

}  // namespace

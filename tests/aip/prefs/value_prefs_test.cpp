// The value prefs: the fallbacks of null prefs and of handles over another kind, the
// two forms of a number, sharing through clone and assignment, and fonts (the default
// font for a missing name, no font at all when the host has none).
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/prefs/ValuePrefs.h"
#include "prefs_fixture.h"

using namespace zel::core;

namespace {

using ValuePrefs = PrefsFixture;

// Parses the JSON into a PrefData and wraps it in a handle of class P. When parsing gives nothing,
// the result is a null P, whose reads give the fallbacks checked below.
template <class P>
P prefOf(const std::string& json) {
    const std::unique_ptr<PrefData> made = makePrefFromJSON(json);
    return made != nullptr ? P(*made) : P();
}

TEST_F(ValuePrefs, NullPrefsReadTheirFallbacksAndRefuseWrites) {
    NumberPref number;
    EXPECT_TRUE(number.isNull());
    EXPECT_EQ(number.dataType(), 0);
    // A null number reads 0 in both forms, and both setters return false.
    EXPECT_EQ(number.value(), 0);
    EXPECT_EQ(number.realValue(), 0.0);
    EXPECT_FALSE(number.setValue(5));
    EXPECT_FALSE(number.setRealValue(5));
    EXPECT_EQ(StringPref().value(), "");
    EXPECT_FALSE(BoolPref().value());
    const Color black = ColorPref().value();
    EXPECT_EQ(black.red + black.green + black.blue, 0);
    // The fallback color is black with full alpha, so only the three channels sum to zero.
    EXPECT_EQ(black.alpha, 1.0);
    EXPECT_EQ(ArtColorPref().value().colorType(), ArtColor(0.0).colorType());
    EXPECT_TRUE(TransformMatrixPref().value().isIdentity());
    EXPECT_EQ(FontPref().value(), nullptr);
    EXPECT_EQ(FontPref().size(), 0.0);
    EXPECT_FALSE(FontPref().setSize(3));
}

TEST_F(ValuePrefs, AHandleOverAnotherKindReadsTheFallback) {
    const std::unique_ptr<PrefData> text = makePrefFromJSON(R"("text")");
    // The handle reports the kind of the data it wraps, PrefTypeString, not the number kind. It
    // reads the fallback 0 and refuses writes.
    NumberPref number(*text);
    EXPECT_EQ(number.dataType(), PrefTypeString);
    EXPECT_EQ(number.value(), 0);
    EXPECT_FALSE(number.setValue(1));
    // The refused write leaves the wrapped string unchanged.
    EXPECT_EQ(text->toJSON(), R"("text")");
}

TEST_F(ValuePrefs, ANumberReadsInEitherForm) {
    struct Case {
        const char* json;
        std::int64_t integer;
        double real;
    };
    // The integer form rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.4999
    // gives 2.
    const Case cases[] = {{"2.5", 3, 2.5}, {"-2.5", -3, -2.5}, {"2.4999", 2, 2.4999}, {"7", 7, 7.0}};
    for (const Case& c : cases) {
        const NumberPref number = prefOf<NumberPref>(c.json);
        EXPECT_EQ(number.value(), c.integer) << c.json;
        EXPECT_EQ(number.realValue(), c.real) << c.json;
    }
    NumberPref number = prefOf<NumberPref>("2.5");
    ASSERT_TRUE(number.setValue(7));
    EXPECT_EQ(number.toJSON(), "7");
    // A NaN is stored as 0, and infinity is clamped to the largest finite double.
    ASSERT_TRUE(number.setRealValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(number.realValue(), 0.0);
    ASSERT_TRUE(number.setRealValue(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(number.realValue(), 1.7976931348623157e308);
    ASSERT_TRUE(number.setRealValue(2.5));
    // The same rounding applies to a value set through the real form: 2.5 reads back as 3.
    EXPECT_EQ(number.value(), 3);
}

TEST_F(ValuePrefs, ClonesAndAssignedHandlesShareTheValue) {
    StringPref text = prefOf<StringPref>(R"("a")");
    // The clone and the assigned handle see the later setValue on text, so they share one stored
    // value rather than a copy.
    const std::unique_ptr<PrefData> clone(text.clone());
    StringPref assigned;
    assigned = text;
    // Self-assignment must leave the handle intact; the checks below still read through it.
    assigned = assigned;
    ASSERT_TRUE(text.setValue("b"));
    EXPECT_EQ(clone->toJSON(), R"("b")");
    EXPECT_EQ(assigned.value(), "b");
    EXPECT_TRUE(assigned == text);
}

TEST_F(ValuePrefs, AFontOfAMissingNameReadsAsTheDefaultFont) {
    // A face the host lacks reads back as the host's default font, while the stored size stays 9.
    FontPref font = prefOf<FontPref>(R"({"__face":"No Such Face","__size":9})");
    const std::unique_ptr<Font> value = font.value();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->name(), "DejaVu Sans");
    EXPECT_EQ(font.size(), 9);
    ASSERT_TRUE(font.setSize(11));
    EXPECT_EQ(font.size(), 11);
    EXPECT_FALSE(font.setValue(Font()));  // an empty font changes nothing
}

TEST_F(ValuePrefs, WithoutADefaultFontAFontPrefHoldsNoFont) {
    // Emptying the host's font list leaves no default font. The pref keeps its kind and size, but
    // its value is null.
    host.settings().fonts = {};
    FontPref font = prefOf<FontPref>("{\"__face\":\"\",\"__size\":12}");
    EXPECT_EQ(font.dataType(), PrefTypeFont);
    EXPECT_EQ(font.value(), nullptr);
    EXPECT_EQ(font.size(), 12);
}

}  // namespace

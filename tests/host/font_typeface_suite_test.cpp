// "AI Font Suite" 6 beyond the font list: typefaces that group a family's styles, the
// names a font answers with (their defaults, cut at a limit, never inside a character),
// and what it answers for keys it does not know.
#include <gtest/gtest.h>

#include <string>

#include <sdk/ai_font.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "test_support.h"

using aihost::kBadParameterErr;

namespace {

aihost::Settings withFonts() {
    aihost::Settings settings;
    settings.fonts = {{"Delta Sans", 0, 0, "Delta", "Book"},
                      {"Echo"},
                      {"Delta Sans Bold", 0, 0, "Delta", "Bold", "Dé-Bold"}};
    return settings;
}

class FontTypefaceSuite : public ::testing::Test {
protected:
    AIFontKey key(ASInt32 index) {
        AIFontKey k = nullptr;
        EXPECT_EQ(fonts.IndexFontList(index, &k), 0);
        return k;
    }
    std::string typefaceName(AITypefaceKey typeface) {
        auto& strings = aihost::UnicodeStrings::of(app);
        AIUnicodeStringRef s = strings.createUtf8("");
        const SPErr answer = fonts.GetTypefaceUnicodeName(typeface, s);
        const std::string text = answer == 0 ? aihost::utf::encodeUtf8(strings.find(s)->text) : "error";
        strings.destroy(s);
        return text;
    }

    aihost::Application app{withFonts()};
    const AIFontSuite& fonts = hosttest::suiteTable<AIFontSuite>(kAIFontSuite, kAIFontSuiteVersion);
};

}  // namespace

TEST_F(FontTypefaceSuite, TheFontsOfAFamilyAreTheStylesOfOneTypeface) {
    AITypefaceKey delta = nullptr, again = nullptr, echo = nullptr;
    ASInt32 style = -1;
    ASSERT_EQ(fonts.TypefaceAndStyleFromFontKey(key(2), &delta, &style), 0);
    EXPECT_EQ(style, 1);
    ASSERT_EQ(fonts.TypefaceAndStyleFromFontKey(key(0), &again, &style), 0);
    EXPECT_EQ(style, 0);
    EXPECT_EQ(again, delta);
    ASSERT_EQ(fonts.TypefaceAndStyleFromFontKey(key(1), &echo, &style), 0);
    EXPECT_NE(echo, delta);

    ASInt32 count = 0;
    ASSERT_EQ(fonts.CountTypefaceStyles(delta, &count), 0);
    EXPECT_EQ(count, 2);
    AIFontKey font = nullptr;
    ASSERT_EQ(fonts.IndexTypefaceStyleList(delta, 1, &font), 0);
    EXPECT_EQ(font, key(2));
    EXPECT_EQ(fonts.IndexTypefaceStyleList(delta, 2, &font), kBadParameterErr);
    EXPECT_EQ(fonts.IndexTypefaceStyleList(delta, -1, &font), kBadParameterErr);
    EXPECT_EQ(typefaceName(delta), "Delta");
    EXPECT_EQ(typefaceName(echo), "Echo");  // a font without a family is its own

    // A family whose fonts left the list is unknown; a font key is no typeface key.
    app.settings().fonts = {{"Echo"}};
    EXPECT_EQ(fonts.CountTypefaceStyles(delta, &count), kBadParameterErr);
    EXPECT_EQ(typefaceName(delta), "error");
    EXPECT_EQ(fonts.CountTypefaceStyles(reinterpret_cast<AITypefaceKey>(key(0)), &count), kBadParameterErr);
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
}

TEST_F(FontTypefaceSuite, ByteNamesAreCutAtTheLimitButNeverInsideACharacter) {
    const struct {
        ASInt32 limit;
        std::string postScript;
    } rows[] = {{20, "Dé-Bold"}, {3, "Dé"}, {2, "D"}, {1, "D"}, {0, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        char bytes[24];
        std::fill(std::begin(bytes), std::end(bytes), 'z');
        ASSERT_EQ(fonts.GetPostScriptFontName(key(2), bytes, row.limit), 0);
        EXPECT_EQ(std::string(bytes), row.postScript);
    }
    char face[8];
    ASSERT_EQ(fonts.GetSystemFaceName(key(2), face, 4), 0);
    EXPECT_EQ(std::string(face), "Del");
    EXPECT_EQ(fonts.GetSystemFaceName(key(2), face, 0), kBadParameterErr);
    ASSERT_EQ(fonts.GetPostScriptFontName(key(1), face, 7), 0);
    EXPECT_EQ(std::string(face), "Echo");  // the full name without spaces

    ASUnicode units[16] = {};
    ASSERT_EQ(fonts.GetStyleNameUnicode(key(1), units, 15), 0);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(units)), u"Regular");
    ASBoolean installed = 0;
    ASSERT_EQ(fonts.IsSystemFont(key(1), &installed), 0);
    EXPECT_EQ(installed, 1);
    EXPECT_EQ(fonts.IsSystemFont(nullptr, &installed), kBadParameterErr);
    AIFontInfo info{};
    info.variant = 99;
    ASSERT_EQ(fonts.GetFontInfo(key(0), &info), 0);
    EXPECT_EQ(info.variant, 0);  // fields the host does not name are written as 0
}

// Font and typeface handles over the host's fonts: shared records, the information record
// mapped to framework codes, the names, typefaces grouping a family's styles, and the
// Windows font asked for; a refused font suite and failing font functions answer empty,
// and the ledger stays clean.
#include <aihost/errors.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "aip/PluginGlobals.h"
#include "aip/fonts/Font.h"
#include "core/detail/Bridge.h"
#include "core/fonts/Font.h"
#include "core/fonts/Typeface.h"
#include "core/fonts/detail/PlatformFontRequest.h"
#include "support/fixtures/running_plugin.h"

using zel::core::Font;
using zel::core::Typeface;

namespace {

class FontHandleTest : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        // Four host fonts at list indexes 0 to 3; the shorter entries leave the family, style and
        // PostScript names and the installed flag to the host's defaults, which the names test
        // reads back.
        host.settings().fonts = {
            {"Alpha Sans", 0, 0, "Alpha", "Regular", "AlphaSans-Regular"},
            {"Beta Serif", 1, 7},
            {"Alpha Sans Bold Italic", 2, 1, "Alpha", "Bold Italic"},
            {"Gamma", 9, 12, "", "", "", false},
        };
    }
    void TearDown() override {
        // Injected faults are cleared before shutdown so a test's leftover fault cannot touch the
        // shutdown calls; the ledger must then show nothing still held.
        host.clearFaults();
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // A handle of the font at an index of the host's list; empty when the host has none.
    Font fontAt(ASInt32 index) {
        AIFontKey key = nullptr;
        // Without the font suite, or when the host has no font at that index, the default empty
        // Font is returned.
        if (!zel::aip::ensureFontSuite() || sAIFont->IndexFontList(index, &key) != kNoErr) return Font();
        // retainOrCreate hands back a held record, reusing the one already made for this key; the
        // Font keeps working after this hold is released, so wrapFont holds the record on its own.
        zel::aip::Font* record = zel::aip::Font::retainOrCreate(key);
        Font font = zel::core::wrapFont(record);
        zel::aip::Font::release(record);
        return font;
    }
    // Count of font records the plug-in keeps; the handle test expects one per key with a live
    // handle.
    std::size_t records() const { return zel::aip::PluginGlobals::existing()->fonts.size(); }
};

}  // namespace

TEST_F(FontHandleTest, HandlesOfOneFontShareOneRecordUntilTheLastGoes) {
    {
        Font first = fontAt(0);
        // The same index gives the same record, so both handles share one impl and only one record
        // exists.
        Font again = fontAt(0);
        EXPECT_TRUE(first == again);
        EXPECT_EQ(first.impl(), again.impl());
        EXPECT_EQ(records(), 1u);
        Font other = fontAt(1);
        EXPECT_TRUE(first != other);
        // Self-assignment keeps the handle working.
        other = other;
        EXPECT_EQ(other.name(), "Beta Serif");
        other = first;
        EXPECT_EQ(records(), 1u);  // Beta Serif's record went with its last handle
        EXPECT_TRUE(other == first);
        // An empty Font holds no key and equals any other empty Font.
        other = Font();
        EXPECT_EQ(other.fontKey(), nullptr);
        EXPECT_TRUE(other == Font());
        Font copy(first);
        EXPECT_EQ(copy.fontKey(), first.fontKey());

        // An extra hold taken directly on the record; releaseHeldFont drops it and nulls the
        // pointer passed in, leaving the record to the handles still alive.
        zel::aip::Font* held = zel::aip::Font::retain(first.impl());
        Font::releaseHeldFont(held);
        EXPECT_EQ(held, nullptr);
        EXPECT_EQ(records(), 1u);
    }
    // Leaving the scope dropped the last handles, so no record remains.
    EXPECT_EQ(records(), 0u);
}

TEST_F(FontHandleTest, TheInformationRecordReadsAsFrameworkCodes) {
    const struct {
        ASInt32 index;
        std::int32_t technology, script;
    } cases[] = {{0, 10, 20}, {1, 20, 100}, {2, 30, 30}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const Font::Info info = fontAt(c.index).info();
        EXPECT_EQ(info.technology, c.technology);
        EXPECT_EQ(info.script, c.script);
        EXPECT_EQ(info.format, 10);  // the host's 0
        EXPECT_EQ(info.variant, 10);
        EXPECT_FALSE(info.attribute4 || info.attribute7 || info.attribute9 || info.attribute13);
    }
    // An empty font answers 0 in every field, not the 10 that a host 0 maps to.
    const Font::Info empty = Font().info();
    EXPECT_EQ(empty.format, 0);
    EXPECT_EQ(empty.technology, 0);
    EXPECT_EQ(empty.script, 0);
    EXPECT_EQ(empty.variant, 0);
}

TEST_F(FontHandleTest, NamesComeFromTheHostWithItsDefaultsFilledIn) {
    // Beta Serif and Gamma give no family, style or PostScript name, so the expected values are
    // the fill-ins: the font's name, "Regular" and the name with its space dropped; Gamma alone is
    // marked not installed.
    const struct {
        ASInt32 index;
        const char *name, *family, *style, *postScript;
        bool installed;
    } cases[] = {
        {0, "Alpha Sans", "Alpha", "Regular", "AlphaSans-Regular", true},
        {1, "Beta Serif", "Beta Serif", "Regular", "BetaSerif", true},
        {3, "Gamma", "Gamma", "Regular", "Gamma", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Font font = fontAt(c.index);
        EXPECT_EQ(font.name(), c.name);
        EXPECT_EQ(font.unicodeName(), c.family);
        EXPECT_EQ(font.secondUnicodeName(), c.style);
        EXPECT_EQ(font.byteName(), c.postScript);
        EXPECT_EQ(font.hostProperty(), c.installed);
    }
    // An empty font answers empty names and false.
    const Font empty;
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.unicodeName(), "");
    EXPECT_EQ(empty.byteName(), "");
    EXPECT_FALSE(empty.hostProperty());
}

TEST_F(FontHandleTest, ATypefaceGroupsTheStylesOfAFamily) {
    Typeface typeface;
    std::int32_t style = -1;
    // Font 2 is the "Bold Italic" style of family Alpha: typeface() fills the typeface and writes
    // style index 1, and Alpha has two styles, font 0 being its first.
    ASSERT_TRUE(fontAt(2).typeface(typeface, style));
    EXPECT_EQ(style, 1);
    EXPECT_FALSE(typeface.isEmpty());
    EXPECT_EQ(typeface.name(), "Alpha");
    EXPECT_EQ(typeface.styleCount(), 2);
    const std::unique_ptr<Font> regular = typeface.fontAtIndex(0);
    ASSERT_NE(regular, nullptr);
    EXPECT_TRUE(*regular == fontAt(0));
    // Indexes outside 0 to styleCount() - 1 give null.
    EXPECT_EQ(typeface.fontAtIndex(2), nullptr);
    EXPECT_EQ(typeface.fontAtIndex(-1), nullptr);

    Typeface same;
    ASSERT_TRUE(fontAt(0).typeface(same, style));
    EXPECT_EQ(style, 0);
    // Two fonts of one family give equal typefaces.
    EXPECT_TRUE(same == typeface);
    Typeface beta;
    ASSERT_TRUE(fontAt(1).typeface(beta, style));
    EXPECT_TRUE(beta != typeface);
    EXPECT_EQ(beta.styleCount(), 1);
    beta = typeface;
    EXPECT_EQ(beta.typefaceKey(), typeface.typefaceKey());
    EXPECT_EQ(Typeface(typeface).name(), "Alpha");

    const Typeface empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.styleCount(), -1);
    EXPECT_EQ(empty.fontAtIndex(0), nullptr);
    EXPECT_EQ(empty.name(), "");
    EXPECT_TRUE(empty == Typeface());
    Typeface untouched;
    // An empty font fails and leaves the passed typeface as it was.
    EXPECT_FALSE(Font().typeface(untouched, style));
    EXPECT_TRUE(untouched.isEmpty());
}

TEST_F(FontHandleTest, TheWindowsFontAskedForFollowsTheFontsName) {
    const struct {
        const char* name;
        double size;
        LONG height, weight;
        BYTE italic;
    } cases[] = {
        {"Alpha Sans BOLD italic", 12.9, -12, FW_BOLD, TRUE},
        {"Alpha Sans Bold", 8, -8, FW_BOLD, FALSE},
        {"alpha sans italic", 10.5, -10, FW_NORMAL, TRUE},
        {"Alpha Sans", 0.4, 0, FW_NORMAL, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The face name is converted to UTF-16, so the character outside the basic plane becomes a
        // surrogate pair; the height is the negated size cut toward zero (12.9 gives -12, 0.4
        // gives 0), and weight and italic follow "bold" and "italic" in the font name in any
        // letter case.
        const LOGFONTW request = zel::core::platformFontRequest("Alpha 𝄞", c.name, c.size);
        EXPECT_EQ(request.lfHeight, c.height);
        EXPECT_EQ(request.lfWidth, 0);
        EXPECT_EQ(request.lfWeight, c.weight);
        EXPECT_EQ(request.lfItalic, c.italic);
        EXPECT_EQ(request.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(std::wstring(request.lfFaceName), std::wstring(L"Alpha \xD834\xDD1E"));
    }
    // A face name longer than a logical font holds is cut, never overrun.
    const LOGFONTW longName = zel::core::platformFontRequest(std::string(80, 'x'), "x", 9);
    EXPECT_EQ(std::wstring(longName.lfFaceName).size(), static_cast<std::size_t>(LF_FACESIZE - 1));

    // A real font object is made from font 2 and must be freed with DeleteObject.
    HFONT font = fontAt(2).platformFont(12.9);
    EXPECT_NE(font, nullptr);
    if (font != nullptr) DeleteObject(font);
    EXPECT_EQ(Font().platformFont(12), nullptr);
}

// The host refuses the suite from the start; the record stands for a key the framework
// was handed elsewhere.
class RefusedFontSuite : public FontHandleTest {
protected:
    // The refusal is set before the base set-up, so the plug-in starts up without the font suite.
    void SetUp() override {
        host.refuseSuite("AI Font Suite", 6);
        FontHandleTest::SetUp();
    }
};

TEST_F(RefusedFontSuite, EveryAnswerIsEmpty) {
    EXPECT_EQ(fontAt(0).fontKey(), nullptr);
    // A record can still be made for an arbitrary key without the suite, but every answer through
    // it is empty.
    zel::aip::Font* record = zel::aip::Font::retainOrCreate(reinterpret_cast<AIFontKey>(0x10));
    ASSERT_NE(record, nullptr);
    const Font refused = zel::core::wrapFont(record);
    zel::aip::Font::release(record);
    EXPECT_NE(refused.fontKey(), nullptr);
    EXPECT_EQ(refused.name(), "");
    EXPECT_EQ(refused.unicodeName(), "");
    EXPECT_EQ(refused.secondUnicodeName(), "");
    EXPECT_EQ(refused.byteName(), "");
    EXPECT_FALSE(refused.hostProperty());
    EXPECT_EQ(refused.info().script, 0);
    Typeface typeface;
    std::int32_t style = 7;
    EXPECT_FALSE(refused.typeface(typeface, style));
    // A failing typeface call leaves the style argument untouched.
    EXPECT_EQ(style, 7);
    EXPECT_EQ(refused.platformFont(10), nullptr);
}

TEST_F(FontHandleTest, AFailingFontFunctionGivesTheEmptyAnswer) {
    const Font font = fontAt(2);
    Typeface typeface;
    std::int32_t style = 0;
    // The typeface is fetched before any fault so the typeface cases have a filled one to query.
    ASSERT_TRUE(font.typeface(typeface, style));
    const struct {
        const char* function;
        // Each check answers true when the call gives its empty answer.
        std::function<bool()> empty;
    } cases[] = {
        {"GetFontInfo", [&] { return font.info().technology == 0; }},
        {"TypefaceAndStyleFromFontKey", [&] { Typeface t; return !font.typeface(t, style) && t.isEmpty(); }},
        {"IsSystemFont", [&] { return !font.hostProperty(); }},
        {"GetFamilyNameUnicode", [&] { return font.unicodeName().empty(); }},
        {"GetStyleNameUnicode", [&] { return font.secondUnicodeName().empty(); }},
        {"GetPostScriptFontName", [&] { return font.byteName().empty(); }},
        {"CountTypefaceStyles", [&] { return typeface.styleCount() == -1; }},
        {"IndexTypefaceStyleList", [&] { return typeface.fontAtIndex(0) == nullptr; }},
        {"GetTypefaceUnicodeName", [&] { return typeface.name().empty(); }},
        {"GetSystemFaceName", [&] {
             HFONT made = font.platformFont(10);
             if (made != nullptr) DeleteObject(made);
             return made == nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Only the named function fails while the check runs; after clearFaults the same check
        // must see a non-empty answer, which shows the empty answer came from that fault.
        host.failFunction("AI Font Suite", c.function, aihost::kInjectedFailureErr, -1);
        EXPECT_TRUE(c.empty());
        host.clearFaults();
        EXPECT_FALSE(c.empty());
    }
}

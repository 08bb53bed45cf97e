// The host's fonts through the application object: the name list, look-ups in any letter
// case, and the shared font records.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "aip/fonts/Font.h"
#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::Font;
using zel::aip::Illustrator;

namespace {

class ApplicationFonts : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        // Two names that differ only in letter case, a name with a character outside the Basic
        // Multilingual Plane, and two empty names. Ignoring case these make three distinct names,
        // which is the record count after buildFontList. Only the third font sets technology 3 and
        // script 7.
        host.settings().fonts = {{"Alpha Sans", 1, 0}, {"ALPHA sans", 2, 0}, {"Beta Serif 𝄞", 3, 7}, {""}, {""}};
        host.setTrace(&trace);
        application = Illustrator::instance();
        ASSERT_NE(application, nullptr);
    }

    // The host's key of the font at an index of its list.
    AIFontKey hostKey(ASInt32 index) {
        // Takes the key straight from the host's font suite, without the application object, so
        // each look-up can be checked against the host's own key.
        AIFontKey key = nullptr;
        EXPECT_TRUE(zel::aip::ensureFontSuite());
        EXPECT_EQ(sAIFont->IndexFontList(index, &key), kNoErr);
        return key;
    }

    // How many times the host's fonts were counted: once per scan of the list.
    int scans() const {
        const std::string text = trace.str();
        int count = 0;
        // Each search resumes one character past the last match, so each CountFonts call in the
        // trace is counted once.
        for (auto at = text.find(".CountFonts("); at != std::string::npos; at = text.find(".CountFonts(", at + 1))
            ++count;
        return count;
    }

    // The number of shared font records held in the plug-in's globals; it falls as the last user
    // of each record releases it.
    std::size_t records() const { return zel::aip::PluginGlobals::existing()->fonts.size(); }

    std::ostringstream trace;
    Illustrator* application = nullptr;
};

}  // namespace

TEST_F(ApplicationFonts, ALookUpInAnyCaseFindsTheFirstFontOfThatName) {
    // Each look-up runs twice, first with no built list, so that it scans the host, and then
    // against the built list; both ways must agree.
    for (bool built : {false, true}) {
        if (built) application->buildFontList();
        for (const char* spelling : {"Alpha Sans", "alpha SANS"}) {
            Font* font = application->fontNamed(spelling);
            ASSERT_NE(font, nullptr) << spelling;
            // Index 0 wins over index 1, whose name differs only in case, so a look-up returns the
            // first match in list order.
            EXPECT_EQ(font->key(), hostKey(0));
            EXPECT_EQ(font->fontName(), "Alpha Sans");
            Font::release(font);
        }
        Font* accented = application->fontNamed("BETA SERIF 𝄞");
        ASSERT_NE(accented, nullptr);
        EXPECT_EQ(accented->key(), hostKey(2));
        Font::release(accented);
        Font* unnamed = application->fontNamed("");
        ASSERT_NE(unnamed, nullptr);
        // The empty name finds index 3, the first of the two empty entries.
        EXPECT_EQ(unnamed->key(), hostKey(3));
        Font::release(unnamed);
        EXPECT_EQ(application->fontNamed("Gamma"), nullptr);
    }
}

TEST_F(ApplicationFonts, WithoutABuiltListEachLookUpScansTheHostAndKeepsOnlyTheMatch) {
    Font* font = application->fontNamed("beta serif 𝄞");
    ASSERT_NE(font, nullptr);
    // One scan, and only the matching font is kept as a record; releasing it frees that record.
    EXPECT_EQ(scans(), 1);
    EXPECT_EQ(records(), 1u);
    Font::release(font);
    EXPECT_EQ(records(), 0u);

    application->buildFontList();
    EXPECT_EQ(scans(), 2);
    EXPECT_EQ(records(), 3u);  // one per distinct name
    Font::release(application->fontNamed("Alpha Sans"));
    // With the list built, a look-up reads the records and counts nothing again; after
    // clearFontList each look-up scans the host once more.
    EXPECT_EQ(scans(), 2);

    application->clearFontList();
    EXPECT_EQ(records(), 0u);
    Font::release(application->fontNamed("Alpha Sans"));
    EXPECT_EQ(scans(), 3);
}

TEST_F(ApplicationFonts, RecordsAreSharedPerKeyAndFreedWithTheirLastUse) {
    Font* first = Font::retainOrCreate(hostKey(2));
    Font* again = Font::retainOrCreate(hostKey(2));
    EXPECT_EQ(first, again);
    Font::release(again);
    EXPECT_EQ(records(), 1u);
    // A null key or a null font gives null, not a record.
    EXPECT_EQ(Font::retainOrCreate(nullptr), nullptr);
    EXPECT_EQ(Font::retain(nullptr), nullptr);

    AIFontInfo info{};
    ASSERT_TRUE(first->fontInfo(info));
    EXPECT_EQ(info.technology, 3);
    EXPECT_EQ(info.script, 7);

    const ATE::FontRef textFont = first->textFontRef();
    ASSERT_NE(textFont, nullptr);
    // Mapping the text engine's font back gives the same shared record and retains it, so that
    // reference needs its own release.
    Font* fromText = zel::aip::fontFromTextFont(textFont);
    EXPECT_EQ(fromText, first);
    Font::release(fromText);
    EXPECT_EQ(zel::aip::fontFromTextFont(nullptr), nullptr);

    Font::release(first);
    EXPECT_EQ(records(), 0u);
}

TEST_F(ApplicationFonts, TheDefaultFontIsTheHostsFirst) {
    Font* font = application->defaultFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->key(), hostKey(0));
    Font::release(font);
}

TEST_F(ApplicationFonts, AHostWithoutFontsHasNoDefaultFontAndNoMatch) {
    // With no fonts there is no default font, and every look-up gives null, even one for the empty
    // name after a build.
    host.settings().fonts.clear();  // before the host first lists its fonts
    EXPECT_EQ(application->defaultFont(), nullptr);
    EXPECT_EQ(application->fontNamed("Alpha Sans"), nullptr);
    application->buildFontList();
    EXPECT_EQ(application->fontNamed(""), nullptr);
}

// Under LeakSanitizer a record left behind fails the test.
TEST_F(ApplicationFonts, RecordsStillListedAtShutdownAreFreed) {
    application->buildFontList();
    host.shutdown();
    EXPECT_EQ(Illustrator::instance(), nullptr);
}

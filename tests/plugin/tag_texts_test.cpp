// The texts of the five simple tags, from their settings and the host's values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "plugin/TagTexts.h"
#include "support/fixtures/fresh_process.h"

namespace {

TEST(UserNameText, InitialsWholeNameOrLabelAlone) {
    const struct {
        std::string name;
        std::int64_t format;
        std::string label;
        std::string expected;
    } cases[] = {
        {"Ann Marie Smith", 1, "User: ", "User: AMS"},
        {"Ann Marie Smith", 2, "User: ", "User: Ann Marie Smith"},
        {"Ann Marie Smith", 0, "User: ", "User: "},
        {"Ann Marie Smith", 3, "User: ", "User: "},
        {"Ann  Marie   Smith", 1, "User: ", "User: AMS"},  // runs of spaces give empty words
        {" Ann", 1, "", "A"},
        {"", 1, "User: ", "User:"},    // no letters: the label loses its trailing space
        {"   ", 1, "User: ", "User:"},
        {"", 1, "", ""},
        {"\xC3\x89mile Zola", 1, "", "\xC3\x89Z"},               // a first letter beyond ASCII whole
        {"\xF0\x9F\x98\x80 x", 1, "", "\xF0\x9F\x98\x80x"},      // four bytes
        {"\xE2\x82 Ann", 1, "", "\xE2\x82" "A"},                 // a sequence cut short by the space
        {"\xF0", 1, "<", "<\xF0"},                                // a lead byte alone at the end
        {"\x80\x80 \xFF\xFE", 1, "", "\x80\xFF"},                 // bytes that start no character count alone
        {"Ann\r Bo", 1, "", "AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tag::userNameText(c.label, c.name, c.format), c.expected);
    }
}

TEST(DocumentNameText, ExtensionAndTruncation) {
    const struct {
        std::string file;
        bool hide;
        bool truncate;
        std::int64_t length;
        std::string expected;
    } cases[] = {
        {"report.final.ai", false, false, 8, "report.final.ai"},
        {"report.final.ai", true, false, 8, "report.final"},
        {"report.final.ai", true, true, 6, "report"},
        {"report.final.ai", false, true, 6, "report"},
        {"report.final.ai", true, true, 0, "report.final"},   // 0: no truncation
        {"report.final.ai", true, true, -3, "report.final"},
        {"report.final.ai", false, false, 3, "report.final.ai"},  // truncation off
        {"poster", true, false, 0, "poster"},
        {".hidden", true, false, 0, ""},
        {"ab", true, true, 40, "ab"},
        {"\xC3\xA9t\xC3\xA9.ai", true, true, 2, "\xC3\xA9t"},      // characters, not bytes
        {"\xE2\x82.ai", true, true, 1, "\xE2\x82"},                // a cut sequence stays within the name
        {"", true, true, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        krvGlobals settings;
        settings.docHideExtension = c.hide;
        settings.docNameTruncate = c.truncate;
        settings.docTruncateLength = c.length;
        EXPECT_EQ(tag::documentNameText("Name: ", c.file, settings), "Name: " + c.expected);
    }
}

// The stand-in clock stands at 2023-11-14 22:13:20 UTC; the zone comes from TZ.
class CurrentDate : public zel_test::FreshProcess {
protected:
    CurrentDate() { win32::testing::useManualClock(1'700'000'000'000'000); }
    ~CurrentDate() override { useZone("UTC0"); }
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(CurrentDate, FormatsByTheSettingsInTheLocalZone) {
    const struct {
        const char* zone;
        bool mdy, showTime, custom;
        std::string format;
        std::string expected;
    } cases[] = {
        {"UTC0", true, true, false, "", "Nov 14, 2023, 10:13 PM"},
        {"UTC0", true, false, false, "", "Nov 14, 2023"},
        {"UTC0", false, true, false, "", "14 Nov, 2023, 10:13 PM"},
        {"EST5", true, true, false, "", "Nov 14, 2023, 5:13 PM"},
        {"JST-9", false, false, false, "", "15 Nov, 2023"},
        {"JST-9", true, true, false, "", "Nov 15, 2023, 7:13 AM"},
        {"UTC0", true, true, true, "", "Nov 14, 2023"},  // custom but empty: built-in date, no time
        {"UTC0", false, true, true, "Y-m-d H:i", "2023-11-14 22:13"},
        {"UTC0", true, false, true, "l, F d, Y, g:i a", "Tuesday, November 14, 2023, 10:13 pm"},
        {"UTC0", true, true, true, "\\Y Y", "Y 2023"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.format);
        useZone(c.zone);
        krvGlobals settings;
        settings.dateMDY = c.mdy;
        settings.showTime = c.showTime;
        settings.useCustomDateFormat = c.custom;
        settings.customDateFormat = c.format;
        EXPECT_EQ(tag::formatCurrentDate(settings), c.expected);
    }
}

}  // namespace

// The preset record's file text: the writer's 27 lines, the reader's rules for each kind of
// value, and the text through a file on disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/files/Files.h"
#include "platform/temp_home.h"
#include "plugin/PresetFile.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Text.h"

namespace {

// The writer's first line. Parse cases put it first so that their lines are read as a preset's
// body; text without it is taken as a bare preset name (see
// ABareNameTakesTheCurrentSettingsButTheOmittedColours).
const std::string kHeader = "Plaqet\t25.11\n";

class PresetFile : public ::testing::Test {
protected:
    // One test changes gKrvGlobals, so each test ends by restoring a default-constructed value
    // that later tests rely on.
    void TearDown() override { gKrvGlobals = krvGlobals(); }
};

TEST_F(PresetFile, TheDefaultPresetIsTheHeaderAndTwentySixLabelledLines) {
    const std::string text = tag::formatPreset(tag::defaultPreset());
    const std::vector<std::string> lines = krv::split(text, '\n');
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "Plaqet\t25.11");
    EXPECT_EQ(lines[1], "Preset name:\tDefault");
    EXPECT_EQ(lines[3], "Doc name label:\tDocument name: ");
    EXPECT_EQ(lines[5], "Doc name truncate length:\t8");
    EXPECT_EQ(lines[16], "Date M-D-Y:\ttrue");
    EXPECT_EQ(lines[20], "Separator between colors:\t2");
    EXPECT_EQ(lines[23], "Omitted colors:\tDO NOT PRINT,dieline");
    EXPECT_EQ(lines[26], "Breaks between fonts:\ttrue");
    EXPECT_NE(text.back(), '\n');
}

// On disk every line ends in CRLF, so splitting on LF still gives 27 parts and removing every CRLF
// leaves no LF. The preset reads back equal, including an empty label and a truncate length of
// 128.
TEST_F(PresetFile, ThePresetComesBackThroughAFileOnDiskWithCrLfLines) {
    zel_test::TempHome home;
    tag::Preset changed = tag::defaultPreset();
    changed.name = "Proof é";
    changed.docTruncateLength = 128;
    changed.spotSeparator = 0;
    changed.showSwatches = true;
    changed.fontsPrefix = "";
    for (const tag::Preset& preset : {tag::defaultPreset(), changed}) {
        const std::string path = tag::presetFilePath(home.root(), preset.name);
        ASSERT_TRUE(zel::core::writeFile(path, tag::formatPreset(preset)));
        // The file is named after the preset under the given root, so the bytes are read by that
        // name directly.
        const std::string bytes = zel_test::readBytes(home.root() + "/" + preset.name + ".Plaqet.pset");
        EXPECT_EQ(krv::split(bytes, '\n').size(), 27u);
        EXPECT_EQ(krv::replaceAll(bytes, "\r\n", "").find('\n'), std::string::npos) << "every LF after a CR";
        EXPECT_EQ(tag::parsePreset(zel::core::readFile(path)), preset) << preset.name;
    }
}

// Each case starts from the default preset and applies the change it expects. A case whose change
// is empty must leave the preset as it was.
TEST_F(PresetFile, EachLineSetsItsFieldByTheRulesOfItsKind) {
    using Change = std::function<void(tag::Preset&)>;
    // Rules shown by the cases. A bool is true only for exactly "true" ("True", "true ", "yes"
    // read as false). A number takes its leading digits and truncates toward zero (12.9 to 12,
    // "1,0" to 1). Overflow, nan, inf, words and a missing value leave the field alone, judged
    // after truncation, so 2147483647.9 is accepted. Of "Breaks" and "Separator", the later line
    // wins. A label must match exactly, including its colon and case. A text value keeps its
    // leading spaces and stops at the next tab. The last duplicate wins, and blank lines, CRLF and
    // extra header lines are ignored.
    const struct {
        const char* lines;
        Change expected;
    } cases[] = {
        {"Show doc name:\tTrue", [](tag::Preset& p) { p.docName = false; }},
        {"Show doc name:\tfalse", [](tag::Preset& p) { p.docName = false; }},
        {"Show swatches:\ttrue ", [](tag::Preset&) {}},
        {"Doc name truncate length:\t12.9", [](tag::Preset& p) { p.docTruncateLength = 12; }},
        {"Doc name truncate length:\t-12.9", [](tag::Preset& p) { p.docTruncateLength = -12; }},
        {"User name format:\t1,0", [](tag::Preset& p) { p.userNameFormat = 1; }},
        {"Doc name truncate length:\t1e400", [](tag::Preset&) {}},
        {"Doc name truncate length:\tnan", [](tag::Preset&) {}},
        {"Doc name truncate length:\t-inf", [](tag::Preset&) {}},
        {"User name format:\t2147483648", [](tag::Preset&) {}},
        {"User name format:\t2147483647.9", [](tag::Preset& p) { p.userNameFormat = 2147483647; }},
        {"User name format:\t-2147483648.9", [](tag::Preset& p) { p.userNameFormat = -2147483648LL; }},
        {"Separator between colors:\tcomma", [](tag::Preset&) {}},
        {"Separator between colors:\t1", [](tag::Preset& p) { p.spotSeparator = 1; }},
        {"Separator between colors:", [](tag::Preset&) {}},
        {"Breaks between colors:\ttrue", [](tag::Preset& p) { p.spotSeparator = 2; }},
        {"Breaks between colors:\tyes", [](tag::Preset& p) { p.spotSeparator = 0; }},
        {"Breaks between colors:\tfalse\nSeparator between colors:\t1", [](tag::Preset& p) { p.spotSeparator = 1; }},
        {"Separator between colors:\t1\nBreaks between colors:\tfalse", [](tag::Preset& p) { p.spotSeparator = 0; }},
        {"Doc name label :\tX\nDoc name label\tX\ndoc name label:\tX", [](tag::Preset&) {}},
        {"Doc name label:", [](tag::Preset& p) { p.docNamePrefix = ""; }},
        {"Doc name label:\t", [](tag::Preset& p) { p.docNamePrefix = ""; }},
        {"Doc name label:\t  a\tb", [](tag::Preset& p) { p.docNamePrefix = "  a"; }},
        {"Preset name:\tOne\nPreset name:\tTwo", [](tag::Preset& p) { p.name = "Two"; }},
        {"Omitted colors:\t\nList fonts:\tfalse", [](tag::Preset& p) { p.omittedColors = "", p.listDocFonts = false; }},
        {"\n\nFonts label:\tF\r\n\r\n", [](tag::Preset& p) { p.fontsPrefix = "F"; }},
        {"Plaqet\t99\nPlaqet\tx", [](tag::Preset&) {}},
    };
    for (const auto& c : cases) {
        tag::Preset expected = tag::defaultPreset();
        c.expected(expected);
        // Printing the case's lines on failure tells which rule broke.
        EXPECT_EQ(tag::parsePreset(kHeader + c.lines), expected) << c.lines;
    }
}

// Text that is empty or holds only line breaks is not a bare name; it gives the default preset.
TEST_F(PresetFile, AnEmptyTextIsTheDefaultPreset) {
    EXPECT_EQ(tag::parsePreset(""), tag::defaultPreset());
    EXPECT_EQ(tag::parsePreset("\r\n\n"), tag::defaultPreset());
}

// Header-less text is a preset name: the preset copies the current globals except omittedColors,
// which stays at the default even though the globals hold "Cutter".
TEST_F(PresetFile, ABareNameTakesTheCurrentSettingsButTheOmittedColours) {
    gKrvGlobals.docNamePrefix = "Name ";
    gKrvGlobals.spotSeparator = 0;
    gKrvGlobals.showTime = false;
    gKrvGlobals.docTruncateLength = 30;
    gKrvGlobals.omittedColors = "Cutter";
    // Line breaks around the name are ignored.
    for (const char* text : {"Office", "Office\r\n", "\nOffice\n\n"}) {
        tag::Preset expected = tag::presetFromSettings("Office", gKrvGlobals);
        EXPECT_EQ(expected.omittedColors, "DO NOT PRINT,dieline");
        EXPECT_EQ(expected.docNamePrefix, "Name ");
        EXPECT_EQ(expected.spotSeparator, 0);
        EXPECT_EQ(tag::parsePreset(text), expected) << text;
    }
}

// The writer turns each CR, LF and tab inside a text into one space, so the file keeps 27 lines.
// "\r\n" becomes two spaces.
TEST_F(PresetFile, ALineBreakOrTabInsideATextIsWrittenAsASpace) {
    tag::Preset preset = tag::defaultPreset();
    preset.name = "a\rb";
    preset.docNamePrefix = "Name:\tx\nShow user name:\tfalse";
    preset.omittedColors = "Red\r\nGreen";
    const std::string text = tag::formatPreset(preset);
    EXPECT_EQ(krv::split(text, '\n').size(), 27u);
    const tag::Preset read = tag::parsePreset(text);
    EXPECT_EQ(read.name, "a b");
    EXPECT_EQ(read.docNamePrefix, "Name: x Show user name: false");
    // The embedded "Show user name:\tfalse" never becomes a line of its own, so userName keeps its
    // default.
    EXPECT_TRUE(read.userName);
    EXPECT_EQ(read.omittedColors, "Red  Green");
}

}  // namespace

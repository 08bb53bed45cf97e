// The aihost tool's command line, parsed in process: what a malformed command line is told,
// and what good ones set.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <aihost/application.h>
#include <aihost/modal_answers.h>
#include <aihost/options.h>
#include <aihost/snapshots.h>

using aihost::CommandLine;
using aihost::parseCommandLine;

namespace {

// Message prefix for a bad --advance value; the rejected text is appended as given. The bound is
// ten 365-day years: 10 × 365 × 86400 × 1000 = 315360000000 ms.
const std::string kNotMilliseconds =
    "--advance: not a whole number of milliseconds up to 315360000000 (ten years): ";
// Like kNotMilliseconds, each of these prefixes is followed in the message by the rejected text as
// given, which may be empty.
const std::string kNotScale = "--ui-scale: not a scale factor from 0.5 to 8: ";
// Shown when the shape is wrong, for example a missing '/', a missing '=' or an empty suffix as in
// "Krv/=1".
const std::string kNotPreference = "--host-pref: not PREFIX/SUFFIX=VALUE: ";
// Shown when PREFIX/SUFFIX is well formed but the value is none of the allowed kinds, as with
// "Krv/Dim=yes".
const std::string kNotPreferenceValue = "--host-pref: not true, false, a 32-bit integer or a decimal number: ";
// The error for a bad mode is "--webview: ", then this text, then the rejected mode.
const std::string kNotWebViewMode =
    "not present, absent, env-fails, env-empty, controller-fails, no-webview, loader-fails:HRESULT, "
    "navigate-fails:HRESULT, navigation-fails:TEXT, navigation-hangs, script-fails:TEXT, script-hangs, "
    "slow:MS or slow:KIND=MS: ";
// Over-long values: each option's parser must refuse them without running out of stack.
const std::string kLongDigits(100000, '9');
// kLongDigits exercises the numeric parsers. kLongWord exercises the word parsers and, after "1.",
// the fraction part of decimal parsers.
const std::string kLongWord(100000, 'x');

// One table row: the arguments given to parseCommandLine and the exact error it must return.
struct Malformed {
    std::vector<std::string> arguments;
    std::string error;
};

// Each row holds one fault, and the error must match to the letter. Without --plugin the line
// fails as "no plug-in given". A bare path counts as an unknown option, and --help does not excuse
// an unknown option after it. --seed, --budget and --jobs need --validate, which may not be
// combined with --trace or --calls. --snap and --snap-screen both need --snapshot-dir and fail
// with the --snap text without it. --dpi takes 48 to 480 and --picture-dpi 36 to 1200.
TEST(CommandLine, AMalformedCommandLineIsToldWhatIsWrong) {
    // Whole numbers take digits only, with no sign, space or point, and values past a bound fail
    // with the same text as malformed ones. --version needs exactly three dot-separated parts. A
    // wrong count names the whole text; otherwise the bad part is named as written, so "1..3"
    // names the empty part and "1.2.3 " names "3 ". A part above 2147483647 fails, as do "-0" and
    // "0x3". Decimals for --ui-scale and --host-pref refuse exponents, hex, inf and nan.
    const Malformed cases[] = {
        {{}, "no plug-in given"},
        {{"--trace"}, "no plug-in given"},
        {{"--plugin", "a.aip", "--bogus"}, "unknown option --bogus"},
        {{"plugin.aip"}, "unknown option plugin.aip"},
        {{"--help", "--bogus"}, "unknown option --bogus"},
        {{"--plugin"}, "--plugin needs PATH"},
        {{"--plugin", "a.aip", "--menu"}, "--menu needs NAME"},
        {{"--plugin", "a.aip", "--render", "a.gif"}, "--render: not a .svg or .png file: a.gif"},
        {{"--plugin", "a.aip", "--render", "png"}, "--render: not a .svg or .png file: png"},
        {{"--plugin", "a.aip", "--advance", "-1"}, kNotMilliseconds + "-1"},
        {{"--plugin", "a.aip", "--advance", "1.5"}, kNotMilliseconds + "1.5"},
        {{"--plugin", "a.aip", "--advance", ""}, kNotMilliseconds},
        {{"--plugin", "a.aip", "--advance", "+5"}, kNotMilliseconds + "+5"},
        {{"--plugin", "a.aip", "--advance", " 5"}, kNotMilliseconds + " 5"},
        {{"--plugin", "a.aip", "--advance", "315360000001"}, kNotMilliseconds + "315360000001"},
        {{"--plugin", "a.aip", "--advance", "9223372036854775807"}, kNotMilliseconds + "9223372036854775807"},
        {{"--plugin", "a.aip", "--advance", "99999999999999999999"}, kNotMilliseconds + "99999999999999999999"},
        {{"--plugin", "a.aip", "--version", "1.2"}, "--version: not MAJOR.MINOR.REVISION: 1.2"},
        {{"--plugin", "a.aip", "--version", "1.2.3.4"}, "--version: not MAJOR.MINOR.REVISION: 1.2.3.4"},
        {{"--plugin", "a.aip", "--version", "1..3"}, "--version: not a version number: "},
        {{"--plugin", "a.aip", "--version", "+1.2.3"}, "--version: not a version number: +1"},
        {{"--plugin", "a.aip", "--version", "1.-2.3"}, "--version: not a version number: -2"},
        {{"--plugin", "a.aip", "--version", "1.2.3x"}, "--version: not a version number: 3x"},
        {{"--plugin", "a.aip", "--version", "2147483648.0.0"}, "--version: not a version number: 2147483648"},
        {{"--plugin", "a.aip", "--version", "1.2.3."}, "--version: not MAJOR.MINOR.REVISION: 1.2.3."},
        {{"--plugin", "a.aip", "--version", " 1.2.3"}, "--version: not a version number:  1"},
        {{"--plugin", "a.aip", "--version", "1.2. 3"}, "--version: not a version number:  3"},
        {{"--plugin", "a.aip", "--version", "1.2.3 "}, "--version: not a version number: 3 "},
        {{"--plugin", "a.aip", "--version", "-0.0.0"}, "--version: not a version number: -0"},
        {{"--plugin", "a.aip", "--version", "1.2.0x3"}, "--version: not a version number: 0x3"},
        {{"--plugin", "a.aip", "--version", "25.1.x"}, "--version: not a version number: x"},
        {{"--plugin", "a.aip", "--ui-scale", "0"}, kNotScale + "0"},
        {{"--plugin", "a.aip", "--ui-scale", "nan"}, kNotScale + "nan"},
        {{"--plugin", "a.aip", "--ui-scale", "1.5x"}, kNotScale + "1.5x"},
        {{"--plugin", "a.aip", "--ui-scale", "inf"}, kNotScale + "inf"},
        {{"--plugin", "a.aip", "--ui-scale", "infinity"}, kNotScale + "infinity"},
        {{"--plugin", "a.aip", "--ui-scale", "1e308"}, kNotScale + "1e308"},
        {{"--plugin", "a.aip", "--ui-scale", "1e0"}, kNotScale + "1e0"},
        {{"--plugin", "a.aip", "--ui-scale", "0x1p1"}, kNotScale + "0x1p1"},
        {{"--plugin", "a.aip", "--ui-scale", "-1"}, kNotScale + "-1"},
        {{"--plugin", "a.aip", "--ui-scale", "+2"}, kNotScale + "+2"},
        {{"--plugin", "a.aip", "--ui-scale", " 2"}, kNotScale + " 2"},
        {{"--plugin", "a.aip", "--ui-scale", "0.49"}, kNotScale + "0.49"},
        {{"--plugin", "a.aip", "--ui-scale", "8.01"}, kNotScale + "8.01"},
        {{"--plugin", "a.aip", "--ui-scale", "."}, kNotScale + "."},
        {{"--plugin", "a.aip", "--brightness", "dim"},
         "--brightness: not dark, medium-dark, medium-light or light: dim"},
        {{"--plugin", "a.aip", "--folder", "3"}, "--folder: not KIND=PATH: 3"},
        {{"--plugin", "a.aip", "--folder", "3="}, "--folder: not KIND=PATH: 3="},
        {{"--plugin", "a.aip", "--folder", "=/tmp"}, "--folder: not a folder kind: "},
        {{"--plugin", "a.aip", "--folder", "docs=/tmp"}, "--folder: not a folder kind: docs"},
        {{"--plugin", "a.aip", "--refuse", "AI Nothing Suite"}, "--refuse: the host offers no suite \"AI Nothing Suite\""},
        {{"--plugin", "a.aip", "--refuse", "AI Menu Suite@99"},
         "--refuse: the host offers no version 99 of \"AI Menu Suite\""},
        {{"--plugin", "a.aip", "--fail", "AI Document List Suite.Count@0"},
         "--fail: not a call (@N or @N+, N from 1): AI Document List Suite.Count@0"},
        {{"--plugin", "a.aip", "--seed", "3"}, "--seed needs --validate"},
        {{"--plugin", "a.aip", "--budget", "3"}, "--budget needs --validate"},
        {{"--plugin", "a.aip", "--validate", "--budget", "0"}, "--budget: not at least 1 run: 0"},
        {{"--plugin", "a.aip", "--validate", "--seed", "-1"}, "--seed: not a whole number: -1"},
        {{"--plugin", "a.aip", "--jobs", "2"}, "--jobs needs --validate"},
        {{"--plugin", "a.aip", "--validate", "--jobs", "0"}, "--jobs: not at least 1 run: 0"},
        {{"--plugin", "a.aip", "--validate", "--jobs", "-2"}, "--jobs: not a whole number of runs: -2"},
        {{"--plugin", "a.aip", "--validate", "--jobs", "2x"}, "--jobs: not a whole number of runs: 2x"},
        {{"--plugin", "a.aip", "--validate", "--jobs", ""}, "--jobs: not a whole number of runs: "},
        {{"--plugin", "a.aip", "--validate", "--jobs", "2147483648"}, "--jobs: not a whole number of runs: 2147483648"},
        {{"--plugin", "a.aip", "--validate", "--jobs"}, "--jobs needs N"},
        {{"--validate", "--trace", "--plugin", "a.aip"}, "--validate runs no session here: not with --trace"},
        {{"--validate", "--calls", "--plugin", "a.aip"}, "--validate runs no session here: not with --calls"},
        {{"--validate"}, "no plug-in given"},
        {{"--plugin", "a.aip", "--dpi", "47"}, "--dpi: not a whole number from 48 to 480: 47"},
        {{"--plugin", "a.aip", "--dpi", "481"}, "--dpi: not a whole number from 48 to 480: 481"},
        {{"--plugin", "a.aip", "--dpi", "96.0"}, "--dpi: not a whole number from 48 to 480: 96.0"},
        {{"--plugin", "a.aip", "--picture-dpi", "35"}, "--picture-dpi: not a whole number from 36 to 1200: 35"},
        {{"--plugin", "a.aip", "--picture-dpi", "1201"}, "--picture-dpi: not a whole number from 36 to 1200: 1201"},
        {{"--plugin", "a.aip", "--list-controls"}, "--list-controls needs WINDOW"},
        {{"--plugin", "a.aip", "--snap", "a"}, "--snap needs --snapshot-dir"},
        {{"--plugin", "a.aip", "--snapshot-dir", "d", "--snap", ""}, "--snap: not a name without / or \\: "},
        {{"--plugin", "a.aip", "--snapshot-dir", "d", "--snap", "a/b"}, "--snap: not a name without / or \\: a/b"},
        {{"--plugin", "a.aip", "--snapshot-dir", "", "--snap", "a"}, "--snapshot-dir: not a folder: (empty)"},
        {{"--plugin", "a.aip", "--advance", kLongDigits}, kNotMilliseconds + kLongDigits},
        {{"--plugin", "a.aip", "--version", kLongDigits + ".0.0"}, "--version: not a version number: " + kLongDigits},
        {{"--plugin", "a.aip", "--ui-scale", kLongDigits}, kNotScale + kLongDigits},
        {{"--plugin", "a.aip", "--ui-scale", "1." + kLongWord}, kNotScale + "1." + kLongWord},
        {{"--plugin", "a.aip", "--dpi", kLongDigits}, "--dpi: not a whole number from 48 to 480: " + kLongDigits},
        {{"--plugin", "a.aip", "--validate", "--seed", kLongDigits}, "--seed: not a whole number: " + kLongDigits},
        {{"--plugin", "a.aip", "--validate", "--budget", kLongDigits}, "--budget: not a whole number of runs: " + kLongDigits},
        {{"--plugin", "a.aip", "--folder", kLongDigits + "=/tmp"}, "--folder: not a folder kind: " + kLongDigits},
        {{"--plugin", "a.aip", "--brightness", kLongWord},
         "--brightness: not dark, medium-dark, medium-light or light: " + kLongWord},
        {{"--plugin", "a.aip", "--set-brightness", kLongWord},
         "--set-brightness: not dark, medium-dark, medium-light or light: " + kLongWord},
        {{"--plugin", "a.aip", "--render", kLongWord + ".gif"}, "--render: not a .svg or .png file: " + kLongWord + ".gif"},
        {{"--plugin", "a.aip", "--resize-panel", "P=" + kLongDigits + "x1"},
         "--resize-panel: not a width in points up to 100000: " + kLongDigits},
        {{"--plugin", "a.aip", "--choose-flyout", "P=" + kLongDigits}, "--choose-flyout: not an item number: " + kLongDigits},
        {{"--plugin", "a.aip", "--refuse", "AI Nothing Suite@" + kLongDigits},
         "--refuse: not SUITE or SUITE@VERSION: AI Nothing Suite@" + kLongDigits},
        {{"--plugin", "a.aip", "--fail", "AI Document List Suite.Count@" + kLongDigits},
         "--fail: not a call (@N or @N+, N from 1): AI Document List Suite.Count@" + kLongDigits},
        {{"--plugin", "a.aip", "--dialog", kLongWord},
         "--dialog: not ok, cancel, click:CAPTION, type:TEXT, key:NAME or advance:MS: " + kLongWord},
        {{"--plugin", "a.aip", "--dialog", "advance:"}, "--dialog: not advance: with a whole number of milliseconds: advance:"},
        {{"--plugin", "a.aip", "--dialog", "advance:-5"},
         "--dialog: not advance: with a whole number of milliseconds: advance:-5"},
        {{"--plugin", "a.aip", "--dialog", "advance:" + kLongDigits},
         "--dialog: not advance: with a whole number of milliseconds: advance:" + kLongDigits},
        {{"--plugin", "a.aip", "--snap-screen", "s"}, "--snap needs --snapshot-dir"},
        {{"--plugin", "a.aip", "--snapshot-dir", "d", "--snap-screen", "a/b"}, "--snap-screen: not a name without / or \\: a/b"},
        {{"--plugin", "a.aip", "--select-tool"}, "--select-tool needs NAME"},
        {{"--plugin", "a.aip", "--snapshot-dir", "d", "--snap", kLongWord + "/"},
         "--snap: not a name without / or \\: " + kLongWord + "/"},
        {{"--plugin", "a.aip", "--save-as"}, "--save-as needs FILE"},
        {{"--plugin", "a.aip", "--save-copy"}, "--save-copy needs FILE"},
        {{"--plugin", "a.aip", "--activate"}, "--activate needs NAME"},
        {{"--plugin", "a.aip", "--drive"}, "--drive needs LETTER=DIR"},
        {{"--plugin", "a.aip", "--drive", "c"}, "--drive: not LETTER=DIR: c"},
        {{"--plugin", "a.aip", "--drive", "c="}, "--drive: not LETTER=DIR: c="},
        {{"--plugin", "a.aip", "--drive", "cd=/tmp"}, "--drive: not LETTER=DIR: cd=/tmp"},
        {{"--plugin", "a.aip", "--drive", "1=/tmp"}, "--drive: not LETTER=DIR: 1=/tmp"},
        {{"--plugin", "a.aip", "--drive", "=/tmp"}, "--drive: not LETTER=DIR: =/tmp"},
        {{"--plugin", "a.aip", "--webview", "slow:page=1"}, "--webview: " + kNotWebViewMode + "slow:page=1"},
        {{"--plugin", "a.aip", "--webview", "loader-fails:0x1"}, "--webview: " + kNotWebViewMode + "loader-fails:0x1"},
        {{"--plugin", "a.aip", "--scripts"}, "--scripts needs DIR"},
        {{"--plugin", "a.aip", "--scripts", ""}, "--scripts: not a folder: (empty)"},
        {{"--plugin", "a.aip", "--print"}, "--print needs FILE.png|FILE.svg"},
        {{"--plugin", "a.aip", "--print", "page.pdf"}, "--print: not a .svg or .png file: page.pdf"},
        {{"--plugin", "a.aip", "--print", kLongWord}, "--print: not a .svg or .png file: " + kLongWord},
        {{"--plugin", "a.aip", "--host-pref"}, "--host-pref needs PREFIX/SUFFIX=VALUE"},
        {{"--plugin", "a.aip", "--host-pref", "Krv=1"}, kNotPreference + "Krv=1"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim"}, kNotPreference + "Krv/Dim"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/=1"}, kNotPreference + "Krv/=1"},
        {{"--plugin", "a.aip", "--host-pref", "Krv=1/Dim"}, kNotPreference + "Krv=1/Dim"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim="}, kNotPreferenceValue},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=yes"}, kNotPreferenceValue + "yes"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=True"}, kNotPreferenceValue + "True"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=+1"}, kNotPreferenceValue + "+1"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=-"}, kNotPreferenceValue + "-"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=1e3"}, kNotPreferenceValue + "1e3"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=."}, kNotPreferenceValue + "."},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=1.2.3"}, kNotPreferenceValue + "1.2.3"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=nan"}, kNotPreferenceValue + "nan"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=0x10"}, kNotPreferenceValue + "0x10"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim= 1"}, kNotPreferenceValue + " 1"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=2147483648"}, kNotPreferenceValue + "2147483648"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=-2147483649"}, kNotPreferenceValue + "-2147483649"},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=" + kLongDigits}, kNotPreferenceValue + kLongDigits},
        {{"--plugin", "a.aip", "--host-pref", "Krv/Dim=1." + kLongWord}, kNotPreferenceValue + "1." + kLongWord},
    };
    // Each row is parsed on its own, and only the error field of the result is checked.
    for (const Malformed& c : cases) {
        std::string shown;
        // Brackets each argument so that empty ones show as "[]" in a failure message.
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        // Over-long cases show their start only.
        const std::string error = parseCommandLine(c.arguments).error;
        // EXPECT_TRUE on == is used rather than EXPECT_EQ, which would print both full strings on
        // failure, 100000 characters for the long rows. The streamed context is cut to 200
        // characters.
        EXPECT_TRUE(error == c.error) << shown.substr(0, 200) << "\n  told: " << error.substr(0, 200)
                                      << "\n  expected: " << c.error.substr(0, 200);
    }
}

// Settings and plug-ins may be interleaved in any order. Each --plugin is kept in the order given,
// and none of these options adds an action.
TEST(CommandLine, SettingsAndPluginsAreTakenInTheOrderGiven) {
    const CommandLine line = parseCommandLine({"--trace", "--plugin", "a.aip", "--version", "29.1.2", "--user", "Ann",
                                               "--organization", "Shop", "--locale", "de_DE", "--ui-scale", "1.5",
                                               "--brightness", "light", "--font", "One", "--font", "Two", "--folder",
                                               "3=/tmp/x=y", "--no-browser", "--settings-folder", "/tmp/s",
                                               "--plugin", "b.aip"});
    // ASSERT stops the test on a parse error, before the fields of a half-filled result are read.
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.trace);
    EXPECT_FALSE(line.help);
    EXPECT_EQ(line.plugins, (std::vector<std::string>{"a.aip", "b.aip"}));
    const aihost::Settings& s = line.settings;
    EXPECT_EQ(s.majorVersion, 29);
    EXPECT_EQ(s.minorVersion, 1);
    EXPECT_EQ(s.revisionVersion, 2);
    EXPECT_EQ(s.userName, "Ann");
    EXPECT_EQ(s.organization, "Shop");
    EXPECT_EQ(s.locale, "de_DE");
    EXPECT_EQ(s.uiScale, 1.5);
    EXPECT_EQ(s.brightness, aihost::UIBrightness::Light);
    ASSERT_EQ(s.fonts.size(), 2u);  // the first --font replaced the default fonts
    EXPECT_EQ(s.fonts[0].name, "One");
    EXPECT_EQ(s.fonts[1].name, "Two");
    // Kind 3 maps to everything after the first '=', so the path "/tmp/x=y" keeps its later '='.
    EXPECT_EQ(s.folders.at(3), "/tmp/x=y");
    EXPECT_FALSE(s.browserAvailable);
    EXPECT_EQ(s.settingsFolder, "/tmp/s");
    EXPECT_TRUE(line.actions.empty());
}

// Both bounds are inclusive, and a leading or trailing point is allowed: ".5" reads as 0.5 and
// "1." as 1, while "." alone fails in the table above.
TEST(CommandLine, ScaleFactorsFromHalfToEightInDecimalNotationAreTaken) {
    const struct {
        const char* text;
        double scale;
    } rows[] = {{"0.5", 0.5}, {".5", 0.5}, {"1", 1}, {"1.", 1}, {"2.25", 2.25}, {"8", 8}, {"8.000", 8}};
    for (const auto& row : rows) {
        // --ui-scale comes before --plugin here, and the parser accepts that order.
        const CommandLine line = parseCommandLine({"--ui-scale", row.text, "--plugin", "a.aip"});
        EXPECT_EQ(line.error, "") << row.text;
        EXPECT_EQ(line.settings.uiScale, row.scale) << row.text;
    }
}

// The value's spelling picks its type. true and false give bool, digits with an optional minus
// give int32_t, and a point gives double. Leading zeros are allowed, so "007" is 7, and both
// int32_t bounds are taken.
TEST(CommandLine, HostPreferencesTakeTheKindTheirValueIsWrittenIn) {
    using Value = std::variant<bool, std::int32_t, double>;
    const struct {
        const char* text;
        const char* prefix;
        const char* suffix;
        Value value;
    } rows[] = {
        {"KrvPlaqet-30/launchedThisVersion=1", "KrvPlaqet-30", "launchedThisVersion", Value(std::int32_t(1))},
        {"Krv/HelpColorDim=true", "Krv", "HelpColorDim", Value(true)},
        {"Krv/HelpColorDim=false", "Krv", "HelpColorDim", Value(false)},
        {"Krv/HelpColorO=0.25", "Krv", "HelpColorO", Value(0.25)},
        {"Krv/HelpColorR=1.", "Krv", "HelpColorR", Value(1.0)},
        {"Krv/HelpColorG=-.5", "Krv", "HelpColorG", Value(-0.5)},
        {"Krv/n=-2147483648", "Krv", "n", Value(std::int32_t(-2147483648LL))},
        {"Krv/n=2147483647", "Krv", "n", Value(std::int32_t(2147483647))},
        {"Krv/n=007", "Krv", "n", Value(std::int32_t(7))},
        // No prefix; the suffix keeps every later '/' and the name everything up to the last '='.
        {"/UIPreferences/appScaleFactor=2.0", "", "UIPreferences/appScaleFactor", Value(2.0)},
        {"a/b=c=false", "a", "b=c", Value(false)},
    };
    for (const auto& row : rows) {
        // Names the row in any failure, since every row runs inside this one test.
        SCOPED_TRACE(row.text);
        const CommandLine line = parseCommandLine({"--host-pref", row.text, "--plugin", "a.aip"});
        ASSERT_EQ(line.error, "");
        ASSERT_EQ(line.settings.presetPreferences.size(), 1u);
        const aihost::PresetPreference& preset = line.settings.presetPreferences[0];
        EXPECT_EQ(preset.prefix, row.prefix);
        EXPECT_EQ(preset.suffix, row.suffix);
        // std::variant equality also compares the held alternative, so "1" must come back as
        // int32_t 1, not as true or 1.0.
        EXPECT_EQ(preset.value, row.value);
        EXPECT_TRUE(line.actions.empty());  // a setting, not an action
    }
}

// --scripts DIR is stored in the same folders map that --folder fills, under kind 31.
TEST(CommandLine, ScriptsIsTheScriptsFolderKind) {
    const CommandLine line = parseCommandLine({"--scripts", "/tmp/scripts", "--plugin", "a.aip"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.settings.folders.at(31), "/tmp/scripts");
}

// The letter is lowered, so "C" and "c" are one drive, and the later "c=/tmp/again" replaces the
// first. The directory is everything after the first '=', so "/tmp/d=x" keeps its '='. Without
// --drive the map stays empty.
TEST(CommandLine, DrivesAreTakenByTheirLetterInLowerCase) {
    const CommandLine line =
        parseCommandLine({"--drive", "C=/tmp/c", "--plugin", "a.aip", "--drive", "d=/tmp/d=x", "--drive", "c=/tmp/again"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.drives, (std::map<wchar_t, std::string>{{L'c', "/tmp/again"}, {L'd', "/tmp/d=x"}}));
    EXPECT_TRUE(line.actions.empty());  // for the whole session, not an action
    EXPECT_TRUE(parseCommandLine({"--plugin", "a.aip"}).drives.empty());
}

// --snap comes before --snapshot-dir here, so the need for --snapshot-dir is checked against the
// whole line, not only what precedes it. Without --dpi the screen resolution stays unset, while
// the picture resolution defaults to 72.
TEST(CommandLine, ResolutionsAndSnapshotsAreTaken) {
    const CommandLine line = parseCommandLine(
        {"--snap", "first", "--plugin", "a.aip", "--dpi", "144", "--picture-dpi", "300", "--snapshot-dir", "out", "--snap", "x"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.screenDpi, 144);
    EXPECT_EQ(line.pictureDpi, 300);
    EXPECT_EQ(parseCommandLine({"--plugin", "a.aip"}).pictureDpi, 72);
    EXPECT_EQ(line.actions.size(), 2u);  // each --snap runs in order with the other actions
    EXPECT_EQ(parseCommandLine({"--plugin", "a.aip"}).screenDpi, std::nullopt);
}

// Slash, backslash and tab become '_', other characters including accented letters pass through,
// and an empty title becomes "untitled".
TEST(CommandLine, WindowTitlesBecomeFileNames) {
    EXPECT_EQ(aihost::titleForFileName("Tags"), "Tags");
    EXPECT_EQ(aihost::titleForFileName("a/b\\c\td"), "a_b_c_d");
    EXPECT_EQ(aihost::titleForFileName("Étiquettes"), "Étiquettes");
    EXPECT_EQ(aihost::titleForFileName(""), "untitled");
}

// advance:MS is kept as an answer of kind Advance carrying its milliseconds, ahead of the later
// cancel answer.
TEST(CommandLine, ModalLoopsMayBeLeftRunningWhileTimePasses) {
    const CommandLine line = parseCommandLine({"--plugin", "a.aip", "--dialog", "advance:100", "--dialog", "cancel"});
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.dialogAnswers.size(), 2u);
    EXPECT_EQ(line.dialogAnswers[0].kind, aihost::DialogAnswer::Kind::Advance);
    EXPECT_EQ(line.dialogAnswers[0].milliseconds, 100);
}

// The tool name is not checked while parsing. The --select-tool action throws
// std::invalid_argument only when run against an application without that tool, while
// --deselect-tool runs without error on the same fresh application.
TEST(CommandLine, AToolThatIsNotThereFailsItsAction) {
    const CommandLine line = parseCommandLine({"--plugin", "a.aip", "--select-tool", "Lasso", "--deselect-tool"});
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.actions.size(), 2u);
    // An application with a default-built first argument and a null second argument, which is the
    // trace stream in the action test further down.
    aihost::Application app({}, nullptr);
    EXPECT_THROW(line.actions[0](app), std::invalid_argument);
    EXPECT_NO_THROW(line.actions[1](app));
}

// The bound itself is accepted, so the check is inclusive, and it yields one advance action;
// 315360000001 fails in the table above.
TEST(CommandLine, TheLongestAdvanceIsTenYears) {
    const CommandLine line = parseCommandLine({"--plugin", "a.aip", "--advance", "315360000000"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.actions.size(), 1u);
}

// --validate, --seed, --budget and --jobs configure the validation and are left out of
// sessionArguments. Every other session argument is kept there in its given order for each run.
// --refuse takes an optional @VERSION.
TEST(CommandLine, FaultsAndTheValidationAreTaken) {
    const CommandLine line = parseCommandLine(
        {"--validate", "--refuse", "AI Menu Suite", "--seed", "7", "--plugin", "a.aip", "--fail",
         "AI Document List Suite.Count=3@2+", "--budget", "50", "--jobs", "3", "--refuse", "SP Access Suite@3",
         "--document"});
    ASSERT_EQ(line.error, "");
    ASSERT_TRUE(line.validate.has_value());
    EXPECT_EQ(line.validate->seed, 7u);
    EXPECT_EQ(line.validate->budget, 50);
    EXPECT_EQ(line.validate->jobs, 3);
    ASSERT_EQ(line.refusals.size(), 2u);
    EXPECT_EQ(line.refusals[0].suite, "AI Menu Suite");
    EXPECT_FALSE(line.refusals[0].version.has_value());
    EXPECT_EQ(line.refusals[1].version, 3);
    ASSERT_EQ(line.failures.size(), 1u);
    // formatFailure gives back the text as written, so the code 3 and the call range @2+ both
    // survive parsing.
    EXPECT_EQ(aihost::formatFailure(line.failures[0]), "AI Document List Suite.Count=3@2+");
    // What each run of the validation gets: the session's options, not the tool's own.
    EXPECT_EQ(line.sessionArguments,
              (std::vector<std::string>{"--refuse", "AI Menu Suite", "--plugin", "a.aip", "--fail",
                                        "AI Document List Suite.Count=3@2+", "--refuse", "SP Access Suite@3",
                                        "--document"}));

    // Without --validate there is no validation. --trace and --calls still set their flags, but
    // neither is passed on as a session argument.
    const CommandLine plain = parseCommandLine({"--trace", "--calls", "--plugin", "a.aip"});
    ASSERT_EQ(plain.error, "");
    EXPECT_FALSE(plain.validate.has_value());
    EXPECT_TRUE(plain.calls);
    EXPECT_EQ(plain.sessionArguments, (std::vector<std::string>{"--plugin", "a.aip"}));
}

// Options not given leave the starting Settings as they were, including the default fonts, and
// trace starts false.
TEST(CommandLine, SettingsNotGivenKeepTheirStartingValues) {
    aihost::Settings start;
    start.settingsFolder = "/home/someone/.config/aihost";
    const CommandLine line = parseCommandLine({"--plugin", "a.aip"}, start);
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.settings.settingsFolder, "/home/someone/.config/aihost");
    EXPECT_EQ(line.settings.fonts.size(), aihost::defaultFonts().size());
    EXPECT_FALSE(line.trace);
}

// --help alone parses without the "no plug-in given" error.
TEST(CommandLine, HelpNeedsNoPlugin) {
    const CommandLine line = parseCommandLine({"--help"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.help);
}

// Actions are kept in command-line order, wherever --plugin stands among them, and they run in
// that order when each is called on the application.
TEST(CommandLine, TheActionsRunInTheOrderGivenWhenTheApplicationRuns) {
    const CommandLine line =
        parseCommandLine({"--document", "--plugin", "a.aip", "--advance", "250", "--document", "--notify", "N"});
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.actions.size(), 4u);

    std::ostringstream trace;
    aihost::Application app({}, &trace);
    for (const aihost::UserAction& action : line.actions) action(app);
    // Each --document action opened one document, two in all.
    EXPECT_EQ(app.documentCount(), 2u);
    const std::string t = trace.str();
    const auto first = t.find("document new");
    const auto advance = t.find("advance 250 ms");
    // Searching from first + 1 finds the second document line, not the first again.
    const auto second = t.find("document new", first + 1);
    const auto notify = t.find("notify \"N\"");
    // npos is the largest size_t, so a line missing before notify makes one of these EXPECT_LT
    // checks fail. The EXPECT_NE catches a missing notify line.
    EXPECT_LT(first, advance);
    EXPECT_LT(advance, second);
    EXPECT_LT(second, notify);
    EXPECT_NE(notify, std::string::npos);
}

// Each option must start a usage line after two spaces, with its argument placeholder, and be
// followed by a space. The trailing space keeps "--save" from matching inside "--save-as FILE".
TEST(CommandLine, TheUsageNamesEveryOption) {
    std::ostringstream usage;
    aihost::printUsage(usage);
    for (const char* option : {"--trace", "--plugin PATH", "--document", "--open FILE", "--activate NAME", "--save", "--save-as FILE",
                               "--save-copy FILE", "--print FILE.png|FILE.svg", "--close", "--menu NAME", "--notify NAME", "--advance MS",
                               "--version M.N.R", "--user NAME", "--organization NAME", "--locale LOCALE",
                               "--ui-scale FACTOR", "--brightness LEVEL", "--font NAME", "--folder KIND=PATH",
                               "--drive LETTER=DIR", "--webview MODE", "--update-server ANSWER|refuse|offline|slow:MS|status:CODE",
                               "--scripts DIR", "--host-pref PREFIX/SUFFIX=VALUE", "--no-browser", "--settings-folder DIR", "--exercise", "--refuse SUITE[@VERSION]",
                               "--fail SUITE.Function[=CODE][@N|@N+]", "--calls", "--validate", "--seed S",
                               "--budget RUNS", "--jobs N", "--click-nowhere", "--select-tool NAME", "--deselect-tool",
                               "--snap-screen NAME", "--picture-dpi N", "--await-http", "--list-menus",
                               "--list-controls WINDOW", "--help"})
        EXPECT_NE(usage.str().find("\n  " + std::string(option) + " "), std::string::npos) << option;
}

}  // namespace

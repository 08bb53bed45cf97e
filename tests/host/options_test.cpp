// The aihost tool's command line, parsed in process: what a malformed command line is told,
// and what good ones set.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <aihost/application.h>
#include <aihost/options.h>

using aihost::CommandLine;
using aihost::parseCommandLine;

namespace {

struct Malformed {
    std::vector<std::string> arguments;
    std::string error;
};

TEST(CommandLine, AMalformedCommandLineIsToldWhatIsWrong) {
    const Malformed cases[] = {
        {{}, "no plug-in given"},
        {{"--trace"}, "no plug-in given"},
        {{"--plugin", "a.aip", "--bogus"}, "unknown option --bogus"},
        {{"plugin.aip"}, "unknown option plugin.aip"},
        {{"--help", "--bogus"}, "unknown option --bogus"},
        {{"--plugin"}, "--plugin needs PATH"},
        {{"--plugin", "a.aip", "--menu"}, "--menu needs NAME"},
        {{"--plugin", "a.aip", "--advance", "-1"}, "--advance: not a whole number of milliseconds: -1"},
        {{"--plugin", "a.aip", "--advance", "1.5"}, "--advance: not a whole number of milliseconds: 1.5"},
        {{"--plugin", "a.aip", "--advance", ""}, "--advance: not a whole number of milliseconds: "},
        {{"--plugin", "a.aip", "--advance", "99999999999999999999"},
         "--advance: not a whole number of milliseconds: 99999999999999999999"},
        {{"--plugin", "a.aip", "--version", "1.2"}, "--version: not MAJOR.MINOR.REVISION: 1.2"},
        {{"--plugin", "a.aip", "--version", "1.2.3.4"}, "--version: not MAJOR.MINOR.REVISION: 1.2.3.4"},
        {{"--plugin", "a.aip", "--version", "1..3"}, "--version: not a version number: "},
        {{"--plugin", "a.aip", "--version", "+1.2.3"}, "--version: not a version number: +1"},
        {{"--plugin", "a.aip", "--version", "1.-2.3"}, "--version: not a version number: -2"},
        {{"--plugin", "a.aip", "--version", "1.2.3x"}, "--version: not a version number: 3x"},
        {{"--plugin", "a.aip", "--version", "2147483648.0.0"}, "--version: not a version number: 2147483648"},
        {{"--plugin", "a.aip", "--ui-scale", "0"}, "--ui-scale: not a positive number: 0"},
        {{"--plugin", "a.aip", "--ui-scale", "nan"}, "--ui-scale: not a positive number: nan"},
        {{"--plugin", "a.aip", "--ui-scale", "1.5x"}, "--ui-scale: not a positive number: 1.5x"},
        {{"--plugin", "a.aip", "--brightness", "dim"},
         "--brightness: not dark, medium-dark, medium-light or light: dim"},
        {{"--plugin", "a.aip", "--folder", "3"}, "--folder: not KIND=PATH: 3"},
        {{"--plugin", "a.aip", "--folder", "3="}, "--folder: not KIND=PATH: 3="},
        {{"--plugin", "a.aip", "--folder", "=/tmp"}, "--folder: not a folder kind: "},
        {{"--plugin", "a.aip", "--folder", "docs=/tmp"}, "--folder: not a folder kind: docs"},
    };
    for (const Malformed& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error) << shown;
    }
}

TEST(CommandLine, SettingsAndPluginsAreTakenInTheOrderGiven) {
    const CommandLine line = parseCommandLine({"--trace", "--plugin", "a.aip", "--version", "29.1.2", "--user", "Ann",
                                               "--organization", "Shop", "--locale", "de_DE", "--ui-scale", "1.5",
                                               "--brightness", "light", "--font", "One", "--font", "Two", "--folder",
                                               "3=/tmp/x=y", "--no-browser", "--settings-folder", "/tmp/s",
                                               "--plugin", "b.aip"});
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
    EXPECT_EQ(s.folders.at(3), "/tmp/x=y");
    EXPECT_FALSE(s.browserAvailable);
    EXPECT_EQ(s.settingsFolder, "/tmp/s");
    EXPECT_TRUE(line.actions.empty());
}

TEST(CommandLine, SettingsNotGivenKeepTheirStartingValues) {
    aihost::Settings start;
    start.settingsFolder = "/home/someone/.config/aihost";
    const CommandLine line = parseCommandLine({"--plugin", "a.aip"}, start);
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.settings.settingsFolder, "/home/someone/.config/aihost");
    EXPECT_EQ(line.settings.fonts.size(), aihost::defaultFonts().size());
    EXPECT_FALSE(line.trace);
}

TEST(CommandLine, HelpNeedsNoPlugin) {
    const CommandLine line = parseCommandLine({"--help"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.help);
}

TEST(CommandLine, TheActionsRunInTheOrderGivenWhenTheApplicationRuns) {
    const CommandLine line =
        parseCommandLine({"--document", "--plugin", "a.aip", "--advance", "250", "--document", "--notify", "N"});
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.actions.size(), 4u);

    std::ostringstream trace;
    aihost::Application app({}, &trace);
    for (const aihost::UserAction& action : line.actions) action(app);
    EXPECT_EQ(app.documentCount(), 2u);
    const std::string t = trace.str();
    const auto first = t.find("document new");
    const auto advance = t.find("advance 250 ms");
    const auto second = t.find("document new", first + 1);
    const auto notify = t.find("notify \"N\"");
    EXPECT_LT(first, advance);
    EXPECT_LT(advance, second);
    EXPECT_LT(second, notify);
    EXPECT_NE(notify, std::string::npos);
}

TEST(CommandLine, TheUsageNamesEveryOption) {
    std::ostringstream usage;
    aihost::printUsage(usage);
    for (const char* option : {"--trace", "--plugin PATH", "--document", "--menu NAME", "--notify NAME", "--advance MS",
                               "--version M.N.R", "--user NAME", "--organization NAME", "--locale LOCALE",
                               "--ui-scale FACTOR", "--brightness LEVEL", "--font NAME", "--folder KIND=PATH",
                               "--no-browser", "--settings-folder DIR", "--help"})
        EXPECT_NE(usage.str().find("\n  " + std::string(option) + " "), std::string::npos) << option;
}

}  // namespace

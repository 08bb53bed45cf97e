// The host's settings from the aihost command line: a value reaches the plug-in, and a
// malformed value is a usage error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "run_command.h"

namespace {

// Keeps the host's preferences file out of the user's home.
std::string settingsFolder() {
    const char* base = std::getenv("ZEL_TEST_TMP");
    return std::string(" --settings-folder ") + (base ? base : "/tmp") + "/host-settings";
}

}  // namespace

TEST(HostSettings, TheUIScaleGivenOnTheCommandLineIsThePluginsScaleFactor) {
    const CommandResult run = runCommand(std::string(AIHOST_EXE) + " --trace --ui-scale 1.5" + settingsFolder() +
                                         " --plugin " + CLIENT_MODULE + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(
        run.output.find("call AI Preference Suite.GetRealPreference(null, \"UIPreferences/appScaleFactor\") -> 0 1.5"),
        std::string::npos)
        << run.output;
}

TEST(HostSettings, AMalformedSettingIsAUsageError) {
    const struct {
        const char* option;
        const char* complaint;
    } rows[] = {
        {"--version 25.1", "not MAJOR.MINOR.REVISION"},
        {"--version 25.-1.0", "not a version number"},
        {"--version 25.1.x", "not a version number"},
        {"--version 25.1.0.", "not MAJOR.MINOR.REVISION"},
        {"--ui-scale 0", "not a scale factor from 0.5 to 8"},
        {"--ui-scale 1.5x", "not a scale factor from 0.5 to 8"},
        {"--ui-scale inf", "not a scale factor from 0.5 to 8"},
        {"--ui-scale 1e308", "not a scale factor from 0.5 to 8"},
        {"--ui-scale 0x1p1", "not a scale factor from 0.5 to 8"},
        {"--advance 315360000001", "not a whole number of milliseconds up to 315360000000 (ten years)"},
        {"--refuse 'AI Menu Suite@99'", "the host offers no version 99 of \"AI Menu Suite\""},
        {"--fail 'AI Menu Suite.AddMenuItem@0'", "not a call (@N or @N+, N from 1)"},
        {"--brightness bright", "not dark, medium-dark"},
        {"--folder 3", "not KIND=PATH"},
        {"--folder x=/tmp", "not a folder kind"},
    };
    for (const auto& row : rows) {
        const CommandResult run =
            runCommand(std::string(AIHOST_EXE) + " " + row.option + " --plugin " + CLIENT_MODULE + " 2>&1");
        EXPECT_EQ(run.status, 2) << row.option;
        EXPECT_NE(run.output.find(row.complaint), std::string::npos) << row.option << "\n" << run.output;
    }
}

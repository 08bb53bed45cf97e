// The host's settings from the aihost command line: a value reaches the plug-in, and a
// malformed value is a usage error that reaches the shell.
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

// What each malformed value is told is the parser's (tests/host/options_test.cpp, in
// process); here the shell sees the complaint, the usage and the usage error's status.
TEST(HostSettings, AMalformedSettingIsAUsageError) {
    const CommandResult run =
        runCommand(std::string(AIHOST_EXE) + " --ui-scale 1.5x --plugin " + CLIENT_MODULE + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output.rfind("aihost: --ui-scale: not a scale factor from 0.5 to 8: 1.5x\nusage: aihost ", 0), 0u)
        << run.output;
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "run_command.h"

namespace {

// The whole trace of the session, kept beside this file with the module's path left out.
std::string expectedTrace() {
    const std::string here = __FILE__;
    std::ifstream file(here.substr(0, here.rfind('/')) + "/session_trace.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::string trace = text.str();
    const std::string placeholder = "@PLAQET_MODULE@";
    trace.replace(trace.find(placeholder), placeholder.size(), PLAQET_MODULE);
    return trace;
}

// Keeps the host's preferences file out of the user's home.
std::string settingsFolder() {
    const char* base = std::getenv("ZEL_TEST_TMP");
    return std::string(base ? base : "/tmp") + "/session-settings";
}

bool has(const std::string& trace, const std::string& line) { return trace.find(line + "\n") != std::string::npos; }

}  // namespace

TEST(HostSession, RunsTheWholeLifeOfThePluginAndLeavesNothingHeld) {
    const CommandResult run =
        runCommand(std::string(AIHOST_EXE) + " --trace --settings-folder " + settingsFolder() + " --plugin " +
                   PLAQET_MODULE + " --notify \"AI UI Brightness Changed Notifier\" 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& trace = run.output;

    EXPECT_TRUE(has(trace, "  call SP Access Suite.AcquirePlugin(plugin#1) -> 0 access#1"));
    EXPECT_TRUE(has(trace, "  call SP Plug-ins Suite.SetPluginName(plugin#1, \"Plaqet\") -> 0"));
    for (const char* notifier : {
             R"("ZELAppStartedNotifierPlaqet", "AI Application Started Notifier") -> 0 notifier#1)",
             R"("ZELAppShutdownNotifierPlaqet", "AI Application Shutdown Notifier") -> 0 notifier#2)",
             R"("ZELDocChangedNotifierPlaqet", "AI Document Changed Notifier") -> 0 notifier#3)",
             R"("ZELCurrentLayerNotifierPlaqet", "AI Current Layer Notifier") -> 0 notifier#4)",
             R"("ZELUIThemeChangedNotifierPlaqet", "AI UI Brightness Changed Notifier") -> 0 notifier#5)",
         }) {
        EXPECT_TRUE(has(trace, std::string("  call AI Notifier Suite.AddNotifier(plugin#1, ") + notifier)) << notifier;
    }
    EXPECT_TRUE(has(trace, "send plugin#1 \"AI Notifier\" \"AI Notify\" \"AI UI Brightness Changed Notifier\" notifier notifier#5"));
    EXPECT_TRUE(has(trace, "  call SP Access Suite.ReleasePlugin(access#1) -> 0"));
    EXPECT_TRUE(has(trace, "session: startup 0, application started 0, application shutdown 0, shutdown 0"));
    EXPECT_TRUE(has(trace, "ledger: clean"));

    EXPECT_EQ(trace, expectedTrace());
}

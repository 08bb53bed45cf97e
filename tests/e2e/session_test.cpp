// The whole start-up and shutdown of the plug-in through the aihost tool, compared line by
// line with the golden trace session_trace.txt beside this file. Machine paths in the
// golden file are placeholders (@PLAQET_MODULE@, @SESSION_HOME@, @SETTINGS_FOLDER@).
//
// To accept a changed trace, run the test with UPDATE_GOLDEN=1 in the environment: it then
// rewrites session_trace.txt from the actual trace instead of comparing, e.g.
//   UPDATE_GOLDEN=1 ctest --preset asan -R HostSession
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_command.h"
#include "support/source_tree.h"

namespace {

std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

std::string goldenFile() { return (testsupport::sourceTree() / "tests/e2e/session_trace.txt").string(); }

// Keeps the host's preferences file out of the user's home.
std::string settingsFolder() {
    const char* base = std::getenv("ZEL_TEST_TMP");
    return std::string(base ? base : "/tmp") + "/session-settings";
}

// The home of the session: the plug-in keeps its own preferences there, so a session that
// starts in a home of its own traces the same whatever earlier runs left in the user's.
std::string sessionHome() { return settingsFolder() + "/home"; }

std::string freshHomeEnvironment() {
    std::filesystem::remove_all(sessionHome());
    std::filesystem::create_directories(sessionHome());
    return "HOME=" + sessionHome() + " XDG_DATA_HOME=" + sessionHome() + "/data XDG_CONFIG_HOME=" + sessionHome() +
           "/config ";
}

// The machine paths a trace may hold, each with its placeholder in the golden file.
std::vector<std::pair<std::string, std::string>> placeholders() {
    return {{"@PLAQET_MODULE@", PLAQET_MODULE}, {"@SESSION_HOME@", sessionHome()}, {"@SETTINGS_FOLDER@", settingsFolder()}};
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The golden trace with this machine's paths in place of the placeholders.
std::string expectedTrace() {
    std::ifstream file(goldenFile());
    std::stringstream text;
    text << file.rdbuf();
    std::string trace = text.str();
    for (const auto& [placeholder, path] : placeholders()) trace = replaceAll(trace, placeholder, path);
    return trace;
}

void expectSameLines(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> a = lines(actual);
    const std::vector<std::string> e = lines(expected);
    for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        if (i < a.size() && i < e.size() && a[i] == e[i]) continue;
        ADD_FAILURE() << "line " << i + 1 << " of " << goldenFile() << " differs\n"
                      << "  expected: " << (i < e.size() ? e[i] : "(end of the golden trace)") << "\n"
                      << "  actual:   " << (i < a.size() ? a[i] : "(end of the trace)") << "\n"
                      << "(run with UPDATE_GOLDEN=1 to accept the actual trace)";
        return;
    }
}

// Rewrites the golden file from the actual trace, with placeholders for the machine paths.
void updateGolden(const std::string& actual) {
    std::string golden = actual;
    for (const auto& [placeholder, path] : placeholders()) golden = replaceAll(golden, path, placeholder);
    const std::string sourceRoot = testsupport::sourceTree().string();
    const std::string buildRoot = directoryOf(directoryOf(PLAQET_MODULE));
    for (const std::string& machinePath : {sourceRoot, buildRoot})
        ASSERT_EQ(golden.find(machinePath), std::string::npos) << "a machine path in the trace: " << machinePath;
    std::ofstream(goldenFile(), std::ios::binary) << golden;
}

bool has(const std::string& trace, const std::string& line) { return trace.find(line + "\n") != std::string::npos; }

}  // namespace

TEST(HostSession, RunsTheWholeLifeOfThePluginAndLeavesNothingHeld) {
    const CommandResult run =
        runCommand(freshHomeEnvironment() + AIHOST_EXE + " --trace --settings-folder " + settingsFolder() + " --plugin " +
                   PLAQET_MODULE + " --notify \"AI UI Brightness Changed Notifier\" 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& trace = run.output;

    EXPECT_TRUE(has(trace, "  call SP Access Suite.AcquirePlugin(plugin#1) -> 0 access#1"));
    EXPECT_TRUE(has(trace, "  call SP Plug-ins Suite.SetPluginName(plugin#1, \"Plaqet Plugin\") -> 0"));
    for (const char* notifier : {
             R"("ZELAppStartedNotifierPlaqet_Plugin", "AI Application Started Notifier") -> 0 notifier#1)",
             R"("ZELAppShutdownNotifierPlaqet_Plugin", "AI Application Shutdown Notifier") -> 0 notifier#2)",
             R"("ZELDocChangedNotifierPlaqet_Plugin", "AI Document Changed Notifier") -> 0 notifier#3)",
             R"("ZELCurrentLayerNotifierPlaqet_Plugin", "AI Current Layer Notifier") -> 0 notifier#4)",
             R"("ZELUIThemeChangedNotifierPlaqet_Plugin", "AI UI Brightness Changed Notifier") -> 0 notifier#5)",
         }) {
        EXPECT_TRUE(has(trace, std::string("  call AI Notifier Suite.AddNotifier(plugin#1, ") + notifier)) << notifier;
    }
    EXPECT_TRUE(has(trace, "send plugin#1 \"AI Notifier\" \"AI Notify\" \"AI UI Brightness Changed Notifier\" notifier notifier#5"));
    EXPECT_TRUE(has(trace, "  call SP Access Suite.ReleasePlugin(access#1) -> 0"));
    EXPECT_TRUE(has(trace, "session: startup 0, application started 0, application shutdown 0, shutdown 0"));
    EXPECT_TRUE(has(trace, "ledger: clean"));

    if (const char* update = std::getenv("UPDATE_GOLDEN"); update && std::string(update) == "1")
        updateGolden(trace);
    else
        expectSameLines(trace, expectedTrace());
}

#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

namespace {

// Runs the test client through the host with the given user actions; its callbacks
// write their lines to standard error.
std::string runClient(const std::string& actions) {
    const CommandResult run = runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --plugin " +
                                         CLIENT_MODULE + " " + actions + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

int countOf(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(HostMessages, BeforeSaveReachesTheClientNotifierOnce) {
    const std::string output = runClient("--document --notify \"AI Command Notifier: Before Save\"");
    EXPECT_EQ(countOf(output, "client: before save"), 1) << output;
}

TEST(HostMessages, AMenuItemChosenFromTheCommandLineRunsItsCallback) {
    const std::string output = runClient("--menu \"Help Menu Client Item\"");
    EXPECT_EQ(countOf(output, "client: menu item chosen"), 1) << output;
}

TEST(HostMessages, ATimerFiresAsTheClockAdvances) {
    // The clock stands still from the session's start however long start-up takes, so a
    // one-second timer fires exactly once per second let pass.
    const std::string output = runClient("--advance 100");
    EXPECT_EQ(countOf(output, "client: timer fired"), 0) << output;
    const int fired = countOf(runClient("--advance 3000"), "client: timer fired");
    EXPECT_EQ(fired, 3);
}

TEST(HostMessages, TheExerciseReachesEveryNotifierMenuItemAndTimerOfTheClient) {
    const std::string output = runClient("--exercise");
    EXPECT_EQ(countOf(output, "client: before save"), 1) << output;
    EXPECT_EQ(countOf(output, "client: menu item chosen"), 1) << output;
    EXPECT_GE(countOf(output, "client: timer fired"), 9) << output;
}

#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

TEST(HostSession, RunsTheWholeLifeOfThePluginAndLeavesNothingHeld) {
    const CommandResult run = runCommand(std::string(AIHOST_EXE) + " --trace --plugin " + PLAQET_MODULE + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string expected =
        "load \"" PLAQET_MODULE "\" -> plugin#1 \"Plaqet\"\n"
        "send plugin#1 \"SP Interface\" \"Startup\"\n"
        "  acquire \"SP Plug-ins Suite\" 6 -> 0\n"
        "  call SP Plug-ins Suite.GetPluginName(plugin#1) -> 0 \"Plaqet\"\n"
        "  release \"SP Plug-ins Suite\" 6 -> 0\n"
        "return plugin#1 \"SP Interface\" \"Startup\" -> 0\n"
        "send plugin#1 \"AI Notifier\" \"AI Notify\" \"AI Application Started Notifier\" notifier null\n"
        "return plugin#1 \"AI Notifier\" \"AI Notify\" -> 0\n"
        "send plugin#1 \"AI Notifier\" \"AI Notify\" \"AI Application Shutdown Notifier\" notifier null\n"
        "return plugin#1 \"AI Notifier\" \"AI Notify\" -> 0\n"
        "send plugin#1 \"SP Interface\" \"Shutdown\"\n"
        "return plugin#1 \"SP Interface\" \"Shutdown\" -> 0\n"
        "session: startup 0, application started 0, application shutdown 0, shutdown 0\n"
        "ledger: clean\n"
        "unload plugin#1 \"Plaqet\"\n";
    EXPECT_EQ(run.output, expected);
}

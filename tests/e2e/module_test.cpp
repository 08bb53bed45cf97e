#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"

TEST(PluginModule, ExportsOnlyPluginMain) {
    const CommandResult nm = runCommand(std::string("nm -D --defined-only ") + PLAQET_MODULE);
    ASSERT_EQ(nm.status, 0) << nm.output;
    std::istringstream lines(nm.output);
    std::string line;
    std::vector<std::string> exported;
    while (std::getline(lines, line)) {
        const std::string name = line.substr(line.rfind(' ') + 1);
        exported.push_back(name);
    }
    EXPECT_EQ(exported, std::vector<std::string>{"PluginMain"});
}

TEST(PluginModule, AModuleGivenTwiceIsAUsageError) {
    const CommandResult run = runCommand(std::string(AIHOST_EXE) + " --plugin " + FAULTY_MODULE + " --plugin " +
                                         FAULTY_MODULE + " 2>&1");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output, std::string("aihost: cannot load ") + FAULTY_MODULE + ": already loaded as plugin#1\n");
}

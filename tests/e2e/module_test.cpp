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
    for (const char* module : {FAULTY_MODULE, PLAQET_MODULE}) {
        const CommandResult run = runCommand(std::string(AIHOST_EXE) + " --plugin " + module + " --plugin " +
                                             module + " 2>&1");
        // The plug-in was loaded but never run: it frees what it made at load time (else the
        // leak check ends the run with its own status).
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output, std::string("aihost: cannot load ") + module + ": already loaded as plugin#1\n");
    }
}

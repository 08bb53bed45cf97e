#include <gtest/gtest.h>

#include <sstream>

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

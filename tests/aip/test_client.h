// A framework client for the entry-point tests: it records what the framework asks
// of it, and a test can make its setup hook decline or its callbacks throw.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace test_client {

struct Script {
    bool setupResult = true;
    bool throwOnStartup = false;
    // Registered by the setup hook as the plug-in's "StartupLog" debug stream.
    std::ostream* startupLog = nullptr;
};

Script& script();
// "setup", "startup", "postStartup", "preShutdown", "shutdown", "teardown", in order of arrival.
std::vector<std::string>& events();

}  // namespace test_client

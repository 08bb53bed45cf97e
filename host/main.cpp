// aihost: the simulated host application on the command line. Loads plug-in modules,
// runs a session (start-up, application started, what the user does, application
// shutdown, shutdown) and reports what the plug-ins left in the ledger; or validates a
// plug-in by running its session under every fault. See host/HOST.md.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <aihost/options.h>
#include <aihost/preferences.h>
#include <aihost/tool_session.h>
#include <aihost/validate.h>

namespace {

// The tool keeps the host's preferences where a user's application would.
aihost::Settings toolSettings() {
    aihost::Settings settings;
    settings.settingsFolder = aihost::defaultSettingsFolder();
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    const aihost::CommandLine options =
        aihost::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), toolSettings());
    if (!options.error.empty()) {
        std::cerr << "aihost: " << options.error << "\n";
        aihost::printUsage(std::cerr);
        return aihost::kExitUsage;
    }
    if (options.help) {
        aihost::printUsage(std::cout);
        return aihost::kExitClean;
    }
    if (options.validate) {
        try {
            // Each run is this same program, started afresh.
            return aihost::validate("/proc/self/exe", options.sessionArguments, *options.validate, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "aihost: " << e.what() << "\n";
            return aihost::kExitUsage;
        }
    }
    const int status = aihost::runToolSession(options, std::cout, std::cerr);
    std::cout << std::flush;
    return status;
}

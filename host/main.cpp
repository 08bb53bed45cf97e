// aihost: the simulated host application on the command line. Loads plug-in modules,
// runs a session (start-up, application started, what the user does, application
// shutdown, shutdown) and reports what the plug-ins left in the ledger. See host/HOST.md.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/options.h>
#include <aihost/preferences.h>
#include <aihost/urls.h>
#include <aihost/utf.h>

namespace {

// Exit codes (HOST.md, "The aihost tool").
constexpr int kExitClean = 0;
constexpr int kExitUnreleased = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPluginThrew = 3;

// The tool keeps the host's preferences where a user's application would.
aihost::Settings toolSettings() {
    aihost::Settings settings;
    settings.settingsFolder = aihost::defaultSettingsFolder();
    return settings;
}

std::string results(const aihost::SessionResult& r) {
    using aihost::formatCode;
    return "session: startup " + formatCode(r.startup) + ", application started " +
           formatCode(r.applicationStarted) + ", application shutdown " + formatCode(r.applicationShutdown) +
           ", shutdown " + formatCode(r.shutdown) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const aihost::CommandLine options =
        aihost::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), toolSettings());
    if (!options.error.empty()) {
        std::cerr << "aihost: " << options.error << "\n";
        aihost::printUsage(std::cerr);
        return kExitUsage;
    }
    if (options.help) {
        aihost::printUsage(std::cout);
        return kExitClean;
    }

    int exitCode = kExitClean;
    {
        aihost::Application app(options.settings, options.trace ? &std::cout : nullptr);
        for (const std::string& path : options.plugins) {
            try {
                app.loadPlugin(path);
            } catch (const aihost::LoadError& e) {
                std::cerr << "aihost: cannot load " << e.what() << "\n";
                return kExitUsage;
            }
        }
        bool actionFailed = false;
        const aihost::SessionResult r = app.runSession([&] {
            for (const aihost::UserAction& action : options.actions) {
                try {
                    action(app);
                } catch (const std::invalid_argument& e) {
                    std::cerr << e.what() << "\n";
                    actionFailed = true;
                    return;
                }
            }
        });
        std::cout << results(r);
        for (const std::string& url : aihost::OpenedUrls::of(app).urls)
            std::cout << "opened url " << aihost::utf::quote(url) << "\n";
        std::cout << app.ledger().report();
        if (actionFailed) {
            exitCode = kExitUsage;
        } else if (app.pluginExceptions() > 0) {
            std::cout << "plug-in exceptions: " << app.pluginExceptions() << "\n";
            exitCode = kExitPluginThrew;
        } else if (!app.ledger().clean()) {
            exitCode = kExitUnreleased;
        }
    }
    std::cout << std::flush;
    return exitCode;
}

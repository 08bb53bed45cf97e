// aihost: the simulated host application on the command line. Loads plug-in modules,
// runs a session (start-up, application started, application shutdown, shutdown) and
// reports what the plug-ins left in the ledger. See host/HOST.md.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <aihost/application.h>
#include <aihost/errors.h>

namespace {

// Exit codes (HOST.md, "The aihost tool").
constexpr int kExitClean = 0;
constexpr int kExitUnreleased = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPluginThrew = 3;

struct Options {
    bool trace = false;
    bool help = false;
    std::vector<std::string> plugins;
};

struct Option {
    const char* name;
    const char* value;  // name of the option's value, or null for a flag
    const char* help;
    std::function<void(Options&, const std::string&)> apply;
};

const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--trace", nullptr, "write one line per host call and message to standard output",
         [](Options& o, const std::string&) { o.trace = true; }},
        {"--plugin", "PATH", "load the plug-in module at PATH (may be given more than once)",
         [](Options& o, const std::string& v) { o.plugins.push_back(v); }},
        {"--help", nullptr, "show this help", [](Options& o, const std::string&) { o.help = true; }},
    };
    return table;
}

void usage(std::ostream& out) {
    out << "usage: aihost [--trace] --plugin PATH\n";
    for (const Option& o : optionTable()) {
        std::string head = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        if (head.size() < 18) head.resize(18, ' ');
        out << head << " " << o.help << "\n";
    }
}

// False (with a message on stderr) for an unknown option or a missing value.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Option* found = nullptr;
        for (const Option& o : optionTable())
            if (arg == o.name) found = &o;
        if (!found) {
            std::cerr << "aihost: unknown option " << arg << "\n";
            return false;
        }
        std::string value;
        if (found->value) {
            if (i + 1 >= argc) {
                std::cerr << "aihost: " << arg << " needs " << found->value << "\n";
                return false;
            }
            value = argv[++i];
        }
        found->apply(options, value);
    }
    return true;
}

std::string results(const aihost::SessionResult& r) {
    using aihost::formatCode;
    return "session: startup " + formatCode(r.startup) + ", application started " +
           formatCode(r.applicationStarted) + ", application shutdown " + formatCode(r.applicationShutdown) +
           ", shutdown " + formatCode(r.shutdown) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        usage(std::cerr);
        return kExitUsage;
    }
    if (options.help) {
        usage(std::cout);
        return kExitClean;
    }
    if (options.plugins.empty()) {
        std::cerr << "aihost: no plug-in given\n";
        usage(std::cerr);
        return kExitUsage;
    }

    int exitCode = kExitClean;
    {
        aihost::Application app(aihost::Settings{}, options.trace ? &std::cout : nullptr);
        for (const std::string& path : options.plugins) {
            try {
                app.loadPlugin(path);
            } catch (const aihost::LoadError& e) {
                std::cerr << "aihost: cannot load " << e.what() << "\n";
                return kExitUsage;
            }
        }
        const aihost::SessionResult r = app.runSession();
        std::cout << results(r);
        std::cout << app.ledger().report();
        if (app.pluginExceptions() > 0) {
            std::cout << "plug-in exceptions: " << app.pluginExceptions() << "\n";
            exitCode = kExitPluginThrew;
        } else if (!app.ledger().clean()) {
            exitCode = kExitUnreleased;
        }
    }
    std::cout << std::flush;
    return exitCode;
}

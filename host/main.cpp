// aihost: the simulated host application on the command line. Loads plug-in modules,
// runs a session (start-up, application started, what the user does, application
// shutdown, shutdown) and reports what the plug-ins left in the ledger. See host/HOST.md.
#include <cstdint>
#include <functional>
#include <stdexcept>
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

// What the user does while the application runs, in the order given.
using Action = std::function<void(aihost::Application&)>;

struct Options {
    bool trace = false;
    bool help = false;
    std::vector<std::string> plugins;
    std::vector<Action> actions;
};

struct Option {
    const char* name;
    const char* value;  // name of the option's value, or null for a flag
    const char* help;
    std::function<void(Options&, const std::string&)> apply;
};

// A whole number of milliseconds, 0 or more; std::invalid_argument otherwise.
std::int64_t milliseconds(const std::string& text) {
    std::size_t used = 0;
    long long value = -1;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
    }
    if (value < 0 || used != text.size()) throw std::invalid_argument("not a whole number of milliseconds: " + text);
    return value;
}

const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--trace", nullptr, "write one line per host call and message to standard output",
         [](Options& o, const std::string&) { o.trace = true; }},
        {"--plugin", "PATH", "load the plug-in module at PATH (may be given more than once)",
         [](Options& o, const std::string& v) { o.plugins.push_back(v); }},
        {"--document", nullptr, "open a new empty document (one artboard, 612 x 792 points)",
         [](Options& o, const std::string&) {
             o.actions.push_back([](aihost::Application& app) { app.newDocument(); });
         }},
        {"--menu", "NAME", "open the menus (update pass) and choose the item whose host name is NAME",
         [](Options& o, const std::string& v) {
             o.actions.push_back([v](aihost::Application& app) {
                 app.updateMenus();
                 app.chooseMenuItem(v);
             });
         }},
        {"--notify", "NAME", "send the host notifier NAME to its subscribers",
         [](Options& o, const std::string& v) {
             o.actions.push_back([v](aihost::Application& app) { app.fireNotifier(v); });
         }},
        {"--advance", "MS", "let MS milliseconds pass on the clock: timers fire, the loop runs",
         [](Options& o, const std::string& v) {
             const std::int64_t ms = milliseconds(v);
             o.actions.push_back([ms](aihost::Application& app) { app.advanceTime(ms); });
         }},
        {"--help", nullptr, "show this help", [](Options& o, const std::string&) { o.help = true; }},
    };
    return table;
}

void usage(std::ostream& out) {
    out << "usage: aihost [--trace] --plugin PATH [--plugin PATH ...]\n"
        << "              [--document | --menu NAME | --notify NAME | --advance MS ...]\n"
        << "the actions run in the order given, after the application has started\n";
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
        try {
            found->apply(options, value);
        } catch (const std::invalid_argument& e) {
            std::cerr << "aihost: " << arg << ": " << e.what() << "\n";
            return false;
        }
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
        bool actionFailed = false;
        const aihost::SessionResult r = app.runSession([&] {
            for (const Action& action : options.actions) {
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

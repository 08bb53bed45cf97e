// aihost: the simulated host application on the command line. Loads plug-in modules,
// runs a session (start-up, application started, what the user does, application
// shutdown, shutdown) and reports what the plug-ins left in the ledger. See host/HOST.md.
#include <cstdint>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/preferences.h>
#include <aihost/urls.h>
#include <aihost/utf.h>

namespace {

// Exit codes (HOST.md, "The aihost tool").
constexpr int kExitClean = 0;
constexpr int kExitUnreleased = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPluginThrew = 3;

// What the user does while the application runs, in the order given.
using Action = std::function<void(aihost::Application&)>;

// The tool keeps the host's preferences where a user's application would.
aihost::Settings toolSettings() {
    aihost::Settings settings;
    settings.settingsFolder = aihost::defaultSettingsFolder();
    return settings;
}

struct Options {
    bool trace = false;
    bool help = false;
    std::vector<std::string> plugins;
    std::vector<Action> actions;
    aihost::Settings settings = toolSettings();
    bool fontsGiven = false;  // the first --font replaces the default fonts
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

// A whole number, 0 or more, that fills the text; std::invalid_argument otherwise.
std::int32_t count(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    long value = -1;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
    }
    if (value < 0 || value > INT32_MAX || used != text.size() || text.empty() || text[0] == '+')
        throw std::invalid_argument("not " + what + ": " + text);
    return static_cast<std::int32_t>(value);
}

// MAJOR.MINOR.REVISION into the settings.
void setVersion(aihost::Settings& settings, const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    if (parts.size() != 3) throw std::invalid_argument("not MAJOR.MINOR.REVISION: " + text);
    settings.majorVersion = count(parts[0], "a version number");
    settings.minorVersion = count(parts[1], "a version number");
    settings.revisionVersion = count(parts[2], "a version number");
}

double positiveFactor(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
    }
    if (!(value > 0) || used != text.size()) throw std::invalid_argument("not a positive number: " + text);
    return value;
}

aihost::UIBrightness brightness(const std::string& text) {
    if (text == "dark") return aihost::UIBrightness::Dark;
    if (text == "medium-dark") return aihost::UIBrightness::MediumDark;
    if (text == "medium-light") return aihost::UIBrightness::MediumLight;
    if (text == "light") return aihost::UIBrightness::Light;
    throw std::invalid_argument("not dark, medium-dark, medium-light or light: " + text);
}

// KIND=PATH into the folder table.
void addFolder(aihost::Settings& settings, const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals + 1 == text.size()) throw std::invalid_argument("not KIND=PATH: " + text);
    settings.folders[count(text.substr(0, equals), "a folder kind")] = text.substr(equals + 1);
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
        {"--version", "M.N.R", "the host's version (major, minor, revision; default 28.0.0)",
         [](Options& o, const std::string& v) { setVersion(o.settings, v); }},
        {"--user", "NAME", "the registered user's name",
         [](Options& o, const std::string& v) { o.settings.userName = v; }},
        {"--organization", "NAME", "the registered user's organization",
         [](Options& o, const std::string& v) { o.settings.organization = v; }},
        {"--locale", "LOCALE", "the user interface's locale (default en_US)",
         [](Options& o, const std::string& v) { o.settings.locale = v; }},
        {"--ui-scale", "FACTOR", "the user interface's scale factor, stored in the host's preferences",
         [](Options& o, const std::string& v) { o.settings.uiScale = positiveFactor(v); }},
        {"--brightness", "LEVEL", "dark, medium-dark (default), medium-light or light",
         [](Options& o, const std::string& v) { o.settings.brightness = brightness(v); }},
        {"--font", "NAME", "a font of the host (may be given more than once; replaces the default fonts)",
         [](Options& o, const std::string& v) {
             if (!o.fontsGiven) o.settings.fonts.clear();
             o.fontsGiven = true;
             o.settings.fonts.push_back({v});
         }},
        {"--folder", "KIND=PATH", "the host's folder of a kind (may be given more than once)",
         [](Options& o, const std::string& v) { addFolder(o.settings, v); }},
        {"--no-browser", nullptr, "the host cannot open web addresses",
         [](Options& o, const std::string&) { o.settings.browserAvailable = false; }},
        {"--settings-folder", "DIR", "where the host keeps its preferences (default ~/.config/aihost)",
         [](Options& o, const std::string& v) { o.settings.settingsFolder = v; }},
        {"--help", nullptr, "show this help", [](Options& o, const std::string&) { o.help = true; }},
    };
    return table;
}

void usage(std::ostream& out) {
    out << "usage: aihost [--trace] [host settings ...] --plugin PATH [--plugin PATH ...]\n"
        << "              [--document | --menu NAME | --notify NAME | --advance MS ...]\n"
        << "the actions run in the order given, after the application has started\n";
    for (const Option& o : optionTable()) {
        std::string head = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        if (head.size() < 24) head.resize(24, ' ');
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

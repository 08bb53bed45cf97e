#include <aihost/options.h>

#include <climits>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace aihost {

namespace {

// The command line being parsed, and what the options remember between them.
struct Parsing {
    CommandLine& line;
    bool fontsGiven = false;  // the first --font replaces the default fonts
};

struct Option {
    const char* name;
    const char* value;  // name of the option's value, or null for a flag
    const char* help;
    std::function<void(Parsing&, const std::string&)> apply;  // throws std::invalid_argument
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
void setVersion(Settings& settings, const std::string& text) {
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

UIBrightness brightness(const std::string& text) {
    if (text == "dark") return UIBrightness::Dark;
    if (text == "medium-dark") return UIBrightness::MediumDark;
    if (text == "medium-light") return UIBrightness::MediumLight;
    if (text == "light") return UIBrightness::Light;
    throw std::invalid_argument("not dark, medium-dark, medium-light or light: " + text);
}

// KIND=PATH into the folder table.
void addFolder(Settings& settings, const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals + 1 == text.size()) throw std::invalid_argument("not KIND=PATH: " + text);
    settings.folders[count(text.substr(0, equals), "a folder kind")] = text.substr(equals + 1);
}

void addAction(Parsing& p, UserAction action) { p.line.actions.push_back(std::move(action)); }

const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--trace", nullptr, "write one line per host call and message to standard output",
         [](Parsing& p, const std::string&) { p.line.trace = true; }},
        {"--plugin", "PATH", "load the plug-in module at PATH (may be given more than once)",
         [](Parsing& p, const std::string& v) { p.line.plugins.push_back(v); }},
        {"--document", nullptr, "open a new empty document (one artboard, 612 x 792 points)",
         [](Parsing& p, const std::string&) { addAction(p, [](Application& app) { app.newDocument(); }); }},
        {"--menu", "NAME", "open the menus (update pass) and choose the item whose host name is NAME",
         [](Parsing& p, const std::string& v) {
             addAction(p, [v](Application& app) {
                 app.updateMenus();
                 app.chooseMenuItem(v);
             });
         }},
        {"--notify", "NAME", "send the host notifier NAME to its subscribers",
         [](Parsing& p, const std::string& v) { addAction(p, [v](Application& app) { app.fireNotifier(v); }); }},
        {"--advance", "MS", "let MS milliseconds pass on the clock: timers fire, the loop runs",
         [](Parsing& p, const std::string& v) {
             const std::int64_t ms = milliseconds(v);
             addAction(p, [ms](Application& app) { app.advanceTime(ms); });
         }},
        {"--version", "M.N.R", "the host's version (major, minor, revision; default 28.0.0)",
         [](Parsing& p, const std::string& v) { setVersion(p.line.settings, v); }},
        {"--user", "NAME", "the registered user's name",
         [](Parsing& p, const std::string& v) { p.line.settings.userName = v; }},
        {"--organization", "NAME", "the registered user's organization",
         [](Parsing& p, const std::string& v) { p.line.settings.organization = v; }},
        {"--locale", "LOCALE", "the user interface's locale (default en_US)",
         [](Parsing& p, const std::string& v) { p.line.settings.locale = v; }},
        {"--ui-scale", "FACTOR", "the user interface's scale factor, stored in the host's preferences",
         [](Parsing& p, const std::string& v) { p.line.settings.uiScale = positiveFactor(v); }},
        {"--brightness", "LEVEL", "dark, medium-dark (default), medium-light or light",
         [](Parsing& p, const std::string& v) { p.line.settings.brightness = brightness(v); }},
        {"--font", "NAME", "a font of the host (may be given more than once; replaces the default fonts)",
         [](Parsing& p, const std::string& v) {
             if (!p.fontsGiven) p.line.settings.fonts.clear();
             p.fontsGiven = true;
             p.line.settings.fonts.push_back({v});
         }},
        {"--folder", "KIND=PATH", "the host's folder of a kind (may be given more than once)",
         [](Parsing& p, const std::string& v) { addFolder(p.line.settings, v); }},
        {"--no-browser", nullptr, "the host cannot open web addresses",
         [](Parsing& p, const std::string&) { p.line.settings.browserAvailable = false; }},
        {"--settings-folder", "DIR", "where the host keeps its preferences (default ~/.config/aihost)",
         [](Parsing& p, const std::string& v) { p.line.settings.settingsFolder = v; }},
        {"--help", nullptr, "show this help", [](Parsing& p, const std::string&) { p.line.help = true; }},
    };
    return table;
}

const Option* findOption(const std::string& name) {
    for (const Option& o : optionTable())
        if (name == o.name) return &o;
    return nullptr;
}

// The first error of the arguments, or "".
std::string parseInto(Parsing& p, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const Option* option = findOption(arg);
        if (!option) return "unknown option " + arg;
        std::string value;
        if (option->value) {
            if (i + 1 >= arguments.size()) return arg + " needs " + option->value;
            value = arguments[++i];
        }
        try {
            option->apply(p, value);
        } catch (const std::invalid_argument& e) {
            return arg + ": " + e.what();
        }
    }
    if (!p.line.help && p.line.plugins.empty()) return "no plug-in given";
    return "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments, Settings settings) {
    CommandLine line;
    line.settings = std::move(settings);
    Parsing parsing{line};
    line.error = parseInto(parsing, arguments);
    return line;
}

void printUsage(std::ostream& out) {
    out << "usage: aihost [--trace] [host settings ...] --plugin PATH [--plugin PATH ...]\n"
        << "              [--document | --menu NAME | --notify NAME | --advance MS ...]\n"
        << "the actions run in the order given, after the application has started\n";
    for (const Option& o : optionTable()) {
        std::string head = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        if (head.size() < 24) head.resize(24, ' ');
        out << head << " " << o.help << "\n";
    }
}

}  // namespace aihost

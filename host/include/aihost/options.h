// The aihost tool's command line: a table of options (name, value name, help, what it
// does) that turns the arguments into the host's settings, the faults, the plug-ins to
// load and what the user does while the application runs. See host/HOST.md, "The aihost
// tool".
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <aihost/application.h>
#include <aihost/fault_text.h>
#include <aihost/modal_answers.h>
#include <aihost/render.h>
#include <aihost/update_server.h>
#include <aihost/validate.h>
#include <aihost/webview_mode.h>

namespace aihost {

// Something the user does while the application runs (open a document, choose a menu
// item ...). Throws std::invalid_argument when it cannot be done.
using UserAction = std::function<void(Application&)>;

struct CommandLine {
    bool trace = false;
    bool help = false;
    bool calls = false;                // list what the plug-ins used after the session
    std::vector<std::string> plugins;  // in load order
    std::vector<UserAction> actions;   // in the order given
    // Set when an action lets time pass (--advance, --exercise): the clock then stands still
    // from the session's start, so that what the timers do never depends on how long the
    // machine took to load and start the plug-ins.
    bool clockStandsStill = false;
    std::vector<SuiteRefusal> refusals;
    std::vector<FunctionFailure> failures;
    Settings settings;
    // Set by --dpi: the dots per inch the screen reports, set before the application starts.
    std::optional<int> screenDpi;
    int pictureDpi = kPointsPerInch;  // --picture-dpi
    // Set by --drive: drive letter (lower case) -> the POSIX folder its paths name.
    std::map<wchar_t, std::string> drives;
    // Set by --update-server: the maker's server the session's plug-ins meet.
    UpdateServerMode updateServer;
    // Set by --webview: the browser runtime and faults the session's web views meet.
    WebViewMode webview;
    // --dialog answers for the plug-ins' modal loops, in order, and --snapshot-dir, where
    // each loop is pictured once ("" for none).
    std::vector<DialogAnswer> dialogAnswers;
    std::string snapshotDir;
    // Set by --validate: run the session in fresh processes, clean and under faults.
    std::optional<ValidationSettings> validate;
    // The arguments that describe the session, as given: every option but the tool's own
    // (--trace, --calls, --help, --validate, --seed, --budget). Each run of --validate gets them.
    std::vector<std::string> sessionArguments;
    // What is wrong with the command line (an unknown option, a missing or malformed
    // value, no plug-in), without the tool's name; empty when it is good.
    std::string error;
};

// Parses the arguments that follow the program's name. The settings start as `settings`;
// the options change them. Parsing stops at the first error.
CommandLine parseCommandLine(const std::vector<std::string>& arguments, Settings settings = {});

// The usage text: the synopsis and one line per option.
void printUsage(std::ostream& out);

}  // namespace aihost

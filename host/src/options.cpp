/*
 * Turns the aihost command line into a CommandLine: its start-up settings, its plug-ins, and a
 * queue of actions to run later. Each option is a row of one static table, holding a name, the
 * name of its value, help text, an apply function and a scope. parseInto walks the arguments,
 * finds each option's row, takes the next argument as its value when the row names one, and calls
 * apply on a Parsing state that all options share. Options that act on the running application do
 * not act here; they append a closure to line.actions, and the closures later run in the order
 * given. When every argument has been applied, checkCombination checks the rules that span several
 * options. The first error is stored in line.error rather than thrown, and printUsage prints the
 * same table as help.
 */
#include <aihost/options.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include <aihost/documents.h>
#include <aihost/exercise.h>
#include <aihost/http_wait.h>
#include <aihost/listings.h>
#include <aihost/modal_answers.h>
#include <aihost/panel_input.h>
#include <aihost/pointer_input.h>
#include <aihost/preferences.h>
#include <aihost/render.h>
#include <aihost/snapshots.h>
#include <aihost/tools.h>
#include <aihost/utf.h>

#include <win32/testing_input.h>

#include "whole_number.h"

namespace aihost {

namespace {

// The command line being parsed, and what the options remember between them.
struct Parsing {
    // Parsing keeps a reference to the CommandLine, so it must not outlive it; parseCommandLine
    // creates both in one scope and discards the Parsing before returning the line.
    explicit Parsing(CommandLine& parsed) : line(parsed) {}
    CommandLine& line;
    bool fontsGiven = false;  // the first --font replaces the default fonts
    // Set by --validate. checkCombination copies `validation` into the line only when this is set,
    // and otherwise rejects any --seed, --budget or --jobs.
    bool validate = false;
    ValidationSettings validation;  // --seed, --budget and --jobs, for --validate
    // Only the option names are recorded, not their values; checkCombination reports the first one
    // in its "needs --validate" error.
    std::vector<std::string> validationOptions;  // --seed, --budget and --jobs as given
    // --snapshot-dir, read by the --snap actions when they run, so it may come after them.
    std::shared_ptr<std::string> snapshotDir = std::make_shared<std::string>();
    // Set by --snap and --snap-screen so that checkCombination can demand a non-empty snapshot
    // folder once every option has been seen.
    bool snaps = false;
    // A bit mask that --hold ORs into. Each press consumes it and clears it, and a mask still set
    // after the last argument is an error.
    unsigned heldKeys = 0;  // --hold, for the next --click
};

// Whether --validate passes an option on to each of its runs.
enum class Scope { Session, Tool };

// One row of the option table. A non-null `value` makes parseInto consume the following argument
// as the option's text; a null one makes the option a flag that receives an empty string.
struct Option {
    const char* name;
    const char* value;  // name of the option's value, or null for a flag
    const char* help;
    std::function<void(Parsing&, const std::string&)> apply;  // throws std::invalid_argument
    // Session options are copied, with their value, into sessionArguments after they apply. Tool
    // options such as --trace, --calls, --validate and --seed are not copied.
    Scope scope = Scope::Session;
};

// A whole number from 0 to `max` that fills the text; std::invalid_argument otherwise.
std::int64_t whole(const std::string& text, std::int64_t max, const std::string& what) {
    // wholeNumber gives an empty result for text it will not take as a number from 0 to max. The
    // error names what was wanted: whole("11", 10, "a digit") throws "not a digit: 11".
    const auto value = wholeNumber(text, max);
    if (!value) throw std::invalid_argument("not " + what + ": " + text);
    return *value;
}

// The bound of INT32_MAX means the cast never truncates. Zero is accepted, so callers that need at
// least 1 must check that themselves.
std::int32_t count(const std::string& text, const std::string& what) {
    return static_cast<std::int32_t>(whole(text, INT32_MAX, what));
}

// The host's folder kind of the user's scripts.
constexpr std::int32_t kScriptsFolderKind = 31;

// A number of runs of --validate: a whole number from 1.
int runCount(const std::string& text) {
    // count accepts 0, so the lower bound is added here: "0" throws "not at least 1 run: 0", while
    // "4" returns 4.
    const int runs = count(text, "a whole number of runs");
    if (runs < 1) throw std::invalid_argument("not at least 1 run: " + text);
    return runs;
}

// MAJOR.MINOR.REVISION into the settings: three whole numbers and two dots, nothing else.
void setVersion(Settings& settings, const std::string& text) {
    // The list starts with one empty part, and each dot opens a new part, so the dots decide the
    // count. "28.0.0" gives {"28","0","0"}, "1.2" gives two parts and is rejected, and "1.2."
    // gives three parts with an empty last one, left to count.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() != 3) throw std::invalid_argument("not MAJOR.MINOR.REVISION: " + text);
    // The three fields are written one after another, so a bad later part throws after the earlier
    // fields are already set; the error still ends the parse.
    settings.majorVersion = count(parts[0], "a version number");
    settings.minorVersion = count(parts[1], "a version number");
    settings.revisionVersion = count(parts[2], "a version number");
}

// The user interface's scale: decimal digits with at most one point (no sign, exponent,
// hexadecimal or infinity), from kMinUIScale to kMaxUIScale.
double uiScale(const std::string& text) {
    // Text that is not a plain decimal becomes 0, below the range, so it falls through to the same
    // error as a scale that is out of range.
    const double value = isDecimal(text) ? std::strtod(text.c_str(), nullptr) : 0;
    if (!(value >= kMinUIScale && value <= kMaxUIScale))
        throw std::invalid_argument("not a scale factor from 0.5 to 8: " + text);
    return value;
}

// Only these four exact lowercase names are accepted. The same parser serves --brightness, a
// start-up setting, and --set-brightness, an action run during the session.
UIBrightness brightness(const std::string& text) {
    if (text == "dark") return UIBrightness::Dark;
    if (text == "medium-dark") return UIBrightness::MediumDark;
    if (text == "medium-light") return UIBrightness::MediumLight;
    if (text == "light") return UIBrightness::Light;
    throw std::invalid_argument("not dark, medium-dark, medium-light or light: " + text);
}

// Dots per inch: a whole number from `least` to `most`.
int dotsPerInch(const std::string& text, std::int64_t least, std::int64_t most) {
    // wholeNumber already enforces the upper bound, so only the lower one is checked here. For
    // example, --dpi 40 gives "not a whole number from 48 to 480: 40".
    const auto value = wholeNumber(text, most);
    if (!value || *value < least)
        throw std::invalid_argument("not a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
                                    ": " + text);
    // The value is at most `most`, which is 1200 for the callers in this file, so it fits in an
    // int.
    return static_cast<int>(*value);
}

// The NAME of --snap starts file names: not empty, no path separator.
std::string snapName(const std::string& text) {
    // The name becomes part of a file name inside the snapshot folder, so a separator would place
    // the picture in a different folder.
    if (text.empty() || text.find_first_of("/\\") != std::string::npos)
        throw std::invalid_argument("not a name without / or \\: " + text);
    return text;
}

// KIND=PATH into the folder table.
void addFolder(Settings& settings, const std::string& text) {
    // The text is split at the first '=', so the path itself may contain '='. "31=scripts" gives
    // kind 31, and a text with an empty path, such as "31=", is rejected.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals + 1 == text.size()) throw std::invalid_argument("not KIND=PATH: " + text);
    // The kind must be a whole number. A later --folder of the same kind, or a --scripts when the
    // kind is 31, replaces the earlier path.
    settings.folders[count(text.substr(0, equals), "a folder kind")] = text.substr(equals + 1);
}

// LETTER=DIR: a drive letter (either case, kept lower) and a POSIX folder.
void addDrive(CommandLine& line, const std::string& text) {
    // Requiring size > 2 guarantees a non-empty DIR after "X=". The cast to unsigned char keeps
    // isalpha and tolower defined for bytes above 127.
    const bool letter = text.size() > 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == '=';
    if (!letter) throw std::invalid_argument("not LETTER=DIR: " + text);
    // "C=/mnt/c" and "c=/mnt/c" both map 'c' to "/mnt/c"; a later option for the same letter
    // overwrites the earlier one.
    line.drives[static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(text[0])))] = text.substr(2);
}

// Actions are queued in argument order and run only after the application has started, so anything
// they look up is looked up at run time.
void addAction(Parsing& p, UserAction action) { p.line.actions.push_back(std::move(action)); }

// A picture file's name: .svg or .png.
void checkPicture(const std::string& file) {
    // The check runs at parse time, so a wrong extension fails before any session starts.
    if (!pictureFormat(file)) throw std::invalid_argument("not a .svg or .png file: " + file);
}

// The current document; std::invalid_argument ("no document to <what>") when none is open.
AIDocumentHandle current(Application& app, const std::string& what) {
    // This is called from inside actions, when they run; the message names the action, as in "no
    // document to save".
    const AIDocumentHandle document = app.currentDocument();
    if (!document) throw std::invalid_argument("aihost: no document to " + what);
    return document;
}

// The first open document of that name (in the order opened); std::invalid_argument when none.
AIDocumentHandle documentNamed(Application& app, const std::string& name) {
    Documents& documents = Documents::of(app);
    // newestFirst is walked in reverse, so documents are visited oldest first; of two documents
    // with the same name, the one opened first is chosen.
    const std::vector<AIDocumentHandle> open = documents.newestFirst();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (documents.find(*it)->name == name) return *it;
    throw std::invalid_argument("aihost: no document \"" + name + "\"");
}

// PREFIX/SUFFIX=VALUE: the prefix is what comes before the first '/' (empty: none), the
// suffix what follows it up to the last '='; the value true or false (a boolean), decimal
// digits with an optional minus (a 32-bit integer) or with one point as well (a real).
PresetPreference hostPreference(const std::string& text) {
    // The text is split at the first '/' and the last '='. For "a/b=3", slash is 1 and equals is
    // 3, giving prefix "a" and suffix "b". For "a/=3", equals is 2, which is less than slash + 2,
    // so the empty suffix is rejected.
    const std::size_t slash = text.find('/');
    const std::size_t equals = text.rfind('=');
    if (slash == std::string::npos || equals == std::string::npos || equals < slash + 2)
        throw std::invalid_argument("not PREFIX/SUFFIX=VALUE: " + text);
    // The third field, false, is only a starting value; every branch below either replaces it or
    // throws.
    PresetPreference preset{text.substr(0, slash), text.substr(slash + 1, equals - slash - 1), false};
    const std::string value = text.substr(equals + 1);
    // The sign is removed before the integer test because wholeNumber reads only digits; the real
    // branch below parses the full value, sign included.
    const bool negative = !value.empty() && value[0] == '-';
    const std::string magnitude = negative ? value.substr(1) : value;
    if (value == "true" || value == "false") {
        preset.value = value == "true";
    } else if (const auto whole = wholeNumber(magnitude, std::int64_t(INT32_MAX) + negative)) {
        // The negation happens in 64 bits before the cast, so the most negative 32-bit value never
        // overflows.
        preset.value = static_cast<std::int32_t>(negative ? -*whole : *whole);
    } else if (magnitude.find('.') != std::string::npos && isDecimal(magnitude)) {
        preset.value = std::strtod(value.c_str(), nullptr);
    } else {
        throw std::invalid_argument("not true, false, a 32-bit integer or a decimal number: " + value);
    }
    return preset;
}

// The live panel titled `title`; std::invalid_argument when there is none.
AIPanelRef panelTitled(Application& app, const std::string& title) {
    // The panel is looked up when the action runs, not at parse time, so it only has to exist by
    // the time the action's turn comes.
    const AIPanelRef panel = app.findPanel(title);
    if (!panel) throw std::invalid_argument("aihost: no panel \"" + title + "\"");
    return panel;
}

// TITLE=VALUE, split at the last '=' (a title may hold one): both parts not empty.
std::pair<std::string, std::string> titleAndValue(const std::string& text, const std::string& form) {
    // For example, "A=B=300x200" gives title "A=B" and value "300x200". An empty title or an empty
    // value is rejected.
    const std::size_t equals = text.rfind('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size())
        throw std::invalid_argument("not " + form + ": " + text);
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// TITLE=WxH: a panel size in whole points.
std::tuple<std::string, AIReal, AIReal> panelSize(const std::string& text) {
    const auto [title, size] = titleAndValue(text, "TITLE=WxH");
    // The size is split at its first 'x': "Layers=300x200" gives width 300 and height 200. Each
    // side is a whole number of points no greater than 100000.
    const std::size_t x = size.find('x');
    if (x == std::string::npos) throw std::invalid_argument("not TITLE=WxH: " + text);
    const AIReal width = AIReal(whole(size.substr(0, x), 100000, "a width in points up to 100000"));
    const AIReal height = AIReal(whole(size.substr(x + 1), 100000, "a height in points up to 100000"));
    return {title, width, height};
}

// An action on the panel titled `title`.
void addPanelAction(Parsing& p, std::string title, std::function<void(Application&, AIPanelRef)> act) {
    // The title is moved into the closure and resolved through panelTitled only when the action
    // runs.
    addAction(p, [title = std::move(title), act = std::move(act)](Application& app) { act(app, panelTitled(app, title)); });
}

// A press at a control's point, with the keys of the --hold options before it.
void addPress(Parsing& p, const std::string& text, Press press) {
    // The point is parsed now, so a malformed WINDOW/#N@X,Y fails before any session starts.
    const ControlPoint at = parseControlPoint(text);
    // The held keys are copied into the closure at parse time, and the mask is then cleared, so
    // --hold reaches only the next press. With --hold shift --hold ctrl --click A --click B, only
    // the click on A holds both keys.
    addAction(p, [at, press, keys = p.heldKeys](Application& app) { pressAt(app, at, press, keys); });
    p.heldKeys = 0;
}

// The table is a function-local static, built once on first use. Its order is the order of the
// help text, and it is searched linearly by findOption.
const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--trace", nullptr, "write one line per host call and message to standard output",
         [](Parsing& p, const std::string&) { p.line.trace = true; }, Scope::Tool},
        {"--plugin", "PATH", "load the plug-in module at PATH (may be given more than once)",
         [](Parsing& p, const std::string& v) { p.line.plugins.push_back(v); }},
        {"--document", nullptr, "open a new empty document (one artboard, 612 x 792 points)",
         [](Parsing& p, const std::string&) { addAction(p, [](Application& app) { app.newDocument(); }); }},
        {"--open", "FILE", "open the document file FILE (the host's JSON document format); it becomes current",
         [](Parsing& p, const std::string& v) { addAction(p, [v](Application& app) { app.openDocument(v); }); }},
        {"--activate", "NAME", "make the open document named NAME (its file's name) the current one",
         [](Parsing& p, const std::string& v) {
             // The name is resolved when the action runs, against the documents open at that
             // moment, so it may name a document that an earlier --open created.
             addAction(p, [v](Application& app) { app.activateDocument(documentNamed(app, v)); });
         }},
        {"--save", nullptr, "save the current document to its own file",
         [](Parsing& p, const std::string&) {
             addAction(p, [](Application& app) {
                 const AIDocumentHandle document = current(app, "save");
                 // A document that has never had a file is refused here rather than passed to
                 // saveDocument, and the error message points the user to --save-as.
                 if (Documents::of(app).find(document)->path.empty())
                     throw std::invalid_argument("aihost: document has no file: use --save-as FILE");
                 app.saveDocument(document);
             });
         }},
        {"--save-as", "FILE", "save the current document as FILE (the host's JSON document format); FILE is its file then",
         [](Parsing& p, const std::string& v) {
             // current is evaluated inside the action, so the current document is the one at run
             // time; the message carries the target file's name.
             addAction(p, [v](Application& app) { app.saveDocumentAs(current(app, "save as \"" + v + "\""), v); });
         }},
        {"--save-copy", "FILE", "save a copy of the current document as FILE; the document keeps its own file",
         [](Parsing& p, const std::string& v) {
             addAction(p, [v](Application& app) { app.saveDocumentCopy(current(app, "copy to \"" + v + "\""), v); });
         }},
        {"--print", "FILE.png|FILE.svg", "print the current document: the printed page drawn into FILE",
         [](Parsing& p, const std::string& v) {
             // The extension is checked at parse time; the document itself is only needed once the
             // action runs.
             checkPicture(v);
             addAction(p, [v](Application& app) { app.printDocument(current(app, "print to \"" + v + "\""), v); });
         }},
        {"--close", nullptr, "close the current document (unsaved changes are discarded)",
         [](Parsing& p, const std::string&) {
             addAction(p, [](Application& app) { app.closeDocument(current(app, "close")); });
         }},
        {"--render", "FILE.svg|FILE.png", "draw the current document into FILE, an SVG or PNG picture",
         [](Parsing& p, const std::string& v) {
             checkPicture(v);
             addAction(p, [v](Application& app) {
                 // The picture resolution is read from the application when the action runs, not
                 // stored in the closure.
                 renderDocument(Documents::of(app).spec(current(app, "render to \"" + v + "\"")), v,
                                {.dpi = PictureResolution::of(app).dpi});
             });
         }},
        {"--menu", "NAME", "open the menus (update pass) and choose the item whose host name is NAME",
         [](Parsing& p, const std::string& v) {
             addAction(p, [v](Application& app) {
                 // The menu update pass runs first, as opening the menus would, before the item is
                 // chosen by its host name.
                 app.updateMenus();
                 app.chooseMenuItem(v);
             });
         }},
        {"--notify", "NAME", "send the host notifier NAME to its subscribers",
         [](Parsing& p, const std::string& v) { addAction(p, [v](Application& app) { app.fireNotifier(v); }); }},
        {"--advance", "MS", "let MS milliseconds pass on the clock: timers fire, the loop runs",
         [](Parsing& p, const std::string& v) {
             // The bound comes from Application::kMaxAdvanceMilliseconds; the message spells out
             // its value as ten years in milliseconds.
             const std::int64_t ms = whole(v, Application::kMaxAdvanceMilliseconds,
                                           "a whole number of milliseconds up to 315360000000 (ten years)");
             // The flag is set at parse time, so it holds for the whole session, not only from the
             // point where this action runs.
             p.line.clockStandsStill = true;
             addAction(p, [ms](Application& app) { app.advanceTime(ms); });
         }},
        {"--await-http", nullptr,
         "wait, at most 10 s of real time, until the plug-ins' HTTP requests are answered and the answers delivered",
         [](Parsing& p, const std::string&) {
             addAction(p, [](Application& app) {
                 // Each of the three outcomes is handled: Done returns, and the other two become
                 // errors that report the limit that was reached.
                 switch (awaitHttp(app)) {
                     case HttpWait::Done: return;
                     case HttpWait::RealTimeSpent:
                         throw std::invalid_argument("aihost: HTTP requests still unanswered after " +
                                                     std::to_string(kHttpWaitBound.count()) + " s");
                     case HttpWait::ClockStepsSpent:
                         throw std::invalid_argument(
                             "aihost: HTTP requests still unanswered after " + std::to_string(kHttpWaitMostClockSteps) +
                             " clock steps of " + std::to_string(kHttpWaitClockStepMilliseconds) +
                             " ms while a thread slept on the clock");
                 }
             });
         }},
        {"--list-menus", nullptr, "report every menu item: its host name (for --menu), text, group",
         [](Parsing& p, const std::string&) { addAction(p, [](Application& app) { listMenuItems(app); }); }},
        {"--list-controls", "WINDOW",
         "report each control of the panel, pop-up or window titled WINDOW: #N, class, caption, place and size",
         [](Parsing& p, const std::string& v) { addAction(p, [v](Application& app) { listControls(app, v); }); }},
        {"--exercise", nullptr,
         "open a document, send every notifier subscribed to, choose every menu item, let 10 s pass",
         [](Parsing& p, const std::string&) {
             // Like --advance, this sets the clock flag at parse time, before the queued exercise
             // runs.
             p.line.clockStandsStill = true;
             addAction(p, [](Application& app) { exercise(app); });
         }},
        {"--snapshot-dir", "DIR", "where --snap writes its pictures (made when missing)",
         [](Parsing& p, const std::string& v) {
             // An empty folder is refused because checkCombination treats an empty snapshotDir as
             // "none given".
             if (v.empty()) throw std::invalid_argument("not a folder: (empty)");
             *p.snapshotDir = v;
         }},
        {"--snap", "NAME", "write DIR/NAME-<title>.png of every window the plug-ins show (panels, floating dialogs)",
         [](Parsing& p, const std::string& v) {
             // The name is checked at parse time, while the folder is read through the shared
             // string only when the action runs.
             const std::string name = snapName(v);
             p.snaps = true;
             // Every snap closure shares one string, so all of them see the last --snapshot-dir
             // given, including snaps queued before it.
             addAction(p, [name, dir = p.snapshotDir](Application&) { snapWindows(*dir, name); });
         }},
        {"--snap-screen", "NAME", "write DIR/NAME-screen.png: every shown window in z-order, pop-ups over their panels",
         [](Parsing& p, const std::string& v) {
             const std::string name = snapName(v);
             p.snaps = true;
             // This writes to the same shared folder as --snap and sets the same flag, so the same
             // rule requiring --snapshot-dir applies.
             addAction(p, [name, dir = p.snapshotDir](Application&) { snapScreen(*dir, name); });
         }},
        {"--dialog", "ANSWER",
         "answer the next modal loop: ok (Enter), cancel (Escape), click:CAPTION, type:TEXT, key:NAME, advance:MS "
         "(time passes inside the loop, which goes on)",
         [](Parsing& p, const std::string& v) { p.line.dialogAnswers.push_back(parseDialogAnswer(v)); }},
        {"--show-panel", "TITLE", "show the plug-in panel titled TITLE, as the user's toggling does",
         [](Parsing& p, const std::string& v) { addPanelAction(p, v, [](Application& app, AIPanelRef panel) { app.showPanel(panel); }); }},
        {"--hide-panel", "TITLE", "hide the panel titled TITLE",
         [](Parsing& p, const std::string& v) { addPanelAction(p, v, [](Application& app, AIPanelRef panel) { app.hidePanel(panel); }); }},
        {"--close-panel", "TITLE", "click the close box of the panel titled TITLE",
         [](Parsing& p, const std::string& v) { addPanelAction(p, v, [](Application& app, AIPanelRef panel) { app.closePanel(panel); }); }},
        {"--resize-panel", "TITLE=WxH", "drag the panel titled TITLE to W x H points (a resizable panel only)",
         [](Parsing& p, const std::string& v) {
             const auto [title, width, height] = panelSize(v);
             // Named captures: clang before 16 cannot capture structured bindings.
             addPanelAction(p, title, [width = width, height = height](Application& app, AIPanelRef panel) {
                 // The size is passed as whole points, checked and converted to AIReal at parse
                 // time.
                 app.resizePanel(panel, width, height);
             });
         }},
        {"--choose-flyout", "TITLE=N", "open the flyout menu of the panel titled TITLE and choose its item N (from 1)",
         [](Parsing& p, const std::string& v) {
             // The split happens at the last '=', so a title may contain '='. The item number
             // comes from count, which also accepts 0.
             const auto [title, number] = titleAndValue(v, "TITLE=N");
             const std::int32_t item = count(number, "an item number");
             addPanelAction(p, title, [item](Application& app, AIPanelRef panel) {
                 // The flyout is opened before its item is chosen, in the same order a user's
                 // clicks would follow.
                 app.openFlyout(panel);
                 app.chooseFlyoutItem(panel, item);
             });
         }},
        {"--click", "PANEL/CAPTION|WINDOW/#N@X,Y",
         "click the first visible control of that caption, or #N (the N-th made), in the panel titled PANEL; or "
         "click control #N of the panel or dialog titled WINDOW at X,Y points from its top-left",
         [](Parsing& p, const std::string& v) {
             // Text in the WINDOW/#N@X,Y form goes to addPress; any other text is parsed as
             // PANEL/CAPTION. Both branches use the held keys and clear them.
             if (looksLikeControlPoint(v)) return addPress(p, v, Press::Click);
             const PanelControl control = parsePanelControl(v);
             addAction(p, [control, keys = p.heldKeys](Application& app) { clickPanelControl(app, control, keys); });
             // The mask is cleared just as addPress clears it, so a --hold reaches only this
             // click.
             p.heldKeys = 0;
         }},
        {"--double-click", "WINDOW/#N@X,Y", "double-click control #N of the window titled WINDOW at X,Y points",
         [](Parsing& p, const std::string& v) { addPress(p, v, Press::DoubleClick); }},
        {"--right-click", "WINDOW/#N@X,Y", "press and release the right button there",
         [](Parsing& p, const std::string& v) { addPress(p, v, Press::RightClick); }},
        {"--hover", "WINDOW/#N@X,Y", "move the pointer there",
         [](Parsing& p, const std::string& v) {
             // A hover neither uses nor clears the held keys, so they stay for the next press.
             const ControlPoint at = parseControlPoint(v);
             addAction(p, [at](Application& app) { hoverAt(app, at); });
         }},
        {"--drag", "WINDOW/#N@X,Y->WINDOW/#N@X,Y",
         "press at the first point, move to the second in four steps and release there; a drag the moves start "
         "takes the rest of them",
         [](Parsing& p, const std::string& v) {
             const auto [from, to] = parseControlDrag(v);
             // The captures are named because the two points come from structured bindings, the
             // same case as --resize-panel above.
             addAction(p, [from = from, to = to](Application& app) { dragBetween(app, from, to); });
         }},
        {"--drop-text", "WINDOW/#N@X,Y=TEXT", "drop TEXT there as another application's drag of text would",
         [](Parsing& p, const std::string& v) {
             const TextDrop drop = parseTextDrop(v);
             addAction(p, [drop](Application& app) { dropTextAt(app, drop); });
         }},
        {"--key", "NAME", "press a key (the names of --dialog key:) in the window that has the focus",
         [](Parsing& p, const std::string& v) {
             // The key name is resolved at parse time, so an unknown name fails before the session
             // starts. The original text is also captured and passed along.
             const int key = namedKey(v);
             addAction(p, [key, v](Application& app) { pressKeyInFocus(app, key, v); });
         }},
        {"--type-focus", "TEXT", "type TEXT into the window that has the focus (an in-place editor)",
         [](Parsing& p, const std::string& v) {
             // The size is measured in bytes of the argument, not in characters, and is checked at
             // parse time.
             if (v.size() > kMaxPanelInput)
                 throw std::invalid_argument("longer than " + std::to_string(kMaxPanelInput) + " bytes");
             addAction(p, [v](Application& app) { typeIntoFocus(app, v); });
         }},
        {"--type", "PANEL/#N=TEXT", "click text field #N of the panel, select all, type TEXT, press Tab",
         [](Parsing& p, const std::string& v) {
             // --type and --choose share one PANEL/#N=TEXT parser and differ only in the action
             // they queue.
             const NumberedInput input = parseNumberedInput(v);
             addAction(p, [input](Application& app) { typeIntoPanelControl(app, input.control, input.value); });
         }},
        {"--choose", "PANEL/#N=ENTRY", "choose the entry of that text in popup menu #N of the panel",
         [](Parsing& p, const std::string& v) {
             const NumberedInput input = parseNumberedInput(v);
             addAction(p, [input](Application& app) { choosePanelEntry(app, input.control, input.value); });
         }},
        {"--click-nowhere", nullptr, "press and release the mouse where no window is: the active window loses the activation",
         [](Parsing& p, const std::string&) {
             addAction(p, [](Application& app) {
                 // The trace line is written before the click, so it appears ahead of whatever
                 // messages the click causes.
                 app.trace("click nowhere");
                 win32::testing::clickNowhere();
             });
         }},
        {"--select-tool", "NAME", "select the plug-in tool named NAME, as the user's click in the toolbar does",
         [](Parsing& p, const std::string& v) {
             addAction(p, [v](Application& app) {
                 // The tool is looked up by name when the action runs; a name that matches no tool
                 // gives an error naming it, with its quoting from utf::quote.
                 const AIToolHandle tool = Tools::of(app).named(v);
                 if (!tool) throw std::invalid_argument("aihost: no tool " + utf::quote(v));
                 app.selectTool(tool);
             });
         }},
        {"--deselect-tool", nullptr, "leave no tool selected",
         [](Parsing& p, const std::string&) { addAction(p, [](Application& app) { app.deselectTool(); }); }},
        {"--hold", "KEY",
         "hold alt, shift or ctrl down during the next --click, --double-click or --right-click (may be given more "
         "than once)",
         [](Parsing& p, const std::string& v) { p.heldKeys |= parseHeldKey(v); }},
        {"--set-brightness", "LEVEL", "change the brightness while the plug-ins run (the brightness notifier goes out)",
         [](Parsing& p, const std::string& v) {
             // The level is parsed now, and only the change itself waits until the action's turn.
             const UIBrightness level = brightness(v);
             addAction(p, [level](Application& app) { app.setBrightness(level); });
         }},
        {"--refuse", "SUITE[@VERSION]", "AcquireSuite refuses the suite (every version, or that one)",
         [](Parsing& p, const std::string& v) { p.line.refusals.push_back(parseRefusal(v)); }},
        {"--fail", "SUITE.Function[=CODE][@N|@N+]",
         "the N-th call (default 1), or every call from the N-th on, answers CODE (default 'Fail')",
         [](Parsing& p, const std::string& v) { p.line.failures.push_back(parseFailure(v)); }},
        {"--version", "M.N.R", "the host's version (major, minor, revision; default 28.0.0)",
         [](Parsing& p, const std::string& v) { setVersion(p.line.settings, v); }},
        {"--user", "NAME", "the registered user's name",
         [](Parsing& p, const std::string& v) { p.line.settings.userName = v; }},
        {"--organization", "NAME", "the registered user's organization",
         [](Parsing& p, const std::string& v) { p.line.settings.organization = v; }},
        {"--locale", "LOCALE", "the user interface's locale (default en_US)",
         [](Parsing& p, const std::string& v) { p.line.settings.locale = v; }},
        {"--ui-scale", "FACTOR", "the user interface's scale factor, stored in the host's preferences",
         [](Parsing& p, const std::string& v) { p.line.settings.uiScale = uiScale(v); }},
        {"--brightness", "LEVEL", "dark, medium-dark (default), medium-light or light",
         [](Parsing& p, const std::string& v) { p.line.settings.brightness = brightness(v); }},
        {"--dpi", "N", "the screen's dots per inch, from 48 to 480 (default 96)",
         [](Parsing& p, const std::string& v) { p.line.screenDpi = dotsPerInch(v, 48, 480); }},
        {"--picture-dpi", "N", "pixels per inch of the PNG pictures --print and --render draw, from 36 to 1200 (default 72)",
         [](Parsing& p, const std::string& v) { p.line.pictureDpi = dotsPerInch(v, 36, 1200); }},
        {"--webview", "MODE",
         "the browser runtime and its faults: present (default), absent, env-fails, env-empty, controller-fails, "
         "no-webview, loader-fails:HRESULT, navigate-fails:HRESULT, navigation-fails:TEXT, navigation-hangs, "
         "script-fails:TEXT, script-hangs, slow:MS or slow:KIND=MS (may be given more than once)",
         [](Parsing& p, const std::string& v) { addWebViewMode(p.line.webview, v); }},
        {"--update-server", "ANSWER|refuse|offline|slow:MS|status:CODE",
         "the maker's server: answers its version check with ANSWER over HTTPS, refuses connections, has a "
         "name that fails, answers late, or answers every request with the HTTP error CODE",
         [](Parsing& p, const std::string& v) { p.line.updateServer = parseUpdateServerMode(v); }},
        {"--font", "NAME", "a font of the host (may be given more than once; replaces the default fonts)",
         [](Parsing& p, const std::string& v) {
             // The first --font clears the fonts passed in with the settings, and later ones
             // append. --font A --font B leaves exactly {A, B}.
             if (!p.fontsGiven) p.line.settings.fonts.clear();
             p.fontsGiven = true;
             p.line.settings.fonts.push_back({v});
         }},
        {"--folder", "KIND=PATH", "the host's folder of a kind (may be given more than once)",
         [](Parsing& p, const std::string& v) { addFolder(p.line.settings, v); }},
        {"--drive", "LETTER=DIR",
         "the drive letter's paths name files in DIR for the session (may be given more than once)",
         [](Parsing& p, const std::string& v) { addDrive(p.line, v); }},
        {"--scripts", "DIR", "the host's scripts folder (the same as --folder 31=DIR)",
         [](Parsing& p, const std::string& v) {
             // This is the same as --folder 31=DIR, so whichever of the two comes later decides
             // the scripts folder.
             if (v.empty()) throw std::invalid_argument("not a folder: (empty)");
             p.line.settings.folders[kScriptsFolderKind] = v;
         }},
        {"--host-pref", "PREFIX/SUFFIX=VALUE",
         "a host preference set before start-up: true or false, an integer, or a real (with a point)",
         [](Parsing& p, const std::string& v) { p.line.settings.presetPreferences.push_back(hostPreference(v)); }},
        {"--no-browser", nullptr, "the host cannot open web addresses",
         [](Parsing& p, const std::string&) { p.line.settings.browserAvailable = false; }},
        {"--settings-folder", "DIR", "where the host keeps its preferences (default ~/.config/aihost)",
         [](Parsing& p, const std::string& v) { p.line.settings.settingsFolder = v; }},
        {"--calls", nullptr, "after the session, list the suites acquired and the functions called",
         [](Parsing& p, const std::string&) { p.line.calls = true; }, Scope::Tool},
        {"--validate", nullptr, "run the session with --exercise in fresh processes, clean and under every fault",
         [](Parsing& p, const std::string&) { p.validate = true; }, Scope::Tool},
        {"--seed", "S", "with --validate: the seed of the sampled runs (default 1)",
         [](Parsing& p, const std::string& v) {
             // Only the name is recorded, for the "needs --validate" error; the value is stored in
             // `validation`.
             p.validationOptions.push_back("--seed");
             // The bound of INT64_MAX keeps the number non-negative, so the conversion to unsigned
             // does not change it.
             p.validation.seed = static_cast<std::uint64_t>(whole(v, INT64_MAX, "a whole number"));
         },
         Scope::Tool},
        {"--budget", "RUNS", "with --validate: the most runs (default 300); fault runs beyond it are sampled",
         [](Parsing& p, const std::string& v) {
             p.validationOptions.push_back("--budget");
             // --budget and --jobs both require at least 1 run, through runCount.
             p.validation.budget = runCount(v);
         },
         Scope::Tool},
        {"--jobs", "N", "with --validate: the most fault runs at once (default: one per core this process may use)",
         [](Parsing& p, const std::string& v) {
             p.validationOptions.push_back("--jobs");
             p.validation.jobs = runCount(v);
         },
         Scope::Tool},
        {"--help", nullptr, "show this help", [](Parsing& p, const std::string&) { p.line.help = true; }, Scope::Tool},
    };
    return table;
}

// The match is exact, so neither "--dpi=96" nor an abbreviated name is found.
const Option* findOption(const std::string& name) {
    for (const Option& o : optionTable())
        if (name == o.name) return &o;
    return nullptr;
}

// What is wrong with the options taken together, or "".
std::string checkCombination(Parsing& p) {
    CommandLine& line = p.line;
    // With --help, every other check is skipped, including the plug-in requirement.
    if (line.help) return "";
    // The checks run in a fixed order, and only the first one that fails is reported.
    if (line.plugins.empty()) return "no plug-in given";
    if (p.snaps && p.snapshotDir->empty()) return "--snap needs --snapshot-dir";
    if (p.heldKeys != 0) return "--hold needs a --click, --double-click or --right-click after it";
    // The snapshot folder reaches the line only after the checks above pass.
    line.snapshotDir = *p.snapshotDir;
    if (!p.validate) {
        // Without --validate, for example, "--budget 5" alone gives "--budget needs --validate".
        if (!p.validationOptions.empty()) return p.validationOptions.front() + " needs --validate";
        return "";
    }
    // --validate forbids --trace and --calls, since no session runs in this process.
    if (line.trace) return "--validate runs no session here: not with --trace";
    if (line.calls) return "--validate runs no session here: not with --calls";
    // The validation settings reach the line only in the --validate case.
    line.validate = p.validation;
    return "";
}

// The first error of the arguments, or "".
std::string parseInto(Parsing& p, const std::vector<std::string>& arguments) {
    // Arguments are consumed left to right, and the first error returns at once with nothing after
    // it applied.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const Option* option = findOption(arg);
        if (!option) return "unknown option " + arg;
        std::string value;
        if (option->value) {
            if (i + 1 >= arguments.size()) return arg + " needs " + option->value;
            // The next argument is always taken as the value, even if it looks like an option:
            // "--open --trace" opens a file named "--trace".
            value = arguments[++i];
        }
        try {
            // Only std::invalid_argument is turned into a message, prefixed with the option's
            // name, as in "--dpi: not a whole number from 48 to 480: 40". Any other exception
            // propagates to the caller.
            option->apply(p, value);
        } catch (const std::invalid_argument& e) {
            return arg + ": " + e.what();
        }
        // Session arguments are recorded only after apply succeeds, and in their given order,
        // together with their value.
        if (option->scope == Scope::Session) {
            p.line.sessionArguments.push_back(arg);
            if (option->value) p.line.sessionArguments.push_back(value);
        }
    }
    // Combination checks run only when every argument has parsed without error.
    return checkCombination(p);
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments, Settings settings) {
    // The settings passed in serve as defaults, which the options then modify. An empty error
    // means that parsing succeeded.
    CommandLine line;
    line.settings = std::move(settings);
    Parsing parsing(line);
    // parsing refers to line, and it goes out of use before the line is returned.
    line.error = parseInto(parsing, arguments);
    return line;
}

void printUsage(std::ostream& out) {
    out << "usage: aihost [--trace] [--calls] [host settings ...] [faults ...] --plugin PATH [--plugin PATH ...]\n"
        << "              [--document | --open FILE | --activate NAME | --save | --save-as FILE | --save-copy FILE | --print FILE | --close\n"
        << "               | --render FILE | --menu NAME | --notify NAME | --advance MS | --exercise | --snap NAME\n"
        << "               | --show-panel TITLE | --hide-panel TITLE | --close-panel TITLE | --resize-panel TITLE=WxH\n"
        << "               | --choose-flyout TITLE=N | --click PANEL/CAPTION | --type PANEL/#N=TEXT\n"
        << "               | --choose PANEL/#N=ENTRY | --hold KEY | --set-brightness LEVEL\n"
        << "               | --click WINDOW/#N@X,Y | --double-click T | --right-click T | --hover T | --drag T->T\n"
        << "               | --drop-text T=TEXT | --key NAME | --type-focus TEXT | --click-nowhere\n"
        << "               | --select-tool NAME | --deselect-tool | --snap-screen NAME\n"
        << "               | --await-http | --list-menus | --list-controls WINDOW ...] [--dialog ANSWER ...]\n"
        << "       aihost --validate [--seed S] [--budget RUNS] [--jobs N] [host settings ...] [faults ...] --plugin PATH ...\n"
        << "the actions run in the order given, after the application has started\n";
    // One line is printed per table row, in table order, so the help follows the table.
    for (const Option& o : optionTable()) {
        std::string head = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // The head is padded to 24 columns; a longer head, such as "  --update-server
        // ANSWER|refuse|...", is not cut and gets just the single space after it.
        if (head.size() < 24) head.resize(24, ' ');
        out << head << " " << o.help << "\n";
    }
}

}  // namespace aihost

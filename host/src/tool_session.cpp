/*
 * Runs one command-line session of the host. It sets up screen DPI, the web view, mapped drives,
 * an update server and an optional standing clock, then builds the Application, injects suite
 * refusals and function failures, loads the plug-ins and plays the user actions inside runSession.
 * Afterwards it prints the session codes and each recorded log in a fixed order, then the ledger
 * report, and maps the outcome to an exit code. The setups are locals declared before app, so they
 * are undone only after app is destroyed.
 */
#include <aihost/tool_session.h>

#include <aihost/action_plays.h>
#include <aihost/alerts.h>
#include <aihost/document_actions.h>
#include <aihost/errors.h>
#include <aihost/listings.h>
#include <aihost/modal_answers.h>
#include <aihost/pointer_input.h>
#include <aihost/render.h>
#include <aihost/update_server.h>
#include <aihost/color_picker.h>
#include <aihost/urls.h>
#include <aihost/utf.h>
#include <aihost/validate.h>
#include <aihost/webview_mode.h>

#include <win32/testing.h>

#include <optional>
#include <stdexcept>
#include <win32/testing_gdi.h>
#include <win32/testing_registry.h>

namespace aihost {

namespace {

// Puts all four session codes on one line, in the order they occur.
std::string results(const SessionResult& r) {
    return "session: startup " + formatCode(r.startup) + ", application started " + formatCode(r.applicationStarted) +
           ", application shutdown " + formatCode(r.applicationShutdown) + ", shutdown " + formatCode(r.shutdown) +
           "\n";
}

// After an unclean ledger: the references the host kept by refusing their release, and
// what the plug-ins answer for.
std::string refusedReleases(const Application& app) {
    // Lists each refused kind as "kind xN", separated by commas.
    std::string kinds;
    for (const auto& [kind, count] : app.refusedReleases())
        kinds += (kinds.empty() ? "" : ", ") + kind + " x" + std::to_string(count);
    return "refused releases: " + kinds + " (the host's); outstanding for the plug-ins: " +
           std::to_string(app.pluginOutstanding()) + "\n";
}

// --drive: the drive letters mapped for the session's life.
class SessionDrives {
public:
    // Maps each letter when constructed and unmaps it by mapping it to an empty folder when
    // destroyed. Copying is deleted, so each drive is unmapped exactly once.
    explicit SessionDrives(const std::map<wchar_t, std::string>& drives) : drives_(drives) {
        for (const auto& [letter, folder] : drives_) win32::testing::mapDrive(letter, folder);
    }
    ~SessionDrives() {
        for (const auto& [letter, folder] : drives_) win32::testing::mapDrive(letter, "");
    }
    SessionDrives(const SessionDrives&) = delete;
    SessionDrives& operator=(const SessionDrives&) = delete;

private:
    std::map<wchar_t, std::string> drives_;
};

}  // namespace

int runToolSession(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (options.screenDpi) win32::testing::setScreenDpi(*options.screenDpi);
    const WebViewSetup webview(options.webview);
    const SessionDrives drives(options.drives);
    // Held in an optional so that a failing setup is reported as a usage error instead of leaving
    // the function as an exception.
    std::optional<UpdateServerSetup> updateServer;
    try {
        updateServer.emplace(options.updateServer);
    } catch (const std::runtime_error& e) {
        err << "aihost: no update server: " << e.what() << "\n";
        return kExitUsage;
    }
    // Done before app is built, so the application sees the standing clock from its start.
    if (options.clockStandsStill) win32::testing::useManualClock(win32::testing::nowUnixMicroseconds());
    Application app(options.settings, options.trace ? &out : nullptr);
    PictureResolution::of(app).dpi = options.pictureDpi;
    const ModalAnswerer answerer(app, options.dialogAnswers, options.snapshotDir);
    // Injections come before any plug-in loads, so they hold from the first call a plug-in makes.
    for (const SuiteRefusal& refusal : options.refusals) inject(app, refusal);
    for (const FunctionFailure& failure : options.failures) inject(app, failure);
    for (const std::string& path : options.plugins) {
        try {
            app.loadPlugin(path);
        } catch (const LoadError& e) {
            err << "aihost: cannot load " << e.what() << "\n";
            return kExitUsage;
        }
    }
    bool actionFailed = false;
    // The first action to throw invalid_argument stops the remaining actions. Its message goes to
    // err, and the reports below are still printed before the usage exit.
    const SessionResult r = app.runSession([&] {
        for (const UserAction& action : options.actions) {
            try {
                action(app);
            } catch (const std::invalid_argument& e) {
                err << e.what() << "\n";
                actionFailed = true;
                return;
            }
        }
    });
    out << results(r);
    // Read once right after the session, and used both for the report and for the exit code.
    const std::string webViewObjectsLeft = WebViewSetup::objectsLeft();
    for (const std::string& line : DocumentActionLog::of(app).lines) out << line << "\n";
    for (const ShownAlert& alert : ShownAlerts::of(app).alerts) out << describeAlert(alert) << "\n";
    for (const ActionPlay& play : ActionPlays::of(app).plays) out << "played action " << describePlay(play) << "\n";
    for (const std::string& url : OpenedUrls::of(app).urls) out << "opened url " << utf::quote(url) << "\n";
    for (const std::string& line : DroppedTexts::of(app).lines) out << line << "\n";
    for (const std::string& line : Listings::of(app).lines) out << line << "\n";
    for (const std::optional<std::string>& pick : PickerRuns::of(app).answers)
        out << (pick ? "picked color " + utf::quote(*pick) : std::string("picker cancelled")) << "\n";
    for (const std::string& line : updateServer->served()) out << line << "\n";
    out << app.ledger().report();
    if (!webViewObjectsLeft.empty()) out << "web view objects left: " << webViewObjectsLeft << "\n";
    // Printed only when the ledger is not clean and the host refused at least one release.
    if (!app.ledger().clean() && !app.refusedReleases().empty()) out << refusedReleases(app);
    if (options.calls) printUsageReport(out, usageOf(app));
    // Exit codes take precedence in this order: a failed action, plug-in exceptions, leftover web
    // view objects, a clean ledger, then references the plug-ins still hold versus releases the
    // host refused.
    if (actionFailed) return kExitUsage;
    if (app.pluginExceptions() > 0) {
        out << "plug-in exceptions: " << app.pluginExceptions() << "\n";
        return kExitPluginThrew;
    }
    if (!webViewObjectsLeft.empty()) return kExitUnreleased;
    if (app.ledger().clean()) return kExitClean;
    return app.pluginOutstanding() > 0 ? kExitUnreleased : kExitHostRefused;
}

}  // namespace aihost

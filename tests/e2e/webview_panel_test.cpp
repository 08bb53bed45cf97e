// The web view test module in aihost, under each fault the web view stand-in can inject
// (`--webview`): what the module reads of its web view (address, loading state, the outcome
// of its script call and whether the call's callback ran), and at the end of the session a
// clean ledger and no browser object alive. Its page comes from drive C:, mapped to the
// module's folder, so the address reads the same in every checkout.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temp_home.h"
#include "pui/widgets/golden_pixels.h"
#include "run_command.h"
#include "support/source_tree.h"

namespace {

const std::string kScript = " --menu 'Help Menu Web View Script' --advance 0";
const std::string kDetach = " --menu 'Help Menu Web View Detach'";
const std::string kShowAndRunScript = " --show-panel 'Web View' --advance 0" + kScript;

// What the module notes before the controller is there, and once its page is up.
const std::string kMade = "webview: panel made 1 placed 1 url \"C:\\pages\\webview.html\"";
const std::string kNoPage = "webview: url \"C:\\pages\\webview.html\" loading 0";
const std::string kPageUp = "webview: url \"file://C:\\pages\\webview.html\" loading 0";
const std::string kBlank = "webview: url \"\" loading 0";
const std::string kAnswered = "webview: script done failed 0 error \"\" result \"null\"";

// One session of the module; `options` go before the plug-in, `actions` after it.
class WebViewPanel : public ::testing::Test {
protected:
    CommandResult session(const std::string& options, const std::string& actions) {
        const std::string drive = (testsupport::sourceTree() / "tests/e2e/webview_module").string();
        return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --drive 'c=" + drive +
                          "' --folder '0=C:\\pages' " + options + " --plugin " + WEBVIEW_MODULE + actions + " 2>&1");
    }

    static std::vector<std::string> moduleLines(const std::string& output) {
        std::vector<std::string> lines;
        std::istringstream text(output);
        for (std::string line; std::getline(text, line);)
            if (line.rfind("webview: ", 0) == 0) lines.push_back(line);
        return lines;
    }

private:
    // The browser profile goes under the local application data folder.
    zel_test::TempHome home_;
};

struct FaultCase {
    const char* name;
    const char* webview;  // --webview options
    std::string actions;
    std::vector<std::string> lines;  // after kMade
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"NoFault", "", kShowAndRunScript, {kPageUp, kAnswered}},
        // No page ever: the address stays the one asked for and the script call is dropped.
        {"NoRuntime", "--webview absent", kShowAndRunScript, {kNoPage}},
        {"LoaderError", "--webview loader-fails:0x8007000E", kShowAndRunScript, {kNoPage}},
        {"EnvironmentFailsWithoutObject", "--webview env-fails", kShowAndRunScript, {kNoPage}},
        {"EnvironmentSucceedsWithoutObject", "--webview env-empty", kShowAndRunScript, {kNoPage}},
        {"ControllerFailsWithoutObject", "--webview controller-fails", kShowAndRunScript, {kNoPage}},
        {"ControllerWithoutWebView", "--webview no-webview", kShowAndRunScript, {kNoPage}},
        // The web view is there without the page: the script runs.
        {"NavigateRefused", "--webview navigate-fails:0x80004005", kShowAndRunScript, {kBlank, kAnswered}},
        {"NavigationFailsForTheAddress", "--webview navigation-fails:webview.html", kShowAndRunScript,
         {kBlank, kAnswered}},
        {"NavigationNeverCompletes", "--webview navigation-hangs", kShowAndRunScript,
         {"webview: url \"\" loading 1", kAnswered}},
        {"ScriptFails", "--webview 'script-fails:ReferenceError: showTitle is not defined'", kShowAndRunScript,
         {kPageUp, "webview: script done failed 1 error \"ReferenceError: showTitle is not defined\" result \"\""}},
        {"ScriptNeverCompletes", "--webview script-hangs", kShowAndRunScript, {kPageUp}},
        // The controller arrives 5 s late, after the web view left the panel: it is closed at
        // once and touches nothing of the host window that asked for it.
        {"ControllerArrivesAfterTheWebViewLeft", "--webview slow:controller=5000",
         " --advance 0" + kDetach + " --advance 10000", {"webview: detached 1 url \"\""}},
        // The script's answer arrives after the web view left: no callback runs.
        {"ScriptAnsweredAfterTheWebViewLeft", "--webview slow:script=5000",
         kShowAndRunScript + kDetach + " --advance 10000", {kPageUp, "webview: detached 1 url \"\""}},
        // Each kind late by its own time: the environment at 100 ms, the controller 200 ms
        // later, the page 300 ms after that, a script's answer 400 ms after it was asked.
        {"EachKindLateByItsOwnTime",
         "--webview slow:environment=100 --webview slow:controller=200 --webview slow:navigation=300 "
         "--webview slow:script=400",
         kScript + " --advance 350" + kScript + " --advance 300" + kScript + " --advance 1000",
         {kNoPage, kBlank, kPageUp, kAnswered, kAnswered}},
    };
    return cases;
}

class WebViewPanelFaults : public WebViewPanel, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WebViewPanelFaults, TheModuleReadsWhatTheFaultLeavesAndTheSessionEndsClean) {
    const FaultCase& row = GetParam();
    const CommandResult run = session(row.webview, row.actions);
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<std::string> expected = {kMade};
    expected.insert(expected.end(), row.lines.begin(), row.lines.end());
    EXPECT_EQ(moduleLines(run.output), expected) << run.output;
    EXPECT_NE(run.output.find("ledger: clean\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("web view objects left"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(EachFault, WebViewPanelFaults, ::testing::ValuesIn(faultCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// The panel as the user sees it: the address bar and the page's title under the panel's
// title bar (golden_pixels.h says how pictures are compared and renewed).
TEST_F(WebViewPanel, ASnapShowsTheAddressAndTheTitleOfThePage) {
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "webview_snap";
    std::filesystem::remove_all(dir);
    const CommandResult run = session("--brightness light", " --show-panel 'Web View' --advance 0 --snapshot-dir " +
                                                                dir.string() + " --snap shown");
    ASSERT_EQ(run.status, 0) << run.output;
    win32::testing::Pixels shown;
    ASSERT_TRUE(widgettest::readPng(dir / "shown-Web View.png", shown));
    widgettest::expectLooksLikeGolden(widgettest::goldenFile("web-view-panel", "light", 1.0), shown);
}

}  // namespace

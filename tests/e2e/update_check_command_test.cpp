// The update check's answers as a user sees them from aihost's command line: one session per
// kind of answer of the loopback maker's server, the check asked for from the About box and
// its answer awaited (--await-http).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_command.h"

namespace {

namespace fs = std::filesystem;

bool has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

const std::string kAboutBox = "alert \"\xC2\xA9 Kestrov. All rights reserved.\" -> click:Check for updates\n";
const std::string kServed = "served GET /check/currentversion.php?p=PQLX23 -> 200\n";

TEST(UpdateCheckCommand, EachAnswerIsShownAfterTheWait) {
    const struct {
        const char* server;  // --update-server mode
        const char* answer;  // the --dialog answer of what the check shows
        std::string shown;   // its line in the report, up to the answer
        bool served;
    } rows[] = {
        {"25.2", "click:Not Now", "alert \"Plaqet (version 25.1.1) update is available: 25.2\"", true},
        {"25.11", "ok", "alert \"Your Plaqet plugin is up to date.\"", true},
        {"-1", "ok", "alert \"This version of Plaqet is not currently supported.\"", true},
        {"0", "ok", "alert \"The plugin Plaqet is not currently listed.", true},
        {"'<html>'", "ok", "alert \"Software update check for Plaqet plugin failed.", true},
        {"refuse", "ok", "alert \"Unable to establish internet connection to check for Plaqet plugin update", false},
        {"offline", "ok", "alert \"Unable to establish internet connection to check for Plaqet plugin update", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.server);
        // A home, data and settings folder of its own for each session, so each is a first start.
        const fs::path home = freshTestFolder("update-check-command");
        const CommandResult run = runCommand(
            "HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() + " " + AIHOST_EXE +
            " --settings-folder " + (home / "host").string() +
            " --update-server " + row.server + " --plugin " + PLAQET_MODULE +
            " --advance 30000 --menu \"About About Kestrov Plugins Plaqet...\" --await-http"
            " --dialog ok --dialog \"click:Check for updates\" --dialog \"" +
            row.answer + "\" 2>&1");
        EXPECT_EQ(run.status, 0) << run.output;
        const std::size_t about = run.output.find(kAboutBox);
        ASSERT_NE(about, std::string::npos) << run.output;
        // The answer follows the About box, before the session's end, and takes its answer.
        const std::size_t shown = run.output.find(row.shown, about);
        ASSERT_NE(shown, std::string::npos) << run.output;
        EXPECT_TRUE(has(run.output.substr(shown, run.output.find('\n', shown) - shown), std::string("-> ") + row.answer))
            << run.output;
        EXPECT_EQ(has(run.output, kServed), row.served) << run.output;
        EXPECT_TRUE(has(run.output, "ledger: clean\n")) << run.output;
    }
}

}  // namespace

// What the aihost tool prints after a session besides the ledger: every alert and prompt a
// plug-in showed with the answer it took (its text cut to 120 bytes), every action event
// played, and the controls of a panel a user asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_command.h"

namespace {

namespace fs = std::filesystem;

CommandResult aihost(const std::string& options) {
    return runCommand(std::string(AIHOST_EXE) + " --settings-folder " + freshTestFolder("tool-reports").string() + " " +
                      options + " 2>&1");
}

bool has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

TEST(ToolReports, EveryAlertIsPrintedWithItsAnswer) {
    const struct {
        const char* options;
        const char* line;
    } rows[] = {
        {"--menu \"Help Menu Warn\" --dialog ok", "alert \"Disk full: the tags were not written.\" -> ok\n"},
        {"--menu \"Help Menu Confirm\" --dialog click:Cancel",
         "alert \"Overwrite \\\"spring.json\\\"?\" -> click:Cancel\n"},
        {"--menu \"Help Menu Confirm\"", "alert \"Overwrite \\\"spring.json\\\"?\" -> cancel (no answer)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.options);
        const CommandResult run = aihost(std::string("--plugin ") + DIALOG_MODULE + " " + row.options);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(has(run.output, row.line)) << run.output;
    }
    // At most 120 bytes of the message, never half a character.
    const CommandResult longer = aihost(std::string("--plugin ") + DIALOG_MODULE + " --menu \"Help Menu Warn At Length\"");
    EXPECT_TRUE(has(longer.output, "alert \"" + std::string(119, 'a') + "\" -> cancel (no answer)\n")) << longer.output;
    // A modal dialog of buttons alone says nothing: it is no alert.
    const CommandResult question = aihost(std::string("--plugin ") + DIALOG_MODULE + " --menu \"Help Menu Ask\" --dialog ok");
    EXPECT_EQ(question.status, 0) << question.output;
    EXPECT_FALSE(has(question.output, "alert ")) << question.output;
}

TEST(ToolReports, EveryPlayedActionIsPrintedWithItsParameters) {
    const CommandResult run = aihost(std::string("--plugin ") + ACTION_MODULE);
    EXPECT_EQ(run.status, 0) << run.output;  // every block given back
    EXPECT_TRUE(has(run.output, "played action \"adobe_commandManager\" itnm=\"_0x6000040abb30\" "
                                "lcnm=\"Plaqet_doc_save\"\nplayed action \"plain event\"\nledger: clean\n"))
        << run.output;
    // The trace shows each play with its mode.
    const CommandResult traced = aihost(std::string("--trace --plugin ") + ACTION_MODULE);
    EXPECT_TRUE(has(traced.output, "call AI Action Manager Suite.PlayActionEvent(\"adobe_commandManager\", mode 3, "
                                   "itnm=\"_0x6000040abb30\", lcnm=\"Plaqet_doc_save\") -> 0"))
        << traced.output;
    // A refused play is not printed.
    const CommandResult failed =
        aihost(std::string("--fail \"AI Action Manager Suite.PlayActionEvent@1+\" --plugin ") + ACTION_MODULE);
    EXPECT_EQ(failed.status, 0) << failed.output;
    EXPECT_FALSE(has(failed.output, "played action")) << failed.output;
}

// The tag plug-in in a home of its own (its presets, its first start's disclaimer answered).
CommandResult tagSession(const std::string& options) {
    const fs::path home = freshTestFolder("tool-reports-home");
    return runCommand("HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() + " " + AIHOST_EXE +
                      " --settings-folder " + (home / "host").string() + " --plugin " + PLAQET_MODULE +
                      " --dialog ok " + options + " 2>&1");
}

TEST(ToolReports, APromptIsPrintedWithItsPromptText) {
    // The tag panel's new preset button asks for a name; the update dialog's narrow field of
    // days makes no prompt of it.
    const CommandResult run =
        tagSession("--menu \"Tool Palettes Plaqet\" --click \"Plaqet/#6@10,7\" --dialog \"type:Client A\" --dialog ok");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has(run.output, "prompt \"Name for Plaqet preset:\" -> type:Client A\n"
                                "prompt \"Name for Plaqet preset:\" -> ok\n"))
        << run.output;
    const CommandResult update = tagSession(
        "--update-server 25.2 --advance 30000 --menu \"About About Kestrov Plugins Plaqet...\" --await-http "
        "--dialog \"click:Check for updates\" --dialog \"click:Not Now\"");
    EXPECT_TRUE(has(update.output, "alert \"Plaqet (version 25.1.1) update is available: 25.2\" -> click:Not Now\n"))
        << update.output;
    EXPECT_FALSE(has(update.output, "prompt ")) << update.output;
}

TEST(ToolReports, APanelsControlsAreListedInTheOrderMade) {
    const CommandResult run = tagSession("--menu \"Tool Palettes Plaqet\" --list-controls Plaqet");
    EXPECT_EQ(run.status, 0) << run.output;
    // Number (for --click PANEL/#N), class, caption, place and size in points, state.
    EXPECT_TRUE(has(run.output, "control \"Plaqet\"/#3 BUTTON \"Update\" at 120,6 size 50x21\n")) << run.output;
    EXPECT_TRUE(has(run.output, "control \"Plaqet\"/#7 BUTTON \"\" at 190,36 size 20x14 disabled\n")) << run.output;
    EXPECT_TRUE(has(run.output, "control \"Plaqet\"/#44 EDIT \"DO NOT PRINT,dieline\" at 26,508 size 250x20\n"))
        << run.output;
    // A window no one shows is named in the error.
    const CommandResult missing = tagSession("--list-controls Nowhere");
    EXPECT_NE(missing.status, 0) << missing.output;
    EXPECT_TRUE(has(missing.output, "Nowhere")) << missing.output;
}

}  // namespace

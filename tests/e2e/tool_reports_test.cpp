// What the aihost tool prints after a session besides the ledger: every alert a plug-in
// showed with the answer it took (its text cut to 120 bytes), and every action event played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_command.h"

namespace {

namespace fs = std::filesystem;

fs::path folderOf(const std::string& name) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const fs::path folder = fs::path(base ? base : "/tmp") / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

CommandResult aihost(const std::string& options) {
    return runCommand(std::string(AIHOST_EXE) + " --settings-folder " + folderOf("tool-reports").string() + " " +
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

}  // namespace

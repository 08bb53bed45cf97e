// The user's input into a plug-in's panel from the aihost command line, at captions,
// numbers and points of controls: the widgets module's controls run their own callbacks,
// which note the values they then hold, in the order of the command line; input that
// cannot be given ends the session's actions with the error and status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

// A session of the widgets module with its panel shown, then `actions`; the module's notes
// and the tool's errors on the one output.
CommandResult panelSession(const std::string& actions) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path settings = std::filesystem::path(base ? base : "/tmp") / "panel-input-settings";
    return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --settings-folder " + settings.string() +
                      " --plugin " + WIDGETS_MODULE + " --show-panel Widgets " + actions + " 2>&1");
}

TEST(PanelInput, EachControlRunsItsOwnCallbackInTheOrderGiven) {
    const CommandResult run = panelSession(
        "--click Widgets/Apply --hold alt --hold shift --click Widgets/#2 --click Widgets/Italic "
        "--click Widgets/Right --click 'Widgets/One widget of each kind' --choose Widgets/#9=Small "
        "--type 'Widgets/#11=Tag = 1' --type Widgets/#11=");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> notes = {
        "widgets: panel button \"Apply\" clicked keys 0\n",
        "widgets: panel button \"Apply\" clicked keys 3\n",  // shift 1 + alt 2, for that click only
        "widgets: panel bold 1 italic 1 keys 0\n",
        "widgets: panel alignment 001 keys 0\n",
        "widgets: panel label \"One widget of each kind\" clicked keys 0\n",
        "widgets: panel size 0 \"Small\"\n",
        "widgets: panel text \"Tag = 1\"\n",
        "widgets: panel text \"\"\n",
        "ledger: clean\n",
    };
    std::size_t at = 0;
    for (const std::string& note : notes) {
        const std::size_t found = run.output.find(note, at);
        ASSERT_NE(found, std::string::npos) << note << "after " << at << " of\n" << run.output;
        at = found + note.size();
    }
}

TEST(PanelInput, InputThatCannotBeGivenEndsTheActionsWithItsError) {
    const struct {
        std::string actions;
        std::string error;
    } cases[] = {
        {"--click Widgets/Nothing --click Widgets/Apply",
         "aihost: panel \"Widgets\" has no visible control \"Nothing\"\n"},
        {"--hide-panel Widgets --click Widgets/Apply", "aihost: panel \"Widgets\" is not shown\n"},
        {"--click Widgets/#16", "aihost: panel \"Widgets\" has no control #16 (it has 15)\n"},
        {"--type Widgets/#9=x", "aihost: control #9 of panel \"Widgets\" is not a text field\n"},
        {"--choose Widgets/#9=Medium", "aihost: control #9 of panel \"Widgets\" has no entry \"Medium\"\n"},
        {"--choose Widgets/#10=Mono", "aihost: control #10 of panel \"Widgets\" keeps no texts of its entries\n"},
        {"--hold alt", "aihost: --hold needs a --click, --double-click or --right-click after it\n"},
        {"--click Widgets/#2@1000,1", "aihost: the point lies outside control #2 of window \"Widgets\"\n"},
    };
    for (const auto& c : cases) {
        const CommandResult run = panelSession(c.actions);
        EXPECT_EQ(run.status, 2) << c.actions;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << c.actions << "\n" << run.output;
        EXPECT_EQ(run.output.find("clicked"), std::string::npos) << c.actions << "\n" << run.output;
    }
}

TEST(PanelInput, APointOfAControlTakesClicksAndDrops) {
    const CommandResult run =
        panelSession("--hold ctrl --click Widgets/#2@3,3 --drop-text 'Widgets/#2@3,3=a = b'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("widgets: panel button \"Apply\" clicked keys 4\n"), std::string::npos) << run.output;
    // The button takes no drops: another application's text is refused, and said so.
    EXPECT_NE(run.output.find("dropped \"a = b\" -> none\n"), std::string::npos) << run.output;
}

}  // namespace

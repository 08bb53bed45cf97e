#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

namespace {

// One session of the widgets-walk module with its debugger output on standard error; the
// panel actions run after the exercise, while the module's panel is there.
CommandResult walkSession(const std::string& actions) {
    return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --plugin " + WIDGETS_MODULE +
                      " --exercise " + actions + " 2>&1");
}

void expectLines(const CommandResult& run, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

}  // namespace

// The walk reads back what it set through the handles, the size it asked for arrives
// clamped when the host's loop runs, and the module leaves nothing behind.
TEST(WidgetsWalk, TheWalkReadsBackWhatItSetAndTheModuleLeavesNothingBehind) {
    const CommandResult run = walkSession("");
    ASSERT_EQ(run.status, 0) << run.output;
    expectLines(run, {
                         "widgets: panel made 1 flyout attached 1\n",
                         "widgets: brightness changed\n",
                         "widgets: panel shown 1\n",
                         "widgets: panel visible 1 size 200 x 120\n",
                         "widgets: panel size asked 200 x 120\n",
                         "widgets: flyout entries 5 checked grid 1 snap 1\n",
                         "widgets: flyout removed 1 \"extra\"\n",
                         "widgets: menu placed 1 pushed 1 chose 1 current 2 \"Large\" changes 1\n",
                         "widgets: check boxes placed 1 first 0 second 0 clicks 1\n",
                         "widgets: radios placed 1 in group 3 states 100 clicks 1\n",
                         "widgets: radio group after removal 2 contains centre 0\n",
                         "widgets: button placed 1 clicks 1\n",
                         "widgets: dialog shown 1 title \"Widget Walk\"\n",
                         "widgets: dialog destroyed visible 0\n",
                         // 500 x 20 asked: the maximum width, then the minimum height.
                         "widgets: panel resized 400 x 60\n",
                         "widgets: panel destroyed\n",
                         "ledger: clean\n",
                     });
}

// The user's actions on the panel reach the module's callbacks: a drag to a new size, the
// flyout opened and an item chosen (a separator chooses nothing), hiding, brightness.
TEST(WidgetsWalk, TheUsersPanelActionsReachTheModule) {
    const CommandResult run =
        walkSession("--resize-panel Widgets=150x90 --choose-flyout Widgets=3 --choose-flyout Widgets=1 "
                    "--hide-panel Widgets --set-brightness light");
    ASSERT_EQ(run.status, 0) << run.output;
    expectLines(run, {
                         "widgets: panel resized 150 x 90\n",
                         "widgets: flyout opening\nwidgets: flyout chose 2 \"snap\" checked 1\n",
                         "widgets: flyout chose 0 \"grid\" checked 1\n",
                         "widgets: panel hidden 0\n",
                         "ledger: clean\n",
                     });
    const std::size_t hidden = run.output.find("widgets: panel hidden 0\n");
    EXPECT_NE(run.output.find("widgets: brightness changed\n", hidden), std::string::npos) << run.output;
}

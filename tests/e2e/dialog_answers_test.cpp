// aihost --dialog: the plug-in's modal loops take the answers in order; a loop left
// without one is cancelled with a trace line; with --snapshot-dir each loop is pictured
// once. The dialog module notes which button ended each dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

// One session of the dialog module with its debugger output on standard error.
CommandResult session(const std::string& options) {
    return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --trace " + options + " --plugin " +
                      DIALOG_MODULE + " 2>&1");
}

bool has(const std::string& output, const std::string& line) { return output.find(line) != std::string::npos; }

}  // namespace

TEST(DialogAnswers, EachAnswerEndsTheQuestionWithItsButton) {
    struct Case {
        const char* answer;
        const char* noted;
    };
    const Case cases[] = {
        {"ok", "dialog: question 1\n"},        {"cancel", "dialog: question 2\n"},
        {"click:OK", "dialog: question 1\n"},  {"click:Cancel", "dialog: question 2\n"},
        {"key:enter", "dialog: question 1\n"}, {"key:escape", "dialog: question 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const CommandResult run = session(std::string("--menu \"Help Menu Ask\" --dialog ") + c.answer);
        EXPECT_EQ(run.status, 0) << run.output;  // the ledger is clean
        EXPECT_TRUE(has(run.output, c.noted)) << run.output;
        EXPECT_FALSE(has(run.output, "no answer")) << run.output;
    }
}

TEST(DialogAnswers, AnswersAreTakenInOrderAlsoByNestedLoops) {
    // "More" does not end the question; it opens the detail, which takes the next answer.
    const CommandResult run = session(
        "--menu \"Help Menu Ask Twice\" --dialog click:More --dialog ok --dialog cancel --menu \"Help Menu Ask\" "
        "--dialog ok");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::size_t detail = run.output.find("dialog: detail 1\n");
    const std::size_t question = run.output.find("dialog: question 2\n");
    const std::size_t second = run.output.find("dialog: question 1\n");
    ASSERT_NE(detail, std::string::npos) << run.output;
    ASSERT_NE(question, std::string::npos) << run.output;
    ASSERT_NE(second, std::string::npos) << run.output;
    EXPECT_LT(detail, question);
    EXPECT_LT(question, second);
}

TEST(DialogAnswers, ALoopWithoutAnAnswerIsCancelled) {
    const CommandResult run = session("--menu \"Help Menu Ask\" --menu \"Help Menu Ask\" --dialog ok");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has(run.output, "dialog: question 1\n")) << run.output;
    EXPECT_TRUE(has(run.output, "modal \"Question\" cancelled: no answer\n")) << run.output;
    EXPECT_TRUE(has(run.output, "dialog: question 2\n")) << run.output;
}

TEST(DialogAnswers, EachLoopIsPicturedOnceWhenItFirstGoesIdle) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "dialog-snapshots";
    std::filesystem::remove_all(dir);
    const CommandResult run = session("--snapshot-dir " + dir.string() +
                                      " --menu \"Help Menu Ask Twice\" --dialog click:More --dialog ok --dialog cancel"
                                      " --menu \"Help Menu Ask\" --dialog ok");
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // The question goes idle twice (before and after its detail) but is pictured once.
    EXPECT_EQ(names, (std::vector<std::string>{"modal-1-Question.png", "modal-2-Detail.png", "modal-3-Question.png"}));
}

TEST(DialogAnswers, AnAnswerThatIsNoneOfTheFormsIsAUsageError) {
    for (const char* answer : {"maybe", "key:f13", "click:"}) {
        const CommandResult run = session(std::string("--dialog ") + answer);
        EXPECT_EQ(run.status, 2) << answer << run.output;
        EXPECT_TRUE(has(run.output, "--dialog: not")) << run.output;
    }
}

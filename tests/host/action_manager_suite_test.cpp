// "AI Action Manager Suite" 5: parameter blocks counted in the ledger, strings by key,
// plays recorded with their mode and values (nothing is run), and the errors of unknown
// modes and dead blocks; the suites the tag plug-in only acquires ("AI User Suite" 21) or
// asks in a version the host does not offer ("AI Font Suite" 1).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <sdk/ai_action_manager.h>
#include <sdk/ai_font.h>
#include <sdk/ai_user.h>

#include <aihost/action_plays.h>
#include <aihost/errors.h>
#include <aihost/handles.h>

#include "test_support.h"

namespace {

using aihost::handles::label;

// The key as the suite takes it: a packed 32-bit number, which the trace and actionKeyText write
// back as "itnm".
constexpr ActionParamKeyID kItnm = 0x69746e6d;  // 'itnm'
constexpr ActionParamKeyID kLcnm = 0x6c636e6d;  // 'lcnm'

// Each test gets its own Application writing to its own trace. The trace is declared before app,
// so the stream is constructed before the application is handed its address.
class ActionManagerSuiteTest : public ::testing::Test {
protected:
    // Every block a test makes has to be deleted before the test ends; one left alive fails the
    // test, and the ledger's report is printed with it.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // EXPECT rather than ASSERT keeps the test running after a failed call, which then gets
    // nullptr back.
    AIActionParamValueRef newBlock() {
        AIActionParamValueRef block = nullptr;
        EXPECT_EQ(suite.NewActionParamValue(&block), kNoErr);
        return block;
    }
    // An empty string when nothing has been traced yet, so a comparison fails instead of reading
    // an empty vector.
    std::string lastLine() const {
        const std::vector<std::string> all = hosttest::lines(trace);
        return all.empty() ? "" : all.back();
    }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    const AIActionManagerSuite& suite =
        hosttest::suiteTable<AIActionManagerSuite>(kAIActionManagerSuite, kAIActionManagerSuiteVersion);
};

TEST_F(ActionManagerSuiteTest, APlayIsRecordedWithItsModeAndTheBlocksValuesAndRunsNothing) {
    const AIActionParamValueRef block = newBlock();
    EXPECT_EQ(app.ledger().count(aihost::ledger_kind::kActionParams), 1);
    // The trace line shows the block by its handle label, the key as its four characters, the
    // string quoted and the result code.
    EXPECT_EQ(suite.SetString(block, kItnm, "_0x6000040abb30"), kNoErr);
    EXPECT_EQ(lastLine(), "call AI Action Manager Suite.SetString(" + label(block) +
                              ", itnm, \"_0x6000040abb30\") -> 0");
    EXPECT_EQ(suite.SetString(block, kLcnm, "old"), kNoErr);
    EXPECT_EQ(suite.SetString(block, kLcnm, "Plaqet_doc_save"), kNoErr);  // replaces, keeps its place
    EXPECT_EQ(suite.PlayActionEvent("adobe_commandManager", kDialogPartialOn, block), kNoErr);
    // The trace prints kDialogPartialOn as mode 3. The values come in the order their keys were
    // first set, so lcnm stays after itnm although its value was replaced.
    EXPECT_EQ(lastLine(), "call AI Action Manager Suite.PlayActionEvent(\"adobe_commandManager\", mode 3, "
                          "itnm=\"_0x6000040abb30\", lcnm=\"Plaqet_doc_save\") -> 0");
    // Setting the block after the play changes nothing played.
    EXPECT_EQ(suite.SetString(block, kItnm, "later"), kNoErr);
    // A null block is accepted and plays with no values; describePlay then shows the event name
    // alone.
    EXPECT_EQ(suite.PlayActionEvent("plain", kDialogNone, nullptr), kNoErr);
    EXPECT_EQ(suite.DeleteActionParamValue(block), kNoErr);

    // Each play keeps the values the block had at that moment: plays[0] still shows the first itnm
    // string, not "later".
    const std::vector<aihost::ActionPlay>& plays = aihost::ActionPlays::of(app).plays;
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].mode, 3);
    EXPECT_EQ(aihost::describePlay(plays[0]),
              "\"adobe_commandManager\" itnm=\"_0x6000040abb30\" lcnm=\"Plaqet_doc_save\"");
    EXPECT_EQ(aihost::describePlay(plays[1]), "\"plain\"");
}

TEST_F(ActionManagerSuiteTest, UnknownModesDeadBlocksAndNullArgumentsAreBadParameters) {
    const AIActionParamValueRef block = newBlock();
    // Each of these modes is refused, and none of the refused calls is recorded, as the check at
    // the end shows.
    for (const ActionDialogStatus mode : {0, 4, -1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(suite.PlayActionEvent("e", mode, block), aihost::kBadParameterErr);
    }
    EXPECT_EQ(suite.PlayActionEvent(nullptr, kDialogOn, block), aihost::kBadParameterErr);
    EXPECT_EQ(suite.SetString(block, kItnm, nullptr), aihost::kBadParameterErr);
    EXPECT_EQ(suite.NewActionParamValue(nullptr), aihost::kBadParameterErr);
    EXPECT_EQ(suite.DeleteActionParamValue(block), kNoErr);
    // The block is dead: nothing takes it any more.
    EXPECT_EQ(suite.SetString(block, kItnm, "x"), aihost::kBadParameterErr);
    EXPECT_EQ(suite.PlayActionEvent("e", kDialogOn, block), aihost::kBadParameterErr);
    EXPECT_EQ(suite.DeleteActionParamValue(block), aihost::kBadParameterErr);
    // A pointer that NewActionParamValue never handed out, here the address of the trace stream,
    // is refused as a dead block is.
    EXPECT_EQ(suite.PlayActionEvent("e", kDialogOn, reinterpret_cast<AIActionParamValueRef>(&trace)),
              aihost::kBadParameterErr);
    EXPECT_TRUE(aihost::ActionPlays::of(app).plays.empty());
}

// An injected failure makes the suite function return the given error without doing its work.
TEST_F(ActionManagerSuiteTest, AnInjectedFailurePlaysNothingAndARefusedDeleteKeepsTheBlock) {
    const AIActionParamValueRef block = newBlock();
    app.failFunction(kAIActionManagerSuite, "PlayActionEvent", aihost::kInjectedFailureErr);
    EXPECT_EQ(suite.PlayActionEvent("e", kDialogOn, block), aihost::kInjectedFailureErr);
    EXPECT_TRUE(aihost::ActionPlays::of(app).plays.empty());
    app.failFunction(kAIActionManagerSuite, "DeleteActionParamValue", aihost::kInjectedFailureErr);
    EXPECT_EQ(suite.DeleteActionParamValue(block), aihost::kInjectedFailureErr);
    // The refused delete is counted under "action params" and leaves the block alive, so the next
    // delete succeeds and TearDown finds the ledger clean.
    EXPECT_EQ(app.refusedReleases().at("action params"), 1);
    EXPECT_EQ(suite.DeleteActionParamValue(block), kNoErr);
}

TEST(ActionKeys, KeysShowTheirFourCharactersOrTheirNumber) {
    EXPECT_EQ(aihost::actionKeyText(kItnm), "itnm");
    // Both keys come back as 0x and eight hex digits instead of characters.
    EXPECT_EQ(aihost::actionKeyText(0), "0x00000000");
    EXPECT_EQ(aihost::actionKeyText(0x41424301), "0x41424301");
}

// No fixture here: the test builds its own Application and checks the ledger itself.
TEST(AcquiredOnlySuites, TheUserSuiteIsOfferedAndTheFirstFontSuiteIsNot) {
    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    const void* table = nullptr;
    ASSERT_EQ(app.acquireSuite(kAIUserSuite, kAIUserSuiteVersion, &table), kNoErr);
    // Every entry is a placeholder.
    const auto entry = reinterpret_cast<SPErr (*const*)()>(table)[0];
    EXPECT_EQ(entry(), kSPUnimplementedError);
    // The release balances the acquire, so the ledger is clean at the end.
    EXPECT_EQ(app.releaseSuite(kAIUserSuite, kAIUserSuiteVersion), kNoErr);
    table = nullptr;
    // Version 1 is not offered: the acquire fails, leaves table null, and a release of it fails
    // the same way.
    EXPECT_EQ(app.acquireSuite(kAIFontSuite, 1, &table), kSPSuiteNotFoundError);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(app.releaseSuite(kAIFontSuite, 1), kSPSuiteNotFoundError);
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
}

}  // namespace

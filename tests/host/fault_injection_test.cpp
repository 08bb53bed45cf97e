// Fault injection as the aihost tool writes it (--refuse, --fail): which calls a written
// failure answers, what a malformed one is told, and what the host counts on the way (the
// calls, the suites acquired, the releases it refused).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <sdk/ai_document_list.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/fault_text.h>

#include "test_support.h"

using aihost::Application;
using ::testing::ElementsAre;

namespace {

// Both tests and sixCounts call Count through this table.
const AIDocumentListSuite& documentList() {
    return hosttest::suiteTable<AIDocumentListSuite>(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
}

// What the first six calls of "AI Document List Suite".Count answer.
std::vector<SPErr> sixCounts() {
    // Each call starts `count` at -1, and only the error codes answered are kept, in call order.
    std::vector<SPErr> answers;
    for (int i = 0; i < 6; ++i) {
        ASInt32 count = -1;
        answers.push_back(documentList().Count(&count));
    }
    return answers;
}

// This is the answer of a failure written without `=CODE`; the first row shows a bare "Count"
// answering it.
constexpr SPErr F = aihost::kInjectedFailureErr;
constexpr SPErr kParm = aihost::kBadParameterErr;

// Each row maps a failure text to the answers of six Count calls. Without `@`, a failure hits only
// the first call, the same as `@1`. `@N` hits only call N, and `@N+` hits call N and every later
// one. `@7` lies past the six calls, so nothing fails. A decimal code is answered as written and
// may span the whole 32-bit range, negatives included. A quoted four-character code becomes
// spErrCode of those characters even when it contains `@`, so the quotes are read before the call
// part.
TEST(FaultInjection, AWrittenFailureAnswersTheCallsItNames) {
    const struct {
        const char* text;
        std::vector<SPErr> answers;
    } rows[] = {
        {"AI Document List Suite.Count", {F, 0, 0, 0, 0, 0}},
        {"AI Document List Suite.Count@1", {F, 0, 0, 0, 0, 0}},
        {"AI Document List Suite.Count@3", {0, 0, F, 0, 0, 0}},
        {"AI Document List Suite.Count@1+", {F, F, F, F, F, F}},
        {"AI Document List Suite.Count@4+", {0, 0, 0, F, F, F}},
        {"AI Document List Suite.Count@7", {0, 0, 0, 0, 0, 0}},
        {"AI Document List Suite.Count=7", {7, 0, 0, 0, 0, 0}},
        {"AI Document List Suite.Count=-25@2", {0, -25, 0, 0, 0, 0}},
        {"AI Document List Suite.Count='PARM'@2+", {0, kParm, kParm, kParm, kParm, kParm}},
        {"AI Document List Suite.Count='a@b!'@5", {0, 0, 0, 0, spErrCode('a', '@', 'b', '!'), 0}},
        {"AI Document List Suite.Count=2147483647", {2147483647, 0, 0, 0, 0, 0}},
        {"AI Document List Suite.Count=-2147483648", {-2147483647 - 1, 0, 0, 0, 0, 0}},
    };
    // A fresh Application per row keeps one row's failure from reaching the next.
    for (const auto& row : rows) {
        Application app;
        aihost::inject(app, aihost::parseFailure(row.text));
        EXPECT_EQ(sixCounts(), row.answers) << row.text;
    }
}

// FailedCalls is {first, count}: {2, 2} fails calls 2 and 3, a count of -1 fails every call from
// `first` on, and a count of 0 fails none. The Count made before failFunction is not call 1.
TEST(FaultInjection, TheCallsAreCountedFromWhenTheFailureIsInjected) {
    const struct {
        Application::FailedCalls calls;
        std::vector<SPErr> answers;
    } rows[] = {
        {{1, 1}, {F, 0, 0, 0, 0, 0}},
        {{2, 2}, {0, F, F, 0, 0, 0}},
        {{3, -1}, {0, 0, F, F, F, F}},
        {{1, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        Application app;
        ASInt32 count = 0;
        documentList().Count(&count);  // before the failure: not counted for it
        app.failFunction(kAIDocumentListSuite, "Count", F, row.calls);
        EXPECT_EQ(sixCounts(), row.answers) << row.calls.first << " " << row.calls.count;
    }
    // Calls are numbered from 1, so a first call of 0 is refused outright.
    Application app;
    EXPECT_THROW(app.failFunction(kAIDocumentListSuite, "Count", F, Application::FailedCalls{0, 1}),
                 std::invalid_argument);
}

// Each row gives the exact message thrown. The shape SUITE.Function is checked first, then the
// call part, then the code, and only then whether the host has the suite and function.
// "@2147483648" overflows a 32-bit call number, and "=0" is refused because 0 means success. In
// "'PARM'2" the trailing text breaks the shape, not the code. The empty text still yields the
// prefix followed by ": ".
TEST(FaultInjection, AMalformedFailureIsToldWhatIsWrong) {
    const struct {
        const char* text;
        const char* error;
    } rows[] = {
        {"", "not SUITE.Function[=CODE][@N|@N+]: "},
        {"Count", "not SUITE.Function[=CODE][@N|@N+]: Count"},
        {".Count", "not SUITE.Function[=CODE][@N|@N+]: .Count"},
        {"AI Document List Suite.", "not SUITE.Function[=CODE][@N|@N+]: AI Document List Suite."},
        {"AI Document List Suite.Count@", "not a call (@N or @N+, N from 1): AI Document List Suite.Count@"},
        {"AI Document List Suite.Count@0", "not a call (@N or @N+, N from 1): AI Document List Suite.Count@0"},
        {"AI Document List Suite.Count@+", "not a call (@N or @N+, N from 1): AI Document List Suite.Count@+"},
        {"AI Document List Suite.Count@-1", "not a call (@N or @N+, N from 1): AI Document List Suite.Count@-1"},
        {"AI Document List Suite.Count@2++", "not a call (@N or @N+, N from 1): AI Document List Suite.Count@2++"},
        {"AI Document List Suite.Count@ 2", "not a call (@N or @N+, N from 1): AI Document List Suite.Count@ 2"},
        {"AI Document List Suite.Count@2147483648",
         "not a call (@N or @N+, N from 1): AI Document List Suite.Count@2147483648"},
        {"AI Document List Suite.Count=", "not a code (a decimal number or four characters in single quotes): "
                                          "AI Document List Suite.Count="},
        {"AI Document List Suite.Count=0", "a failure's code is not 0: AI Document List Suite.Count=0"},
        {"AI Document List Suite.Count=0x10", "not a code (a decimal number or four characters in single quotes): "
                                              "AI Document List Suite.Count=0x10"},
        {"AI Document List Suite.Count=2147483648", "not a code (a decimal number or four characters in single "
                                                    "quotes): AI Document List Suite.Count=2147483648"},
        {"AI Document List Suite.Count='PAR'", "not a code (a decimal number or four characters in single quotes): "
                                               "AI Document List Suite.Count='PAR'"},
        {"AI Document List Suite.Count='PARM'2", "not SUITE.Function[=CODE][@N|@N+]: "
                                                 "AI Document List Suite.Count='PARM'2"},
        {"AI Document List Suite.Count=\"PARM\"", "not a code (a decimal number or four characters in single "
                                                  "quotes): AI Document List Suite.Count=\"PARM\""},
        {"AI No Such Suite.Count", "the host offers no suite \"AI No Such Suite\""},
        {"AI Document List Suite.Counts", "the host has no function Counts in \"AI Document List Suite\""},
        {"AI Document List Suite.#1", "the host has no function #1 in \"AI Document List Suite\""},
    };
    // Accepting a row is a failure in itself. A refusal must be std::invalid_argument carrying the
    // whole message.
    for (const auto& row : rows) {
        try {
            aihost::parseFailure(row.text);
            ADD_FAILURE() << "accepted: " << row.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), row.error) << row.text;
        }
    }
}

// The shortest form drops `@1` and the default code. A decimal code that reads as four characters
// is written back quoted, as in the third row. `-1` stays decimal, and `@1+` stays because it
// fails every call, not just the first.
TEST(FaultInjection, AFailureIsWrittenBackInItsShortestForm) {
    const struct {
        const char* text;
        const char* shortest;
    } rows[] = {
        {"AI Document List Suite.Count@1", "AI Document List Suite.Count"},
        {"AI Document List Suite.Count='Fail'@1", "AI Document List Suite.Count"},
        {"AI Document List Suite.Count=1346458196@3+", "AI Document List Suite.Count='PART'@3+"},
        {"AI Document List Suite.Count=-1", "AI Document List Suite.Count=-1"},
        {"SP Basic Suite.ReleaseSuite@1+", "SP Basic Suite.ReleaseSuite@1+"},
    };
    for (const auto& row : rows) EXPECT_EQ(aihost::formatFailure(aihost::parseFailure(row.text)), row.shortest);
}

// A refusal without `@` covers every version of the suite until refuseAllVersions lifts it. With
// `@10`, only version 10 is refused. Its AcquireSuite answers kSPSuiteNotFoundError and grants
// nothing, so the ledger stays clean.
TEST(FaultInjection, AWrittenRefusalRefusesEveryVersionOrTheOneNamed) {
    {
        Application app;
        aihost::inject(app, aihost::parseRefusal(kAIUnicodeStringSuite));
        EXPECT_TRUE(app.refused(kAIUnicodeStringSuite, 10));
        EXPECT_TRUE(app.refused(kAIUnicodeStringSuite, 11));
        EXPECT_FALSE(app.refused(kSPPluginsSuite, 6));
        app.refuseAllVersions(kAIUnicodeStringSuite, false);
        EXPECT_FALSE(app.refused(kAIUnicodeStringSuite, 10));
    }
    Application app;
    const aihost::SuiteRefusal one = aihost::parseRefusal("AI Unicode String Suite@10");
    EXPECT_EQ(aihost::formatRefusal(one), "AI Unicode String Suite@10");
    aihost::inject(app, one);
    EXPECT_TRUE(app.refused(kAIUnicodeStringSuite, 10));
    EXPECT_FALSE(app.refused(kAIUnicodeStringSuite, 11));
    const void* table = nullptr;
    EXPECT_EQ(app.basicSuite()->AcquireSuite(kAIUnicodeStringSuite, 10, &table), kSPSuiteNotFoundError);
    EXPECT_TRUE(app.ledger().clean());
}

// Suite names must match exactly, including case. A version the host does not offer, or one that
// is not plain digits, is refused with its own message.
TEST(FaultInjection, AMalformedRefusalIsToldWhatIsWrong) {
    const struct {
        const char* text;
        const char* error;
    } rows[] = {
        {"", "the host offers no suite \"\""},
        {"AI Nothing Suite", "the host offers no suite \"AI Nothing Suite\""},
        {"ai unicode string suite", "the host offers no suite \"ai unicode string suite\""},
        {"AI Unicode String Suite@9", "the host offers no version 9 of \"AI Unicode String Suite\""},
        {"AI Unicode String Suite@", "not SUITE or SUITE@VERSION: AI Unicode String Suite@"},
        {"AI Unicode String Suite@+10", "not SUITE or SUITE@VERSION: AI Unicode String Suite@+10"},
        {"AI Unicode String Suite@ten", "not SUITE or SUITE@VERSION: AI Unicode String Suite@ten"},
    };
    for (const auto& row : rows) {
        try {
            aihost::parseRefusal(row.text);
            ADD_FAILURE() << "accepted: " << row.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), row.error) << row.text;
        }
    }
}

// calls() lists each function once, in the order of its first call, with every call counted.
// AcquireSuite x3 includes the acquisition refused for an unknown suite, and Count x6 includes the
// failed call.
TEST(FaultInjection, TheHostCountsCallsAndAcquisitionsInTheirFirstOrder) {
    Application app;
    SPBasicSuite* basic = app.basicSuite();
    const void* table = nullptr;
    ASSERT_EQ(basic->AcquireSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion, &table), 0);
    EXPECT_EQ(basic->AcquireSuite("AI No Such Suite", 1, &table), kSPSuiteNotFoundError);
    app.failFunction(kAIDocumentListSuite, "Count", F);
    sixCounts();
    ASSERT_EQ(basic->AcquireSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion, &table), 0);
    basic->ReleaseSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
    basic->ReleaseSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion);

    std::vector<std::string> calls;
    for (const aihost::FunctionCalls& f : app.calls())
        calls.push_back(f.suite + "." + f.function + " x" + std::to_string(f.count));
    EXPECT_THAT(calls, ElementsAre("SP Basic Suite.AcquireSuite x3", "AI Document List Suite.Count x6",
                                   "SP Basic Suite.ReleaseSuite x2"));
    // The refused acquisition is absent, and the suite acquired twice appears once.
    ASSERT_EQ(app.acquiredSuites().size(), 1u);  // granted ones only, each once
    EXPECT_EQ(app.acquiredSuites()[0].name, kAIDocumentListSuite);
    EXPECT_EQ(app.acquiredSuites()[0].version, kAIDocumentListSuiteVersion);
    // Two grants matched by two releases leave nothing outstanding.
    EXPECT_TRUE(app.ledger().clean());
}

// From the application's shutdown notification on, the calls are also counted apart: the
// validation plans failures of those.
TEST(FaultInjection, TheCallsMadeOnceTheHostQuitsAreCountedApart) {
    Application app;
    const void* table = nullptr;
    ASSERT_EQ(app.basicSuite()->AcquireSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion, &table), 0);
    sixCounts();
    EXPECT_TRUE(app.callsAtShutdown().empty());
    app.applicationShutdown();
    sixCounts();
    // The release made after shutdown counts as late. The acquisition came before, so it does not.
    app.shutdown();
    app.basicSuite()->ReleaseSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion);

    std::vector<std::string> late;
    for (const aihost::FunctionCalls& f : app.callsAtShutdown())
        late.push_back(f.suite + "." + f.function + " x" + std::to_string(f.count));
    EXPECT_THAT(late, ElementsAre("AI Document List Suite.Count x6", "SP Basic Suite.ReleaseSuite x1"));
    // Entry 1 is Count because AcquireSuite was called first; its 12 is the 6 calls before
    // shutdown plus the 6 after.
    EXPECT_EQ(app.calls()[1].count, 12);
}

TEST(FaultInjection, AReleaseTheHostRefusedIsTheHostsOwnReference) {
    Application app;
    const void* table = nullptr;
    ASSERT_EQ(app.basicSuite()->AcquireSuite(kAIUnicodeStringSuite, 10, &table), 0);
    const auto* strings = static_cast<const AIUnicodeStringSuite*>(table);
    AIUnicodeStringRef kept = nullptr;
    AIUnicodeStringRef leaked = nullptr;
    ASSERT_EQ(strings->Initialize(&kept, "kept", -1, kAIUTF8CharacterEncoding), 0);
    ASSERT_EQ(strings->Initialize(&leaked, "leaked", -1, kAIUTF8CharacterEncoding), 0);

    // Each bare failure hits only the first call, so the retries further on succeed.
    aihost::inject(app, aihost::parseFailure("AI Unicode String Suite.Destroy"));
    aihost::inject(app, aihost::parseFailure("SP Basic Suite.ReleaseSuite"));
    EXPECT_EQ(strings->Destroy(kept), F);
    EXPECT_EQ(app.basicSuite()->ReleaseSuite(kAIUnicodeStringSuite, 10), F);
    // Refused releases are counted by kind. The refused string no longer counts against the
    // plug-in, which answers only for `leaked`.
    EXPECT_EQ(app.refusedReleases().at("unicode string"), 1);
    EXPECT_EQ(app.refusedReleases().at("suite"), 1);
    EXPECT_EQ(app.ledger().total(), 3);
    EXPECT_EQ(app.pluginOutstanding(), 1);  // the string never destroyed

    EXPECT_EQ(strings->Destroy(leaked), 0);
    EXPECT_EQ(app.pluginOutstanding(), 0);
    // A release that succeeds after a refused one leaves the host nothing to answer for.
    EXPECT_EQ(strings->Destroy(kept), 0);
    EXPECT_EQ(app.basicSuite()->ReleaseSuite(kAIUnicodeStringSuite, 10), 0);
    EXPECT_TRUE(app.ledger().clean());
    EXPECT_EQ(app.pluginOutstanding(), 0);
}

// A plug-in whose lock the host keeps stays loaded, with all it holds: the host's doing.
TEST(FaultInjection, ARefusedUnlockMakesEverythingLeftTheHostsOwn) {
    Application app;
    const void* table = nullptr;
    ASSERT_EQ(app.basicSuite()->AcquireSuite(kSPAccessSuite, kSPAccessSuiteVersion, &table), 0);
    const auto* access = static_cast<const SPAccessSuite*>(table);
    SPAccessRef lock = nullptr;
    // The attached plug-in's main answers 0 to every message. After the suite and the lock are
    // acquired, the plug-in has 2 outstanding.
    const SPPluginRef plugin = app.attachPlugin([](const char*, const char*, void*) -> SPErr { return 0; }, "Locked");
    ASSERT_EQ(access->AcquirePlugin(plugin, &lock), 0);
    EXPECT_EQ(app.pluginOutstanding(), 2);

    aihost::inject(app, aihost::parseFailure("SP Access Suite.ReleasePlugin"));
    // After the refused unlock, the plug-in's count drops to 0 and the ledger holds 2. The retry
    // succeeds, since the failure hit only the first call.
    EXPECT_EQ(access->ReleasePlugin(lock), F);
    EXPECT_EQ(app.ledger().total(), 2);
    EXPECT_EQ(app.pluginOutstanding(), 0);
    EXPECT_EQ(access->ReleasePlugin(lock), 0);
    EXPECT_EQ(app.basicSuite()->ReleaseSuite(kSPAccessSuite, kSPAccessSuiteVersion), 0);
}

}  // namespace

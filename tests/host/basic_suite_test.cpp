// "SP Basic Suite": acquiring, refusing and releasing suites, the ledger's counts,
// refusal and function-failure injection, placeholders, memory blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include <sdk/ai_unicode_string.h>
#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/suite.h>

#include "test_support.h"

using aihost::Application;
using aihost::Ledger;
using ::testing::ElementsAre;

namespace {

// Non-null sentinel stored in an out pointer before a call that should fail; comparing it
// afterwards shows the call did not write there. It is never dereferenced.
const void* const kUntouched = reinterpret_cast<const void*>(0x1234);

class BasicSuiteTest : public ::testing::Test {
protected:
    std::ostringstream trace;
    Application app{aihost::Settings{}, &trace};
    SPBasicSuite* basic = app.basicSuite();
    // Ledger key for the plug-ins suite; the report test shows keys take the form quoted name,
    // then version.
    std::string pluginsKey = Ledger::suiteKey(kSPPluginsSuite, kSPPluginsSuiteVersion);
};

// The basic suite table the application hands out is the one registered under the basic suite's
// own name and version.
TEST_F(BasicSuiteTest, BasicSuiteTableHasTheHostsOrder) {
    ASSERT_NE(basic, nullptr);
    EXPECT_NE(basic->AcquireSuite, nullptr);
    EXPECT_NE(basic->ReleaseSuite, nullptr);
    EXPECT_EQ(aihost::findSuite(kSPBasicSuite, kSPBasicSuiteVersion)->table, basic);
}

// Each acquire returns the same table and adds one to the count, and added keeps the running total
// of acquisitions. The ledger is clean only once every acquire has a matching release.
TEST_F(BasicSuiteTest, AcquireGrantsAKnownSuiteAndCountsIt) {
    const void* suite = nullptr;
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite, aihost::findSuite(kSPPluginsSuite, 6)->table);
    EXPECT_EQ(app.ledger().count("suite", pluginsKey), 1);

    const void* again = nullptr;
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &again), 0);
    EXPECT_EQ(again, suite);  // the same table every time
    EXPECT_EQ(app.ledger().count("suite", pluginsKey), 2);
    EXPECT_EQ(app.ledger().added("suite", pluginsKey), 2);

    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);
    EXPECT_EQ(app.ledger().count("suite", pluginsKey), 1);
    EXPECT_FALSE(app.ledger().clean());
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);
    EXPECT_EQ(app.ledger().count("suite", pluginsKey), 0);
    EXPECT_TRUE(app.ledger().clean());
}

// A wrong name or a wrong version (5 instead of 6) is refused with kSPSuiteNotFoundError, leaves
// the pointer as it was and records nothing.
TEST_F(BasicSuiteTest, UnknownNameOrVersionIsRefusedAndPointerUntouched) {
    const void* suite = kUntouched;
    EXPECT_EQ(basic->AcquireSuite("AI No Such Suite", 1, &suite), kSPSuiteNotFoundError);
    EXPECT_EQ(suite, kUntouched);
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 5, &suite), kSPSuiteNotFoundError);
    EXPECT_EQ(suite, kUntouched);
    // Names are exact: case and trailing characters matter.
    EXPECT_EQ(basic->AcquireSuite("SP Plug-ins suite", 6, &suite), kSPSuiteNotFoundError);
    EXPECT_EQ(basic->AcquireSuite("SP Plug-ins Suite ", 6, &suite), kSPSuiteNotFoundError);
    EXPECT_EQ(suite, kUntouched);
    EXPECT_NE(kSPSuiteNotFoundError, 0);
    EXPECT_TRUE(app.ledger().clean());
}

TEST_F(BasicSuiteTest, NullArgumentsAreBadParameters) {
    const void* suite = kUntouched;
    EXPECT_EQ(basic->AcquireSuite(nullptr, 6, &suite), kSPBadParameterError);
    EXPECT_EQ(suite, kUntouched);
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, nullptr), kSPBadParameterError);
    EXPECT_EQ(basic->ReleaseSuite(nullptr, 6), kSPBadParameterError);
    EXPECT_TRUE(app.ledger().clean());
}

// Releasing a known suite that is not held answers bad parameter, while an unknown name answers
// not found, so the count never drops below zero.
TEST_F(BasicSuiteTest, ReleasingASuiteNotHeldIsAnError) {
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), kSPBadParameterError);
    EXPECT_EQ(basic->ReleaseSuite("AI No Such Suite", 1), kSPSuiteNotFoundError);
    const void* suite = nullptr;
    ASSERT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), kSPBadParameterError);
    EXPECT_EQ(app.ledger().count("suite", pluginsKey), 0);
}

// refuseSuite makes one name and version report not found until it is lifted by passing false.
// Every acquire and release is traced with its result, and refusals are marked.
TEST_F(BasicSuiteTest, RefusalInjection) {
    app.refuseSuite(kAIUnicodeStringSuite, 10);
    EXPECT_TRUE(app.refused(kAIUnicodeStringSuite, 10));
    const void* suite = kUntouched;
    EXPECT_EQ(basic->AcquireSuite(kAIUnicodeStringSuite, 10, &suite), kSPSuiteNotFoundError);
    EXPECT_EQ(suite, kUntouched);
    EXPECT_TRUE(app.ledger().clean());
    // Other suites are not affected.
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);

    app.refuseSuite(kAIUnicodeStringSuite, 10, false);
    suite = nullptr;
    EXPECT_EQ(basic->AcquireSuite(kAIUnicodeStringSuite, 10, &suite), 0);
    EXPECT_NE(suite, nullptr);
    EXPECT_EQ(basic->ReleaseSuite(kAIUnicodeStringSuite, 10), 0);
    EXPECT_THAT(hosttest::lines(trace),
                ElementsAre("acquire \"AI Unicode String Suite\" 10 -> 'S!Fd' refused",
                            "acquire \"SP Plug-ins Suite\" 6 -> 0", "release \"SP Plug-ins Suite\" 6 -> 0",
                            "acquire \"AI Unicode String Suite\" 10 -> 0",
                            "release \"AI Unicode String Suite\" 10 -> 0"));
}

// By default a fault hits only the next call, while a count of 2 fails the next two. A failed
// release leaves the ledger count unchanged, and each injected failure is marked in the trace.
TEST_F(BasicSuiteTest, FailFunctionOnTheBasicSuiteItself) {
    const SPErr code = spErrCode('T', 'E', 'S', 'T');
    app.failFunction(kSPBasicSuite, "AcquireSuite", code);
    const void* suite = kUntouched;
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), code);
    EXPECT_EQ(suite, kUntouched);
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);  // only the next call
    app.failFunction(kSPBasicSuite, "ReleaseSuite", code, 2);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), code);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), code);
    EXPECT_EQ(app.ledger().count("suite", pluginsKey), 1);  // failed releases change nothing
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);
    EXPECT_THAT(hosttest::lines(trace),
                ElementsAre("acquire \"SP Plug-ins Suite\" 6 -> 'TEST' injected",
                            "acquire \"SP Plug-ins Suite\" 6 -> 0",
                            "release \"SP Plug-ins Suite\" 6 -> 'TEST' injected",
                            "release \"SP Plug-ins Suite\" 6 -> 'TEST' injected",
                            "release \"SP Plug-ins Suite\" 6 -> 0"));
}

// Times -1 fails every call until clearFaults, and times 0 withdraws a fault that was set earlier.
TEST_F(BasicSuiteTest, FailFunctionForeverAndClear) {
    app.failFunction(kSPBasicSuite, "AcquireSuite", 7, -1);
    const void* suite = nullptr;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 7);
    app.clearFaults();
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);
    app.failFunction(kSPBasicSuite, "AcquireSuite", 7, -1);
    app.failFunction(kSPBasicSuite, "AcquireSuite", 7, 0);  // times 0 withdraws the fault
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    EXPECT_EQ(basic->ReleaseSuite(kSPPluginsSuite, 6), 0);
}

// failFunction checks both the suite name and the function name, so a misspelt entry throws rather
// than setting a fault that could never fire.
TEST_F(BasicSuiteTest, FailFunctionRejectsUnknownNames) {
    EXPECT_THROW(app.failFunction("AI No Such Suite", "Initialize", 1), std::invalid_argument);
    EXPECT_THROW(app.failFunction(kAIUnicodeStringSuite, "Initialise", 1), std::invalid_argument);
    EXPECT_NO_THROW(app.failFunction(kAIUnicodeStringSuite, "Initialize", 1));
}

// total and count("suite") count acquisitions, which is 3 here, while the report header counts
// distinct keys, which is 2. Each report line shows kind, key and "x" followed by the count.
TEST_F(BasicSuiteTest, LedgerReportListsWhatIsOutstanding) {
    EXPECT_EQ(app.ledger().report(), "ledger: clean\n");
    const void* suite = nullptr;
    ASSERT_EQ(basic->AcquireSuite(kAIUnicodeStringSuite, 10, &suite), 0);
    ASSERT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    ASSERT_EQ(basic->AcquireSuite(kAIUnicodeStringSuite, 10, &suite), 0);
    EXPECT_EQ(app.ledger().total(), 3);
    EXPECT_EQ(app.ledger().count("suite"), 3);
    EXPECT_EQ(app.ledger().report(),
              "ledger: 2 outstanding\n"
              "  suite \"AI Unicode String Suite\" 10 x2\n"
              "  suite \"SP Plug-ins Suite\" 6 x1\n");
    const auto entries = app.ledger().outstanding("suite");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "\"AI Unicode String Suite\" 10");
    EXPECT_EQ(entries[0].count, 2);
    basic->ReleaseSuite(kAIUnicodeStringSuite, 10);
    basic->ReleaseSuite(kAIUnicodeStringSuite, 10);
    basic->ReleaseSuite(kSPPluginsSuite, 6);
    EXPECT_TRUE(app.ledger().clean());
}

// The basic suite is in the suite table too, so acquiring it returns the same table.
TEST_F(BasicSuiteTest, TheBasicSuiteCanBeAcquiredLikeAnyOther) {
    const void* suite = nullptr;
    EXPECT_EQ(basic->AcquireSuite(kSPBasicSuite, kSPBasicSuiteVersion, &suite), 0);
    EXPECT_EQ(suite, basic);
    EXPECT_EQ(basic->ReleaseSuite(kSPBasicSuite, kSPBasicSuiteVersion), 0);
}

// IsEqual is case-sensitive, compares the whole string and answers false against null.
TEST_F(BasicSuiteTest, IsEqualComparesWholeStrings) {
    EXPECT_TRUE(basic->IsEqual("SP Interface", "SP Interface"));
    EXPECT_FALSE(basic->IsEqual("SP Interface", "SP Interfacex"));
    EXPECT_FALSE(basic->IsEqual("SP Interface", "sp interface"));
    EXPECT_FALSE(basic->IsEqual("a", nullptr));
}

// Reallocation keeps the first 16 bytes and the block count stays at 1. Freeing memory the host
// did not allocate answers bad parameter.
TEST_F(BasicSuiteTest, BlocksAreCountedUntilFreed) {
    void* block = nullptr;
    ASSERT_EQ(basic->AllocateBlock(16, &block), 0);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 16);
    EXPECT_EQ(app.ledger().count("block"), 1);
    void* bigger = nullptr;
    ASSERT_EQ(basic->ReallocateBlock(block, 64, &bigger), 0);
    EXPECT_EQ(static_cast<unsigned char*>(bigger)[15], 0xAB);
    EXPECT_EQ(app.ledger().count("block"), 1);
    EXPECT_EQ(basic->FreeBlock(bigger), 0);
    EXPECT_EQ(app.ledger().count("block"), 0);
    int local = 0;
    EXPECT_EQ(basic->FreeBlock(&local), kSPBadParameterError);  // not a host block
    EXPECT_EQ(basic->Undefined(), kSPUnimplementedError);
}

// Placeholder slots answer kSPUnimplementedError. Each such call is recorded with its 1-based
// entry number and traced.
TEST_F(BasicSuiteTest, PlaceholderEntriesAnswerUnimplemented) {
    const void* suite = nullptr;
    ASSERT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), 0);
    auto* plugins = static_cast<const SPPluginsSuite*>(suite);
    // The host does not implement the 1st entry: it is a placeholder.
    auto first = reinterpret_cast<SPErr (*)()>(plugins->reserved0[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first(), kSPUnimplementedError);
    ASSERT_EQ(app.unimplementedCalls().size(), 1u);
    EXPECT_EQ(app.unimplementedCalls()[0].suite, kSPPluginsSuite);
    EXPECT_EQ(app.unimplementedCalls()[0].entry, 1);
    EXPECT_EQ(hosttest::lines(trace).back(), "call SP Plug-ins Suite.#1() -> '!IMP' unimplemented");
    basic->ReleaseSuite(kSPPluginsSuite, 6);
}

// Every slot of every registered table must be non-null. Unimplemented entries are filled by
// placeholders, and a failure names the entry 1-based.
TEST_F(BasicSuiteTest, EveryTableEntryIsFilled) {
    for (const aihost::SuiteDef* def : aihost::allSuites()) {
        auto* slots = static_cast<void* const*>(def->table);
        for (std::size_t i = 0; i < def->entries; ++i) EXPECT_NE(slots[i], nullptr) << def->name << " entry " << i + 1;
    }
}

// The table outlives its application. Once no application exists, calls answer kNoApplicationErr
// and leave the out pointer alone.
TEST(BasicSuiteWithoutApplication, SuitesAnswerWithoutAHost) {
    SPBasicSuite* basic = nullptr;
    {
        Application app;
        basic = app.basicSuite();
    }
    ASSERT_EQ(Application::current(), nullptr);
    const void* suite = kUntouched;
    EXPECT_EQ(basic->AcquireSuite(kSPPluginsSuite, 6, &suite), aihost::kNoApplicationErr);
    EXPECT_EQ(suite, kUntouched);
}

// current() follows the newest live application, and destroying it makes the one before current
// again.
TEST(ApplicationCurrent, TheNewestApplicationIsCurrent) {
    EXPECT_EQ(Application::current(), nullptr);
    Application first;
    EXPECT_EQ(Application::current(), &first);
    {
        Application second;
        EXPECT_EQ(Application::current(), &second);
    }
    EXPECT_EQ(Application::current(), &first);
}

// Zero prints as "0" and kSPSuiteNotFoundError as a quoted four-character code, while 1010 and -1
// print as plain decimal.
TEST(ResultCodes, TraceFormat) {
    EXPECT_EQ(aihost::formatCode(0), "0");
    EXPECT_EQ(aihost::formatCode(kSPSuiteNotFoundError), "'S!Fd'");
    EXPECT_EQ(aihost::formatCode(1010), "1010");
    EXPECT_EQ(aihost::formatCode(-1), "-1");
}

}  // namespace

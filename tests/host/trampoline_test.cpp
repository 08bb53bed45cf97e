// The trampoline SuiteBuilder puts in front of every suite function: what it records of
// the arguments, how it answers an injected fault, and that no exception gets past it.
// A probe table built like the host's own suites stands in for one: it borrows the name
// of "AI File Path Suite" and two of its function names, so that Application::failFunction
// accepts faults for it.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include <sdk/ai_file_path.h>
#include <sdk/ai_types.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>

#include "test_support.h"

using aihost::Answer;
using aihost::Application;
using aihost::HostCall;

namespace {

struct ProbeTable {
    AIErr (*DeleteFilePath)(AIFilePathRef path);  // answers an error code
    AIBoolean (*IsEmpty)(AIFilePathRef path);     // answers a value; blocked: 1
    AIErr (*Arguments)(const char* text, AIUnicodeStringRef string, const AIRealRect* record, ASInt32* out,
                       ASInt32 number, ASBoolean flag, AIReal real, AIRealPoint point, AIRealRect rect);
};

// What the probe's implementations do, and how often they ran.
int runs = 0;
std::function<void(HostCall&)> behaviour;

AIErr deletePath(HostCall& call, AIFilePathRef) {
    ++runs;
    behaviour(call);
    return kNoErr;
}

Answer<AIBoolean, 1> isEmpty(HostCall& call, AIFilePathRef) {
    ++runs;
    behaviour(call);
    return 0;
}

AIErr arguments(HostCall&, const char*, AIUnicodeStringRef, const AIRealRect*, ASInt32*, ASInt32, ASBoolean, AIReal,
                AIRealPoint, AIRealRect) {
    return kNoErr;
}

const ProbeTable& probe() {
    static ProbeTable table{};
    static const aihost::SuiteDef def = aihost::SuiteBuilder(table, kAIFilePathSuite, 999)
                                            .fn<&ProbeTable::DeleteFilePath, &deletePath>("DeleteFilePath")
                                            .fn<&ProbeTable::IsEmpty, &isEmpty>("IsEmpty")
                                            .fn<&ProbeTable::Arguments, &arguments>("Arguments")
                                            .build();
    return table;
}

constexpr SPErr kInjected = spErrCode('B', 'o', 'o', 'm');

class TrampolineTest : public ::testing::Test {
protected:
    void SetUp() override {
        runs = 0;
        behaviour = [](HostCall&) {};
    }
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    std::string lastLine() const { return hosttest::lines(trace).back(); }

    std::ostringstream trace;
    Application app{{}, &trace};
};

struct Thrown {
    const char* name;
    std::function<void()> raise;
    const char* traced;  // the end of the trace line
};

TEST_F(TrampolineTest, AnImplementationThatThrowsAnswersThrwAndIsTraced) {
    const Thrown cases[] = {
        {"a standard exception", [] { throw std::runtime_error("no \"disk\""); }, R"(threw "no \"disk\"")"},
        {"out of memory", [] { throw std::bad_alloc(); }, R"(threw "std::bad_alloc")"},
        {"anything else", [] { throw 42; }, R"(threw "unknown exception")"},
    };
    for (const Thrown& c : cases) {
        SCOPED_TRACE(c.name);
        behaviour = [&](HostCall& call) {
            call.out("half-done");  // outputs recorded before the throw are not shown
            c.raise();
        };
        EXPECT_EQ(probe().DeleteFilePath(nullptr), aihost::kThrewErr);
        EXPECT_EQ(lastLine(), std::string("call AI File Path Suite.DeleteFilePath(null) -> 'Thrw' ") + c.traced);
    }
}

TEST_F(TrampolineTest, AFunctionAnsweringAValueThatThrowsAnswersItsBlockedValue) {
    behaviour = [](HostCall&) { throw std::logic_error("broken"); };
    EXPECT_EQ(probe().IsEmpty(nullptr), 1);
    EXPECT_EQ(lastLine(), R"(call AI File Path Suite.IsEmpty(null) -> 'Thrw' threw "broken")");
}

TEST_F(TrampolineTest, AnInjectedFaultAnswersWithoutRunningTheImplementation) {
    app.failFunction(kAIFilePathSuite, "DeleteFilePath", kInjected);
    EXPECT_EQ(probe().DeleteFilePath(nullptr), kInjected);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(lastLine(), "call AI File Path Suite.DeleteFilePath(null) -> 'Boom' injected");

    EXPECT_EQ(probe().DeleteFilePath(nullptr), kNoErr);  // the fault was for one call
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(lastLine(), "call AI File Path Suite.DeleteFilePath(null) -> 0");
}

TEST_F(TrampolineTest, AnInjectedFaultOnAFunctionAnsweringAValueAnswersItsBlockedValue) {
    app.failFunction(kAIFilePathSuite, "IsEmpty", kInjected);
    EXPECT_EQ(probe().IsEmpty(nullptr), 1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(lastLine(), "call AI File Path Suite.IsEmpty(null) -> 'Boom' injected");

    EXPECT_EQ(probe().IsEmpty(nullptr), 0);
    EXPECT_EQ(lastLine(), "call AI File Path Suite.IsEmpty(null) -> 0");
}

TEST(TrampolineWithoutApplication, AnswersNoApplicationWithoutRunningTheImplementation) {
    runs = 0;
    EXPECT_EQ(probe().DeleteFilePath(nullptr), aihost::kNoApplicationErr);
    EXPECT_EQ(probe().IsEmpty(nullptr), 1);
    EXPECT_EQ(runs, 0);
}

TEST_F(TrampolineTest, ArgumentsAreRecordedByTheirTypes) {
    auto& strings = aihost::UnicodeStrings::of(app);
    const AIUnicodeStringRef string = strings.createUtf8("s");
    const AIRealRect record{1, 2, 3, 4};
    ASInt32 out = 0;
    EXPECT_EQ(probe().Arguments("a \"b\"", string, &record, &out, -7, 1, 0.5, {1.25, -2}, {0, 10, 20, 5}), kNoErr);
    EXPECT_EQ(probe().Arguments(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, {0, 0}, {0, 0, 0, 0}), kNoErr);
    strings.destroy(string);
    const auto l = hosttest::lines(trace);
    ASSERT_EQ(l.size(), 2u);
    // A C string quoted; a handle by its label; a record passed in as ptr; an output not at
    // all; numbers, reals, a point and a rectangle by their values.
    EXPECT_EQ(l[0], "call AI File Path Suite.Arguments(\"a \\\"b\\\"\", " + aihost::handles::label(string) +
                        ", ptr, -7, 1, 0.5, 1.25, -2, 0, 10, 20, 5) -> 0");
    EXPECT_EQ(l[1], "call AI File Path Suite.Arguments(null, null, null, 0, 0, 0, 0, 0, 0, 0, 0, 0) -> 0");
}

}  // namespace

/*
 * Tests how the application object pushes and pops the host's application contexts, and how the
 * scope type opens one for its own lifetime. The fixture writes the host's call trace into a
 * stream so that pops that reached the host can be counted. It also reads the host's ledger of
 * outstanding "app context" entries to see which contexts are still open, oldest first. The tests
 * show that pops end the newest context first, and that a pop on an empty stack or after a refused
 * push never reaches the host. The last test calls the host's context suite directly, without the
 * application object.
 */
#include <aihost/errors.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <sdk/ai_context.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "aip/AppContextScope.h"
#include "aip/Illustrator.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::Illustrator;

namespace {

class AppContext : public RunningPlugin {
protected:
    // The trace must be attached before any test acts, so that every PopAppContext call is written
    // into it; the application object exists only while the plug-in runs.
    void SetUp() override {
        RunningPlugin::SetUp();
        host.setTrace(&trace);
        application = Illustrator::instance();
        ASSERT_NE(application, nullptr);
    }

    // The contexts the host has open, oldest first.
    std::vector<std::string> open() const {
        std::vector<std::string> keys;
        for (const auto& entry : host.ledger().outstanding("app context")) keys.push_back(entry.key);
        return keys;
    }

    // Counts the PopAppContext calls in the trace, searching again one character past each match;
    // it counts calls that reached the host, whether or not the host accepted them.
    int popCalls() const {
        const std::string text = trace.str();
        int count = 0;
        for (auto at = text.find("PopAppContext("); at != std::string::npos; at = text.find("PopAppContext(", at + 1))
            ++count;
        return count;
    }

    std::ostringstream trace;
    Illustrator* application = nullptr;
};

using Keys = std::vector<std::string>;

}  // namespace

TEST_F(AppContext, TheApplicationObjectAndItsSuiteAreGoneAfterShutdown) {
    application->pushAppContext();
    application->popAppContext();
    // Shutdown must release the context suite: the ledger holds exactly one acquisition of version
    // 10 before it and none after.
    EXPECT_EQ(host.ledger().count("suite", aihost::Ledger::suiteKey(kAIContextSuite, 10)), 1);
    host.shutdown();
    EXPECT_EQ(Illustrator::instance(), nullptr);
    EXPECT_EQ(host.ledger().count("suite", aihost::Ledger::suiteKey(kAIContextSuite, 10)), 0);
}

TEST_F(AppContext, PopsEndTheNewestContextFirstAndNothingOnAnEmptyStack) {
    application->popAppContext();
    EXPECT_EQ(popCalls(), 0);

    application->pushAppContext();
    application->pushAppContext();
    const Keys both = open();
    ASSERT_EQ(both.size(), 2u);
    application->popAppContext();
    EXPECT_EQ(open(), Keys{both[0]});
    application->popAppContext();
    EXPECT_TRUE(open().empty());
    application->popAppContext();
    EXPECT_EQ(popCalls(), 2);
}

// After a refused push the next pop takes the place of that push and does not call the host, so
// the outer context stays open until its own pop.
TEST_F(AppContext, APopAfterARefusedPushEndsNothingSoTheEnclosingPopEndsItsOwnContext) {
    application->pushAppContext();
    const Keys outer = open();
    ASSERT_EQ(outer.size(), 1u);
    host.failFunction(kAIContextSuite, "PushAppContext", aihost::kBadParameterErr);
    application->pushAppContext();
    EXPECT_EQ(open(), outer);

    application->popAppContext();  // ends the refused push
    EXPECT_EQ(open(), outer);
    EXPECT_EQ(popCalls(), 0);
    application->popAppContext();
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(popCalls(), 1);
}

namespace {

// Client code that the host fails inside a context of its own.
void failInsideAContext() {
    const zel::aip::AppContextScope context;
    throw std::runtime_error("host failure");
}

}  // namespace

TEST_F(AppContext, AScopeClosesItsContextOnEveryWayOutAndNoOther) {
    {
        const zel::aip::AppContextScope outer;
        const Keys outerOnly = open();
        ASSERT_EQ(outerOnly.size(), 1u);
        EXPECT_THROW(failInsideAContext(), std::runtime_error);
        EXPECT_EQ(open(), outerOnly);
    }
    EXPECT_TRUE(open().empty());
    // A scope built from nullptr opens no context at all.
    const zel::aip::AppContextScope none(nullptr);  // no application object: nothing opened
    EXPECT_TRUE(open().empty());
}

TEST_F(AppContext, TheHostAnswersOneLiveMainWindowAndRefusesAClosedContext) {
    const void* table = nullptr;
    ASSERT_EQ(host.acquireSuite(kAIContextSuite, kAIContextSuiteVersion, &table), kNoErr);
    const auto* suite = static_cast<const AIContextSuite*>(table);
    AIWindowRef first = nullptr, second = nullptr;
    ASSERT_EQ(suite->GetAppWindow(&first), kNoErr);
    ASSERT_EQ(suite->GetAppWindow(&second), kNoErr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(IsWindow(first));

    AIAppContextHandle context = nullptr;
    ASSERT_EQ(suite->PushAppContext(self, &context), kNoErr);
    EXPECT_EQ(suite->PopAppContext(context), kNoErr);
    // A second pop of the same handle is refused with kBadParameterErr, so the host tells open
    // handles from closed ones.
    EXPECT_EQ(suite->PopAppContext(context), aihost::kBadParameterErr);
    host.releaseSuite(kAIContextSuite, kAIContextSuiteVersion);
}

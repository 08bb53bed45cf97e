// "AI Notifier Suite" 4 and Application::fireNotifier: subscriptions, delivery to the
// active subscribers of a name in the order they subscribed with the record's fields at
// offsets 32, 40 and 48, bad handles and fault injection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sdk/ai_notifier.h>

#include <aihost/notifiers.h>

#include "support/fixtures/started_plugins.h"

using aihost::kBadParameterErr;
using aihost::handles::label;
using hosttest::testPlugin;
using ::testing::ElementsAre;

namespace {

// Error code handed to failFunction below; the trace shows it by its four characters, as 'Boom'.
constexpr SPErr kInjected = spErrCode('B', 'o', 'o', 'm');

// Each test starts with the plug-ins a and b already started. It drives the host through the
// fixture's app and reads back what happened through trace, traceLines and received.
class NotifierSuiteTest : public hosttest::StartedPlugins {
protected:
    // Subscribes plugin under name to notifications of type. The status check is EXPECT rather
    // than ASSERT, so a failing AddNotifier lets the test go on with a null handle.
    AINotifierHandle add(SPPluginRef plugin, const char* name, const char* type) {
        AINotifierHandle h = nullptr;
        EXPECT_EQ(suite.AddNotifier(plugin, name, type, &h), 0);
        return h;
    }
    // The notifier suite as the host publishes it, looked up by suite name and version when each
    // test's fixture is built.
    const AINotifierSuite& suite =
        hosttest::suiteTable<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
};

TEST_F(NotifierSuiteTest, ANewNotifierIsActiveAndKeepsItsNames) {
    AINotifierHandle h = add(a, "A Watch", "AI Document Changed Notifier");
    const char* name = nullptr;
    const char* type = nullptr;
    // Starts at 0, so reading 1 below shows that IsNotifierActive wrote the state of a new
    // notifier.
    AIBoolean active = 0;
    EXPECT_EQ(suite.GetNotifierName(h, &name), 0);
    EXPECT_STREQ(name, "A Watch");
    EXPECT_EQ(suite.GetNotifierType(h, &type), 0);
    EXPECT_STREQ(type, "AI Document Changed Notifier");
    EXPECT_EQ(suite.IsNotifierActive(h, &active), 0);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(suite.SetNotifierActive(h, 0), 0);
    EXPECT_EQ(suite.IsNotifierActive(h, &active), 0);
    EXPECT_EQ(active, 0);
    // The trace holds nothing before the AddNotifier call. Its line ends with the status 0 and the
    // label of the returned handle.
    EXPECT_EQ(traceLines().front(), "call AI Notifier Suite.AddNotifier(" + label(a) +
                                        ", \"A Watch\", \"AI Document Changed Notifier\") -> 0 " + label(h));
}

// Of four subscriptions, only b's and a's first Before Save ones qualify: "A Print" names another
// type, and "A Save 2" is made inactive. b subscribed first, so b is sent the message first.
TEST_F(NotifierSuiteTest, FireReachesActiveSubscribersInTheOrderTheySubscribed) {
    AINotifierHandle fromB = add(b, "B Save", "AI Command Notifier: Before Save");
    AINotifierHandle fromA = add(a, "A Save", "AI Command Notifier: Before Save");
    add(a, "A Print", "AI Command Notifier: Before Print");
    AINotifierHandle silenced = add(a, "A Save 2", "AI Command Notifier: Before Save");
    suite.SetNotifierActive(silenced, 0);
    // b's handler answers 7 and a's answers 0. fireNotifier returns 7 while a is still sent the
    // message, so a nonzero answer does not stop delivery to later subscribers.
    testPlugin().behaviour = [&](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        return static_cast<SPMessageData*>(message)->self == b ? 7 : 0;
    };
    int data = 0;
    // Drops the setup's lines so that the notify line is the trace's first.
    trace.str("");

    EXPECT_EQ(app.fireNotifier("AI Command Notifier: Before Save", &data), 7);

    const auto got = received(kCallerAINotify);
    ASSERT_EQ(got.size(), 2u);
    // Read back so that the message's name pointer can be compared by address with the host's
    // stored type.
    const char* typeOfB = nullptr;
    suite.GetNotifierType(fromB, &typeOfB);
    EXPECT_EQ(got[0].self, static_cast<void*>(b));
    EXPECT_EQ(got[0].notifier, static_cast<void*>(fromB));       // offset 32: the subscriber's own handle
    EXPECT_EQ(got[0].notifierNamePointer, typeOfB);              // offset 40: the host's text itself
    EXPECT_EQ(got[0].notifierName, "AI Command Notifier: Before Save");
    EXPECT_EQ(got[0].notifyData, &data);                         // offset 48
    EXPECT_EQ(got[1].self, static_cast<void*>(a));
    EXPECT_EQ(got[1].notifier, static_cast<void*>(fromA));
    EXPECT_EQ(traceLines().front(), "notify \"AI Command Notifier: Before Save\"");
    EXPECT_EQ(traceLines()[1], "send " + label(b) +
                                   " \"AI Notifier\" \"AI Notify\" \"AI Command Notifier: Before Save\" notifier " +
                                   label(fromB));
}

// While the first handler runs, it switches second off and subscribes late. That fire reaches
// first only: second is skipped once inactive, and late waits for the next fire, which reaches
// first and then late.
TEST_F(NotifierSuiteTest, ANotificationGoesToThoseSubscribedWhenItWasSentAndStillActive) {
    AINotifierHandle first = add(a, "first", "X");
    AINotifierHandle second = add(b, "second", "X");
    AINotifierHandle late = nullptr;
    testPlugin().behaviour = [&](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        // Testing late keeps both changes to the first delivery of the first fire, so the second
        // fire leaves the subscriptions as they are.
        if (!late && static_cast<AINotifierMessage*>(message)->notifier == first) {
            suite.SetNotifierActive(second, 0);
            late = add(a, "late", "X");
        }
        return 0;
    };
    app.fireNotifier("X");
    ASSERT_EQ(received(kCallerAINotify).size(), 1u);
    // Cleared so that the next count covers the second fire alone.
    testPlugin().received.clear();
    app.fireNotifier("X");
    const auto got = received(kCallerAINotify);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].notifier, static_cast<void*>(first));
    EXPECT_EQ(got[1].notifier, static_cast<void*>(late));
}

// After a shuts down, its subscription to X is no longer served, and b alone gets the message.
TEST_F(NotifierSuiteTest, APluginThatShutDownReceivesNothing) {
    add(a, "A", "X");
    add(b, "B", "X");
    app.shutdown(a);
    testPlugin().received.clear();
    app.fireNotifier("X");
    const auto got = received(kCallerAINotify);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].self, static_cast<void*>(b));
}

// Each call must answer kBadParameterErr. The bad inputs are a notifier handle passed as a
// plug-in, and null names, types or result pointers. For the getters and setter they are also a
// plug-in handle, a stack address and a null handle passed as a notifier.
TEST_F(NotifierSuiteTest, BadArgumentsAndHandlesAnswerBadParameter) {
    AINotifierHandle h = add(a, "A", "X");
    AINotifierHandle out = nullptr;
    const char* text = nullptr;
    AIBoolean active = 0;
    // Not a notifier: a plug-in handle, and an address.
    const auto otherKind = reinterpret_cast<AINotifierHandle>(a);
    const auto noHandle = reinterpret_cast<AINotifierHandle>(&out);
    EXPECT_EQ(suite.AddNotifier(reinterpret_cast<SPPluginRef>(h), "n", "X", &out), kBadParameterErr);
    EXPECT_EQ(suite.AddNotifier(a, nullptr, "X", &out), kBadParameterErr);
    EXPECT_EQ(suite.AddNotifier(a, "n", nullptr, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddNotifier(a, "n", "X", nullptr), kBadParameterErr);
    // None of the failed AddNotifier calls wrote a handle into out.
    EXPECT_EQ(out, nullptr);
    for (AINotifierHandle bad : {otherKind, noHandle, AINotifierHandle{}}) {
        EXPECT_EQ(suite.GetNotifierName(bad, &text), kBadParameterErr);
        EXPECT_EQ(suite.GetNotifierType(bad, &text), kBadParameterErr);
        EXPECT_EQ(suite.IsNotifierActive(bad, &active), kBadParameterErr);
        EXPECT_EQ(suite.SetNotifierActive(bad, 1), kBadParameterErr);
    }
    EXPECT_EQ(suite.GetNotifierName(h, nullptr), kBadParameterErr);
    EXPECT_EQ(suite.IsNotifierActive(h, nullptr), kBadParameterErr);
}

// Injecting kInjected into AddNotifier makes it return that code and log it as injected. It adds
// no subscription, so firing X reaches nobody.
TEST_F(NotifierSuiteTest, AnInjectedFaultAddsNothing) {
    app.failFunction(kAINotifierSuite, "AddNotifier", kInjected);
    AINotifierHandle out = nullptr;
    EXPECT_EQ(suite.AddNotifier(a, "A", "X", &out), kInjected);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(traceLines().back(),
              "call AI Notifier Suite.AddNotifier(" + label(a) + ", \"A\", \"X\") -> 'Boom' injected");
    app.fireNotifier("X");
    EXPECT_TRUE(received(kCallerAINotify).empty());
    EXPECT_TRUE(aihost::Notifiers::of(app).subscribers("X").empty());
}

}  // namespace

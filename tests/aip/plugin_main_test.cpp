/*
 * Drives the exported PluginMain entry point, both directly and through a simulated host
 * application, and checks which caller and selector pairs create, start, advance and tear down the
 * single plug-in object. Before each test, the fixture attaches PluginMain to the host under a
 * name. TearDown shuts the host down only while a plug-in instance still exists. The record helper
 * fills the common message header with the host's plug-in reference and basic suite, and send
 * wraps that header in a zeroed, larger buffer. Tests read the order of phases from test_client's
 * event log and the balance of suite holds from the host ledger.
 */
#include <aihost/application.h>
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <sdk/sp_plugins.h>

#include <sstream>

#include "aip/SuitePointers.h"
#include "core/Plugin.h"
#include "aip/test_client.h"
#include "support/fixtures/fresh_process.h"

// The C-linkage entry point under test. Every test here expects it to answer 0, including on null
// arguments, unknown pairs and thrown exceptions.
extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace {

using Events = std::vector<std::string>;

class PluginMainTest : public zel_test::FreshEntryPoint {
protected:
    void SetUp() override {
        // self is the host's reference for this plug-in, which record and notify pass back. The
        // name given here is the one the plug-in later reads.
        self = host.attachPlugin(&PluginMain, "Test Plugin");
        // Clears captured debug output so that a test reading it sees only its own messages.
        win32::testing::clearDebugOutput();
    }
    void TearDown() override {
        // The whole-session test has already torn the instance down, and tests that never start up
        // create none, so shutdown would have nothing to do.
        if (zel::core::Plugin::instance() != nullptr) host.shutdown();
    }

    // A bare record from this host, for calls the host's own helpers don't make.
    SPMessageData record() {
        SPMessageData data{};
        data.self = self;
        data.basic = host.basicSuite();
        return data;
    }

    // A zeroed record large enough for any message kind, with the common header filled.
    SPErr send(const char* caller, const char* selector) {
        struct {
            SPMessageData header;
            unsigned char body[224];
        } data{record(), {}};
        return PluginMain(caller, selector, &data);
    }

    aihost::Application host;
    SPPluginRef self = nullptr;
};

}  // namespace

TEST_F(PluginMainTest, NullArgumentsAnswerZeroAndTouchNothing) {
    SPBasicSuite* before = sSPBasic;
    SPMessageData data = record();
    // Each null argument is turned away before anything else happens. sSPBasic stays as it was, no
    // plug-in object appears, and the client hears no events.
    EXPECT_EQ(PluginMain(nullptr, "Startup", &data), 0);
    EXPECT_EQ(PluginMain("SP Interface", nullptr, &data), 0);
    EXPECT_EQ(sSPBasic, before);
    EXPECT_EQ(PluginMain("SP Interface", "Startup", nullptr), 0);
    EXPECT_EQ(zel::core::Plugin::instance(), nullptr);
    EXPECT_TRUE(test_client::events().empty());
}

TEST_F(PluginMainTest, MessagesBeforeTheFirstStartupAreDroppedButRefreshTheBasicSuite) {
    // A notifier arriving before any Startup is answered with 0 but reaches no plug-in.
    EXPECT_EQ(host.applicationStarted(), 0);
    EXPECT_EQ(send("AI Menu", "AI Go"), 0);
    EXPECT_EQ(send("SP Access", "Reload"), 0);
    // Even dropped messages store the host's basic suite in sSPBasic.
    EXPECT_EQ(sSPBasic, host.basicSuite());
    EXPECT_EQ(zel::core::Plugin::instance(), nullptr);
    EXPECT_TRUE(test_client::events().empty());
}

TEST_F(PluginMainTest, TheFirstStartupCreatesThePluginNamedByTheHostThenRunsTheStartupPhase) {
    EXPECT_EQ(host.startup(), 0);
    zel::core::Plugin* plugin = zel::core::Plugin::instance();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "Test Plugin");
    EXPECT_EQ(plugin->pluginRef(), self);
    EXPECT_TRUE(plugin->isStartedUp());
    // Creation runs the client's setup hook once, then the startup phase.
    EXPECT_EQ(test_client::events(), (Events{"setup", "startup"}));
    // The name was read through "SP Plug-ins Suite", held only for the call; the plug-in
    // then holds it for itself.
    EXPECT_EQ(host.ledger().added("suite", aihost::Ledger::suiteKey(kSPPluginsSuite, 6)), 2);
    EXPECT_EQ(host.ledger().count("suite", aihost::Ledger::suiteKey(kSPPluginsSuite, 6)), 1);

    EXPECT_EQ(host.startup(), 0);  // a later start-up reuses the object
    EXPECT_EQ(zel::core::Plugin::instance(), plugin);
    // setup is not repeated; only the startup phase runs again.
    EXPECT_EQ(test_client::events(), (Events{"setup", "startup", "startup"}));
}

TEST_F(PluginMainTest, AWholeSessionRunsThePhasesAroundTheClientAndLeavesNothingHeld) {
    // runSession sends the whole lifecycle. The six events show the hooks wrapping the phases,
    // with setup first and teardown last.
    host.runSession();
    EXPECT_EQ(test_client::events(),
              (Events{"setup", "startup", "postStartup", "preShutdown", "shutdown", "teardown"}));
    EXPECT_EQ(zel::core::Plugin::instance(), nullptr);
    // clean means every suite acquired during the session was released; report lists whatever is
    // still held.
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    // After shutdown the plug-in object is gone: later calls are dropped.
    EXPECT_EQ(host.startup(), 0);
    EXPECT_EQ(zel::core::Plugin::instance(), nullptr);
}

TEST_F(PluginMainTest, ADecliningSetupHookIsReportedAndStartupGoesOn) {
    test_client::script().setupResult = false;
    EXPECT_EQ(host.startup(), 0);
    // A false setup result is not fatal. The error number is written to the debug output in
    // exactly this text, and startup still runs.
    EXPECT_EQ(win32::testing::debugOutput(), "General plugin error: 1398097477\n");
    EXPECT_EQ(test_client::events(), (Events{"setup", "startup"}));
}

TEST_F(PluginMainTest, AThrowingHandlerStillAnswersZeroAndTheNextCallIsHandled) {
    test_client::script().throwOnStartup = true;
    EXPECT_EQ(host.startup(), 0);
    // The exception stops inside PluginMain, so the host counts none escaping and the plug-in
    // stays usable for the next message.
    EXPECT_EQ(host.pluginExceptions(), 0);
    test_client::script().throwOnStartup = false;
    EXPECT_EQ(host.applicationStarted(), 0);
    // The throwing startup still logged its event, and applicationStarted then ran postStartup
    // normally.
    EXPECT_EQ(test_client::events(), (Events{"setup", "startup", "postStartup"}));
}

TEST_F(PluginMainTest, CallersAndSelectorsOutsideTheLifecycleDoNotRunPhases) {
    ASSERT_EQ(host.startup(), 0);
    test_client::events().clear();
    // These are near misses of the lifecycle pairs. A wrong selector, a plural caller and a
    // lower-case caller show that matching is exact and case sensitive.
    const std::pair<const char*, const char*> calls[] = {
        {"SP Access", "Reload"}, {"SP Access", "Unload"}, {"SP Interface", "About"},
        {"SP Interfaces", "Startup"}, {"sp interface", "Shutdown"}, {"AI Menu", "AI Go"},
    };
    // The caller is streamed on failure to show which pair misbehaved.
    for (const auto& [caller, selector] : calls) EXPECT_EQ(send(caller, selector), 0) << caller;
    EXPECT_TRUE(test_client::events().empty());
    // None of these calls shuts the plug-in down.
    EXPECT_NE(zel::core::Plugin::instance(), nullptr);
}

TEST_F(PluginMainTest, OnlyTheTwoApplicationNotifiersRunPhases) {
    ASSERT_EQ(host.startup(), 0);
    // A notifier other than the two application notifiers is answered without a phase.
    EXPECT_EQ(host.notify(self, "AI Document Changed Notifier"), 0);
    AINotifierMessage unnamed{};  // no notifier name at all
    // Only the header is filled, so the notifier reference stays null.
    unnamed.d = record();
    EXPECT_EQ(PluginMain("AI Notifier", "AI Notify", &unnamed), 0);
    EXPECT_EQ(test_client::events(), (Events{"setup", "startup"}));
    EXPECT_EQ(host.notify(self, "AI Application Started Notifier"), 0);
    EXPECT_EQ(host.notify(self, "AI Application Shutdown Notifier"), 0);
    // Application Started runs postStartup, and Application Shutdown runs preShutdown.
    EXPECT_EQ(test_client::events(), (Events{"setup", "startup", "postStartup", "preShutdown"}));
}

TEST_F(PluginMainTest, APluginsSuiteHeldBeforeStartupIsUsedAndLeftHeld) {
    // The global suite pointers are set by hand, as if the plug-in had acquired them before the
    // host's startup call.
    sSPBasic = host.basicSuite();
    const void* suite = nullptr;
    ASSERT_EQ(host.acquireSuite(kSPPluginsSuite, 6, &suite), 0);
    sSPPlugins = static_cast<SPPluginsSuite*>(const_cast<void*>(suite));
    EXPECT_EQ(host.startup(), 0);
    EXPECT_EQ(zel::core::Plugin::instance()->name(), "Test Plugin");
    // Startup neither replaces nor releases the pointer it found, so the ledger shows only the
    // test's single hold.
    EXPECT_EQ(sSPPlugins, suite);
    EXPECT_EQ(host.ledger().count("suite", aihost::Ledger::suiteKey(kSPPluginsSuite, 6)), 1);
    // The test releases its own hold and clears the global, so TearDown and later tests see no
    // stale pointer.
    host.releaseSuite(kSPPluginsSuite, 6);
    sSPPlugins = nullptr;
}

TEST_F(PluginMainTest, ARefusedPluginsSuiteGivesAnEmptyNameNotACrash) {
    // The host refuses to hand out the plug-ins suite, so the name cannot be read.
    host.refuseSuite(kSPPluginsSuite, 6);
    EXPECT_EQ(host.startup(), 0);
    ASSERT_NE(zel::core::Plugin::instance(), nullptr);
    // Startup still creates the object, but with an empty name.
    EXPECT_EQ(zel::core::Plugin::instance()->name(), "");
}

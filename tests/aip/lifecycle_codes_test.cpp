// Result codes of the lifecycle phases and the counted plug-in lock.
#include <aihost/errors.h>
#include <sdk/ai_notifier.h>
#include <sdk/sp_plugins.h>

#include "aip/action_callback.h"
#include "aip/BasePlugin.h"
#include "support/fixtures/direct_plugin.h"

namespace {

using zel::aip::BasePlugin;

// Every refusal injected here uses this host code, and the tests check what the phase turns it
// into (1000, 1010 or 4000), never the host code itself.
constexpr SPErr kRefused = aihost::kBadParameterErr;

class LifecycleCodes : public DirectPlugin {
protected:
    // The plug-in object with a start-up callback that counts its runs.
    zel::core::Plugin& makeCounting() {
        zel::core::Plugin& made = make();
        made.setStartupCallback(Action([this] { ++clientStartups; }));
        return made;
    }

    // Raised by the start-up callback; each startup test expects exactly 1, so a failing step must
    // neither skip nor repeat the client's callback.
    int clientStartups = 0;
};

// One parameterized case: the suite and function the host refuses (a null suite means no fault)
// and the code startup() must return.
struct StartupFault {
    const char* suite;
    const char* function;
    std::uint32_t code;
};

class StartupFaults : public LifecycleCodes, public ::testing::WithParamInterface<StartupFault> {};

TEST_P(StartupFaults, ARefusalGivesItsCodeAndTheClientStartupStillRuns) {
    if (GetParam().suite != nullptr) host.failFunction(GetParam().suite, GetParam().function, kRefused, -1);
    zel::core::Plugin& plugin = makeCounting();
    EXPECT_EQ(plugin.startup(), GetParam().code);
    EXPECT_EQ(clientStartups, 1);
    EXPECT_TRUE(plugin.isStartedUp());
    EXPECT_FALSE(plugin.isStartingUp());
    // The fault is cleared before shutdown, so shutdown's 0 and the clean ledger show that a
    // failed startup still left nothing held.
    host.clearFaults();
    EXPECT_EQ(plugin.shutdown(), 0u);
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}

// Codes by row: 0 with no fault and with a refused AddNotifier, 1000 when AcquirePlugin or either
// string call fails, 1010 when SetPluginName fails.
INSTANTIATE_TEST_SUITE_P(Codes, StartupFaults,
                         ::testing::Values(StartupFault{nullptr, nullptr, 0},
                                           StartupFault{"SP Access Suite", "AcquirePlugin", 1000},
                                           StartupFault{"SP Plug-ins Suite", "SetPluginName", 1010},
                                           // Refused notifiers are neither filed nor leaked.
                                           StartupFault{"AI Notifier Suite", "AddNotifier", 0},
                                           // The host's strings fail: the steps that need them
                                           // fail the phase, the others still run.
                                           StartupFault{"AI Unicode String Suite", "Initialize", 1000},
                                           StartupFault{"AI Unicode String Suite", "GetAs", 1000}));

TEST_F(LifecycleCodes, ARefusedNotifierSuiteLeavesNothingBehind) {
    host.refuseSuite(kAINotifierSuite, kAINotifierSuiteVersion);
    zel::core::Plugin& plugin = makeCounting();
    EXPECT_EQ(plugin.startup(), 0u);
    EXPECT_EQ(clientStartups, 1);
    EXPECT_EQ(plugin.shutdown(), 0u);
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}

TEST_F(LifecycleCodes, ARefusedLockSuiteGives1000WithoutCallingThroughIt) {
    host.refuseSuite(kSPAccessSuite, kSPAccessSuiteVersion);
    zel::core::Plugin& plugin = makeCounting();
    EXPECT_EQ(plugin.startup(), 1000u);
    EXPECT_EQ(clientStartups, 1);
    // With the access suite refused there is no "Plugin locked" line: startup reports 1000 without
    // ever calling AcquirePlugin.
    EXPECT_FALSE(contains(take(log), "Plugin locked"));
    EXPECT_EQ(plugin.shutdown(), 0u);
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}

TEST_F(LifecycleCodes, ARefusedNameSuiteGives1010) {
    host.refuseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
    EXPECT_EQ(makeCounting().startup(), 1010u);
    EXPECT_EQ(clientStartups, 1);
}

TEST_F(LifecycleCodes, AnEmptyNameSkipsTheNameStep) {
    zel::core::Plugin& plugin = make("");
    EXPECT_EQ(plugin.startup(), 0u);
    // With an empty name no SetPluginName call reaches the host, yet the notifier is still added
    // under the plug-in's own handle.
    EXPECT_FALSE(contains(trace.str(), "SetPluginName"));
    EXPECT_TRUE(contains(trace.str(), "AddNotifier(" + aihost::handles::label(self) + ", \"ZELAppStartedNotifier\","));
}

TEST_F(LifecycleCodes, ARefusedUnlockGives4000AndKeepsEverySuite) {
    zel::core::Plugin& plugin = make();
    ASSERT_EQ(plugin.startup(), 0u);
    const std::int64_t heldSuites = host.ledger().count("suite");
    host.failFunction(kSPAccessSuite, "ReleasePlugin", kRefused, -1);
    // A refused ReleasePlugin gives 4000, yet the plug-in still counts as shut down, every suite
    // it held is kept, and one access hold remains.
    EXPECT_EQ(plugin.shutdown(), 4000u);
    EXPECT_TRUE(plugin.isShutDown());
    EXPECT_TRUE(contains(take(log), "Unlocking plugin failed\n"));
    EXPECT_EQ(host.ledger().count("suite"), heldSuites);
    EXPECT_EQ(host.ledger().count("access"), 1);
}

// lock() and unlock() keep a count on top of the host: startup takes one access hold, the extra
// lock adds none, and only the unlock that brings the count to nothing releases it.
TEST_F(LifecycleCodes, OnlyTheFirstLockAndTheLastUnlockAskTheHost) {
    make().startup();
    BasePlugin& layer = *BasePlugin::instance();
    EXPECT_TRUE(layer.lock());
    EXPECT_TRUE(layer.unlock());
    const auto held = host.ledger().outstanding("access");
    ASSERT_EQ(held.size(), 1u);
    // One addition for the key proves that the second lock did not call AcquirePlugin again.
    EXPECT_EQ(host.ledger().added("access", held[0].key), 1);
    EXPECT_EQ(held[0].count, 1);
    EXPECT_TRUE(layer.unlock());
    EXPECT_EQ(host.ledger().count("access"), 0);
    // Nothing is held any more: a further unlock releases nothing and leaves the count alone.
    EXPECT_TRUE(layer.unlock());
    EXPECT_TRUE(layer.lock());
    EXPECT_EQ(host.ledger().count("access"), 1);
}

// The fault here covers one call: the refused lock returns false and leaves the count at zero, so
// the next lock asks the host again and succeeds.
TEST_F(LifecycleCodes, ARefusedLockLeavesNothingCountedSoTheNextLockAsksAgain) {
    make();
    BasePlugin& layer = *BasePlugin::instance();
    host.failFunction(kSPAccessSuite, "AcquirePlugin", kRefused, 1);
    EXPECT_FALSE(layer.lock());
    EXPECT_TRUE(layer.lock());
    EXPECT_EQ(host.ledger().count("access"), 1);
    EXPECT_TRUE(layer.unlock());
    EXPECT_EQ(host.ledger().count("access"), 0);
}

TEST_F(LifecycleCodes, ARefusedReleaseKeepsTheLockForALaterUnlock) {
    make();
    BasePlugin& layer = *BasePlugin::instance();
    ASSERT_TRUE(layer.lock());
    host.failFunction(kSPAccessSuite, "ReleasePlugin", kRefused, -1);
    // A refused release returns false and keeps the hold counted, so one further unlock after the
    // fault is cleared releases it.
    EXPECT_FALSE(layer.unlock());
    host.clearFaults();
    EXPECT_TRUE(layer.unlock());
    EXPECT_EQ(host.ledger().count("access"), 0);
}

}  // namespace

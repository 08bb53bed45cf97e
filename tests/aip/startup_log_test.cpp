// The lines every lifecycle phase writes to the "StartupLog" stream, through the entry
// point as the host drives it; "client <event>" marks where the client's callback ran.
#include <aihost/application.h>
#include <aihost/errors.h>
#include <gtest/gtest.h>

#include <sdk/sp_plugins.h>

#include <sstream>
#include <string>

#include "core/Plugin.h"
#include "aip/test_client.h"
#include "support/fixtures/fresh_process.h"

// The host calls into the framework only through this C entry point.
extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace {

class StartupLog : public zel_test::FreshEntryPoint {
protected:
    void SetUp() override {
        // The test client writes its "client <event>" lines into the same log, so their place
        // among the framework's lines is checked too.
        test_client::script().startupLog = &log;
        // Only attached here; each test drives the phases itself.
        host.attachPlugin(&PluginMain, "Zoroza Tools");
    }
    void TearDown() override {
        // Shuts down only if a test left the plug-in running; the first test shuts it down itself.
        if (zel::core::Plugin::instance() != nullptr) host.shutdown();
    }

    // Returns the log and empties it, so each check sees only the lines of one phase.
    std::string take() {
        std::string text = log.str();
        log.str({});
        return text;
    }

    std::ostringstream log;
    aihost::Application host;
};

// Each layer passes startup on to the next before doing its own work. The prefix ends at the lock
// attempt so the failure tests can append their own lines after it.
const char* const kStartupLayers =
    "Beginning zel_core plugin startup\n"
    "Passing startup event to intermediate plugin\n"
    "Beginning intermediate plugin startup\n"
    "Passing startup event to UI plugin\n"
    "Beginning UI plugin startup\n"
    "Passing startup event to base plugin\n"
    "Beginning base plugin startup\n"
    "Locking plugin (to prevent unloading)\n";

// Once the lower layers return, the framework does its own startup and then runs the client's. The
// failure tests show this part runs even when a lower layer fails.
const char* const kStartupFramework =
    "Subscribing to document open/close notifiers\n"
    "Subscribing to font list changed notifier\n"
    "Building cached platform font list\n"
    "Starting intermediate plugin font list change handler\n"
    "Ending intermediate plugin font list change handler\n"
    "Registering generic plugin custom art group\n"
    "Passing startup event to client of zel_core plugin\n"
    "client startup\n"
    "Ending zel_core plugin startup\n";

// Runs the whole lifecycle and checks each phase's lines in full, in order.
TEST_F(StartupLog, EveryPhaseWritesItsLinesFromTheOutermostLayerIn) {
    host.startup();
    EXPECT_EQ(take(), std::string(kStartupLayers) +
                          "Plugin locked\n"
                          "Setting plugin name\n"
                          "Subscribing to post-startup and pre-shutdown notifiers\n"
                          "Subscribing to required messages\n"
                          "Subscribing to tool messages\n"
                          "Subscribing to document and layer changed notifiers\n"
                          "Ending base plugin startup\n"
                          "Subscribing to UI brightness change notifier\n"
                          "Ending intermediate plugin startup\n" +
                          kStartupFramework);

    // Post-startup passes down all layers first and runs the client last.
    host.applicationStarted();
    EXPECT_EQ(take(),
              "Beginning zel_core plugin post-startup\n"
              "Passing post-startup event to intermediate plugin\n"
              "Beginning intermediate plugin post-startup\n"
              "Passing post-startup event to UI plugin\n"
              "Beginning UI plugin post-startup\n"
              "Passing post-startup event to base plugin\n"
              "Beginning base plugin post-startup\n"
              "Ending base plugin post-startup\n"
              "Ending UI plugin post-startup\n"
              "Ending intermediate plugin post-startup\n"
              "Passing post-startup event to client of zel_core plugin\n"
              "client postStartup\n"
              "Ending zel_core plugin post-startup\n");

    // Pre-shutdown runs the client first, then goes down the layers, each ending after the one
    // below.
    host.applicationShutdown();
    EXPECT_EQ(take(),
              "Beginning zel_core plugin pre-shutdown\n"
              "Passing pre-shutdown event to client of zel_core plugin\n"
              "client preShutdown\n"
              "Passing pre-shutdown event to intermediate plugin\n"
              "Beginning intermediate plugin pre-shutdown\n"
              "Passing pre-shutdown event to UI plugin\n"
              "Beginning UI plugin pre-shutdown\n"
              "Passing pre-shutdown event to base plugin\n"
              "Beginning base plugin pre-shutdown\n"
              "Stopping all pending HTTP GET callbacks\n"
              "Stopping all pending HTTP POST callbacks\n"
              "Ending base plugin pre-shutdown\n"
              "Hiding all borderless panels\n"
              "Cleaning up borderless panels\n"
              "Cleaning up key monitors\n"
              "Ending UI plugin pre-shutdown\n"
              "Ending intermediate plugin pre-shutdown\n"
              "Ending zel_core plugin pre-shutdown\n");

    // Shutdown runs the client first. The base layer unlocks the plug-in before it releases the
    // suites.
    host.shutdown();
    EXPECT_EQ(take(),
              "Beginning zel_core plugin shutdown\n"
              "Passing shutdown event to client of zel_core plugin\n"
              "client shutdown\n"
              "Cleaning up event dispatcher\n"
              "Passing shutdown event to intermediate plugin\n"
              "Beginning intermediate plugin shutdown\n"
              "Passing shutdown event to UI plugin\n"
              "Beginning UI plugin shutdown\n"
              "Passing shutdown event to base plugin\n"
              "Beginning base plugin shutdown\n"
              "Cleaning up menu items\n"
              "Cleaning up tools\n"
              "Cleaning up localizer and Illustrator singletons\n"
              "Cleaning up event dispatcher\n"
              "Unlocking the plugin (to allow unloading)\n"
              "Plugin unlocked\n"
              "Cleaning up all suites\n"
              "Ending base plugin shutdown\n"
              "Cleaning up Windows tooltip\n"
              "Ending UI plugin shutdown\n"
              "Ending intermediate plugin shutdown\n"
              "Ending zel_core plugin shutdown\n"
              // The plug-in object goes after the shutdown call, its layers top-down.
              "Cleaning up all intermediate plugin registered callbacks\n"
              "Beginning UI plugin destruction\n"
              "Cleaning up remaining control bars\n"
              "Cleaning up remaining modal dialogs\n"
              "Cleaning up remaining borderless panels\n"
              "Cleaning up remaining panels\n"
              "Cleaning up globals\n"
              "Setting UI plugin instance to NULL\n"
              "Ending UI plugin destruction\n"
              "Cleaning up globals\n"
              "Setting base plugin instance to NULL\n");
}

// With the lock refused, the base and UI layers report failure and skip the rest of their startup,
// including the name and the brightness notifier. The framework's own startup and the client's
// still run.
TEST_F(StartupLog, ARefusedLockEndsTheLowerLayersButNotTheFrameworksStartup) {
    host.failFunction(kSPAccessSuite, "AcquirePlugin", aihost::kBadParameterErr);
    host.startup();
    EXPECT_EQ(take(), std::string(kStartupLayers) +
                          "Locking plugin failed\n"
                          "Base plugin startup failed\n"
                          "UI plugin startup failed\n" +
                          kStartupFramework);
}

// Here the lock succeeds and the naming fails, so the lower layers end just after that step.
TEST_F(StartupLog, ARefusedNameEndsTheLowerLayersAfterTheLock) {
    host.failFunction(kSPPluginsSuite, "SetPluginName", aihost::kBadParameterErr);
    host.startup();
    EXPECT_EQ(take(), std::string(kStartupLayers) +
                          "Plugin locked\n"
                          "Setting plugin name\n"
                          "Setting plugin name failed\n"
                          "Base plugin startup failed\n"
                          "UI plugin startup failed\n" +
                          kStartupFramework);
}

}  // namespace

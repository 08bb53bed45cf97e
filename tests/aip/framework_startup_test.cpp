// What the plug-in object's start-up does besides the layers: the host preference of one
// host version, the custom art group and the framework's own notifiers.
#include <aihost/preferences.h>

#include <string>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "support/fixtures/direct_plugin.h"

namespace {

// One host version and whether start-up is expected to write AiFastExit as false.
struct HostVersion {
    std::int32_t major;
    std::int32_t minor;
    bool fastExitSwitchedOff;
};

class FastExit : public DirectPlugin, public ::testing::WithParamInterface<HostVersion> {};

TEST_P(FastExit, IsSwitchedOffOnlyOnOneHostVersion) {
    host.settings().majorVersion = GetParam().major;
    host.settings().minorVersion = GetParam().minor;
    // The version is placed in the host settings before start-up reads it.
    make().startup();
    const auto fastExit = aihost::Preferences::of(host).get("", "AiFastExit");
    // Only version 25.1 gets the preference written; the other versions leave it unset.
    if (GetParam().fastExitSwitchedOff) {
        ASSERT_TRUE(fastExit.has_value());
        EXPECT_EQ(*fastExit, aihost::PreferenceValue(false));
    } else {
        EXPECT_FALSE(fastExit.has_value());
    }
}

// 25.0 and 26.1 sit on either side of the one version, 25.1, that switches fast exit off.
INSTANTIATE_TEST_SUITE_P(Versions, FastExit,
                         ::testing::Values(HostVersion{25, 1, true}, HostVersion{25, 0, false},
                                           HostVersion{26, 1, false}));

using FrameworkStartup = DirectPlugin;

TEST_F(FrameworkStartup, RegistersTheCustomArtGroupNamedAfterThePlugin) {
    make().startup();
    // The group name is the plug-in's name followed by " Custom Art"; the trace records the call
    // with its arguments and its result 0.
    EXPECT_TRUE(contains(trace.str(), "AddAIPluginGroup(" + aihost::handles::label(self) +
                                          ", \"Zoroza Tools Custom Art\", 1, 0, \"Zoroza Tools Custom Art\", 4096) -> 0"));
    EXPECT_NE(zel::aip::coreGlobals()->customArtGroup, nullptr);
}

TEST_F(FrameworkStartup, AnUnnamedPluginsCustomArtGroupIsNamedByItsSuffixAlone) {
    // With an empty plug-in name the group name starts with the suffix's leading space.
    make("").startup();
    EXPECT_TRUE(contains(trace.str(), "AddAIPluginGroup(" + aihost::handles::label(self) + ", \" Custom Art\""));
}

TEST_F(FrameworkStartup, SubscribesTheLayersAndTheFrameworksNotifiersUnderThePluginsName) {
    make().startup();
    // Each notifier name contains the plug-in's name, with its space written as an underscore in
    // the ZEL-prefixed names.
    const std::string plugin = "AddNotifier(" + aihost::handles::label(self) + ", ";
    for (const char* subscription : {
             R"("ZELAppStartedNotifierZoroza_Tools", "AI Application Started Notifier")",
             R"("ZELAppShutdownNotifierZoroza_Tools", "AI Application Shutdown Notifier")",
             R"("ZELDocChangedNotifierZoroza_Tools", "AI Document Changed Notifier")",
             R"("ZELCurrentLayerNotifierZoroza_Tools", "AI Current Layer Notifier")",
             R"("ZELUIThemeChangedNotifierZoroza_Tools", "AI UI Brightness Changed Notifier")",
             R"("Zoroza Tools Notifier 220", "AI Document Opened Notifier")",
             R"("Zoroza Tools Notifier 200", "AI Document About To Close Notifier")",
             R"("Zoroza Tools Notifier 450", "AI Font List Changed Notifier")",
         }) {
        // Each subscription must appear with result 0; the streamed subscription names any one
        // that is missing.
        EXPECT_TRUE(contains(trace.str(), plugin + subscription + ") -> 0")) << subscription;
    }
}

}  // namespace

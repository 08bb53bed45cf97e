// A running plug-in with a preference file path under a temporary home. No pref record
// may outlive a case, and the host's ledger must be clean after every case.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/files/Files.h"
#include "core/json/JsonText.h"
#include "core/prefs/detail/__IntPrefData.h"
#include "core/prefs/PrefData.h"
#include "platform/temp_home.h"
#include "support/fixtures/running_plugin.h"

namespace prefs_text {

// A dash style of two lengths as it is stored.
constexpr const char* kDashMembers = R"({"__ct":2,"__lens":[3,1.5],"__off":0})";

}  // namespace prefs_text

class PrefsFixture : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        const std::string maker = zel::core::appDataFolderPath("Kestrov", true);
        ASSERT_FALSE(maker.empty());
        ASSERT_TRUE(zel::core::createFolder(maker + "\\Plaqet 23", 0770));
        path_ = maker + "\\Plaqet 23\\Preferences";
    }
    void TearDown() override {
        EXPECT_EQ(prefRegistry().size(), 0u);
        EXPECT_EQ(zel::aip::coreGlobals()->prefsRecords.size(), 0u);
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    static zel::utils::Map<zel::json::Node*, zel::core::__IntPrefData*>& prefRegistry() {
        return zel::aip::coreGlobals()->prefRecords;
    }

    zel_test::TempHome home_;
    std::string path_;
};

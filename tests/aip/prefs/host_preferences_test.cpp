// Host preferences through the public accessor: typed round trips through the host's
// store, the empty prefix passed as none, and failures that leave the caller's value.
#include <aihost/errors.h>
#include <aihost/preferences.h>
#include <gtest/gtest.h>

#include <sdk/ai_preference.h>

#include <sstream>

#include "core/prefs/HostPreferences.h"
#include "core/Illustrator.h"
#include "support/fixtures/running_plugin.h"

using zel::core::HostPreferences;

namespace {

class HostPreferencesTest : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        // The trace records each host preference call with its name and arguments.
        host.setTrace(&trace);
        preferences = zel::core::Illustrator::instance()->hostPreferences();
        // The accessor comes from the running plug-in's host singleton and must exist for any test
        // to proceed.
        ASSERT_NE(preferences, nullptr);
    }

    // Direct access to the simulated host's store, bypassing the accessor, to seed or inspect
    // values.
    aihost::Preferences& store() { return aihost::Preferences::of(host); }

    std::ostringstream trace;
    HostPreferences* preferences = nullptr;
};

}  // namespace

TEST_F(HostPreferencesTest, IntegersGoToTheHostsStoreAndComeBack) {
    ASSERT_TRUE(preferences->putInteger("Plaqet", "Tags/Count", -42));
    // The value is stored as a 32-bit integer under the prefix and suffix exactly as given.
    EXPECT_EQ(store().get("Plaqet", "Tags/Count"), aihost::PreferenceValue(std::int32_t{-42}));
    std::int32_t count = 0;
    ASSERT_TRUE(preferences->getInteger("Plaqet", "Tags/Count", count));
    EXPECT_EQ(count, -42);
    EXPECT_TRUE(preferences->exists("Plaqet", "Tags/Count"));
    // The prefix is part of the lookup, so the same suffix under another prefix is absent.
    EXPECT_FALSE(preferences->exists("Other", "Tags/Count"));
}

TEST_F(HostPreferencesTest, BooleansAndRealsReadWhatTheHostStored) {
    // Values are seeded straight into the store, so reads go through the accessor alone.
    store().put("", "flag", true);
    store().put("", "two", std::int32_t{2});
    store().put("", "zero", std::int32_t{0});
    store().put("p", "ratio", 0.75);

    const struct {
        const char* suffix;
        bool expected;
    } rows[] = {{"flag", true}, {"two", true}, {"zero", false}};
    for (const auto& row : rows) {
        // Each read starts from the opposite value, so a read that changed nothing fails the
        // check.
        bool value = !row.expected;
        ASSERT_TRUE(preferences->getBool("", row.suffix, value)) << row.suffix;
        EXPECT_EQ(value, row.expected) << row.suffix;
    }
    double ratio = 0;
    ASSERT_TRUE(preferences->getReal("p", "ratio", ratio));
    EXPECT_EQ(ratio, 0.75);
    EXPECT_TRUE(preferences->exists("", "zero"));  // stored, whatever its value
}

TEST_F(HostPreferencesTest, AnEmptyPrefixIsPassedAsNone) {
    bool value = false;
    preferences->getBool("", "UIPreferences/x", value);
    // The trace shows the host received null, not an empty string, for the prefix.
    EXPECT_NE(trace.str().find("GetBooleanPreference(null, \"UIPreferences/x\")"), std::string::npos) << trace.str();
}

TEST_F(HostPreferencesTest, AFailedReadLeavesTheCallersValue) {
    double real = 3.5;
    EXPECT_FALSE(preferences->getReal("", "absent", real));
    std::int32_t integer = 7;
    EXPECT_FALSE(preferences->getInteger("", "absent", integer));
    bool flag = true;
    EXPECT_FALSE(preferences->getBool("", "absent", flag));
    EXPECT_FALSE(preferences->exists("", "absent"));

    store().put("", "present", 1.25);
    // failFunction makes that host function return the error, and each typed call then reports
    // false.
    host.failFunction(kAIPreferenceSuite, "GetRealPreference", aihost::kBadParameterErr);
    EXPECT_FALSE(preferences->getReal("", "present", real));
    host.failFunction(kAIPreferenceSuite, "PutIntegerPreference", aihost::kBadParameterErr);
    EXPECT_FALSE(preferences->putInteger("", "present", 1));
    host.failFunction(kAIPreferenceSuite, "PreferenceExists", aihost::kBadParameterErr);
    EXPECT_FALSE(preferences->exists("", "present"));
    // None of the failed reads wrote to the caller's variables.
    EXPECT_EQ(real, 3.5);
    EXPECT_EQ(integer, 7);
    EXPECT_TRUE(flag);
}

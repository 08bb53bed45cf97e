// When the next automatic update check is due: the stored interval is held within 1 to 180
// days, and the corrected interval and the due date are written to the preference file.
#include <gtest/gtest.h>

#include <string>

#include "shell_fixture.h"

namespace {

using UpdateDue = shelltest::Shell;

TEST_F(UpdateDue, TheIntervalIsHeldWithinItsLimits) {
    const struct {
        const char* stored;
        const char* interval;
        const char* due;
    } cases[] = {
        {"30", "30", "2023-12-14"},
        {"0", "1", "2023-11-15"},
        {"500", "180", "2024-05-12"},
        {"-99999999999999999999", "1", "2023-11-15"},
        {"99999999999999999999", "180", "2024-05-12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        writePreferenceFile(std::string(R"("vCheckDue": "2023-11-01", "vCheckFreq": )") + c.stored);
        krv::krvPrefs& prefs = open();
        ASSERT_TRUE(prefs.checkDue);
        prefs.nextUpdateCheckDue();
        EXPECT_FALSE(prefs.checkDue);
        const auto stored = storedPreferences();
        EXPECT_EQ(stored.at("vCheckFreq"), c.interval);
        EXPECT_EQ(stored.at("vCheckDue"), std::string("\"") + c.due + "\"");
    }
}

}  // namespace

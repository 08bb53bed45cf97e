/*
 * Checks that assigning one krvGlobals to another carries over both shell fields (enabled, queued
 * alerts, help colour) and tag settings (spot separator, custom date format) unchanged.
 */
#include <gtest/gtest.h>

#include "plugin/krv/Globals.h"

TEST(KrvGlobals, AssignmentCopiesTheShellAndTheTagSettings) {
    krvGlobals changed;
    changed.enabled = true;
    changed.queuedAlerts = {"a", "b"};
    changed.helpColor = zel::core::Color(1, 0, 0, 0.5);
    changed.spotSeparator = 0;
    changed.customDateFormat = "Y";
    krvGlobals copy;
    copy = changed;
    EXPECT_TRUE(copy.enabled);
    EXPECT_EQ(copy.queuedAlerts, changed.queuedAlerts);
    EXPECT_EQ(copy.helpColor, changed.helpColor);
    EXPECT_EQ(copy.spotSeparator, 0);
    EXPECT_EQ(copy.customDateFormat, "Y");
}

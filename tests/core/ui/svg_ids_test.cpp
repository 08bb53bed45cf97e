// SVG image ids.
#include <gtest/gtest.h>

#include "core/ui/SVGIDs.h"

// Each SVG id defaults to 0, a copy keeps both ids, and 65535 is stored as given.
TEST(SVGIds, DefaultsAndCopies) {
    zel::core::SVGWithRolloverIDs rollover;
    EXPECT_EQ(rollover.first, 0);
    EXPECT_EQ(rollover.second, 0);
    EXPECT_EQ(rollover.firstRollover, 0);
    EXPECT_EQ(rollover.secondRollover, 0);
    zel::core::SVGIDs ids(2501, 2502);
    zel::core::SVGIDs copy(ids);
    EXPECT_EQ(copy.first, 2501);
    EXPECT_EQ(copy.second, 2502);
    zel::core::SVGIDs any(65535, 0);
    EXPECT_EQ(any.first, 65535);
    zel::core::SVGIDs defaults;
    EXPECT_EQ(defaults.first, 0);
    EXPECT_EQ(defaults.second, 0);
}

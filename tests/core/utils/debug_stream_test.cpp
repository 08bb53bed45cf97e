/*
 * Checks that what is written to the debug stream reaches the debugger output, read back through
 * the test hooks.
 */
#include <gtest/gtest.h>
#include <win32/testing.h>

#include "core/utils/DebugStream.h"

TEST(DebugStream, EveryInsertionIsOneDebuggerMessage) {
    win32::testing::clearDebugOutput();
    zel::utils::debugStream() << "count: " << 3 << '\n';
    EXPECT_EQ(win32::testing::debugOutput(), "count: 3\n");
}

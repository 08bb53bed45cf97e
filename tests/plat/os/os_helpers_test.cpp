// The operating-system questions: version code, main thread and modifier keys.
#include <gtest/gtest.h>
#include <win32/testing.h>
#include <win32/testing_system.h>

#include <thread>

#include "aip/os/OperatingSystem.h"

TEST(WindowsVersion, CodeOfTheNewestVersionTheSystemIsAtLeast) {
    struct Case {
        std::uint32_t major, minor;
        std::uint16_t servicePack;
        std::int32_t code;
    };
    const Case cases[] = {
        {10, 0, 0, 100000}, {11, 2, 0, 100000}, {6, 3, 0, 60300}, {6, 2, 3, 60200}, {6, 1, 1, 60101},
        {6, 1, 0, 60100},   {6, 0, 2, 60002},   {6, 0, 1, 60001}, {6, 0, 0, 60000}, {5, 1, 3, 60000},
    };
    for (const Case& c : cases) {
        win32::testing::setWindowsVersion(c.major, c.minor, c.servicePack);
        // The streamed version names the failing row, since the loop shares one EXPECT.
        EXPECT_EQ(zel::aip::windowsVersionCode(), c.code) << c.major << "." << c.minor << " sp" << c.servicePack;
    }
    // At 6.1 sp0 the minor version decides before the service pack: 6.0 sp5 is older, so true,
    // while 6.1 sp1 is newer, so false.
    win32::testing::setWindowsVersion(6, 1, 0);
    EXPECT_TRUE(zel::aip::isWindowsVersionAtLeast(6, 0, 5));
    EXPECT_FALSE(zel::aip::isWindowsVersionAtLeast(6, 1, 1));
}

TEST(MainThread, IsTheEarliestThreadAlsoWhenAskedFromAWorker) {
    // The expected main thread is the test thread itself, which is only right because gtest runs
    // tests on the process's first thread.
    const DWORD main = GetCurrentThreadId();  // gtest runs on the process's first thread
    DWORD fromMain = 0;
    ASSERT_TRUE(zel::aip::findMainThreadId(fromMain));
    EXPECT_EQ(fromMain, main);

    DWORD fromWorker = 0;
    DWORD worker = 0;
    bool found = false;
    // Asked from a worker, the answer must still be the first thread and not the calling one.
    std::thread([&] {
        worker = GetCurrentThreadId();
        found = zel::aip::findMainThreadId(fromWorker);
    }).join();
    EXPECT_TRUE(found);
    EXPECT_EQ(fromWorker, main);
    EXPECT_NE(fromWorker, worker);
}

TEST(MainThread, FoundOnAManualClockToo) {
    // The manual clock stands far from real time, and the lookup must still find the test thread;
    // useRealClock restores the clock for later tests.
    win32::testing::useManualClock(1'000'000'000'000'000);  // the clock far behind real time
    DWORD id = 0;
    EXPECT_TRUE(zel::aip::findMainThreadId(id));
    EXPECT_EQ(id, GetCurrentThreadId());
    win32::testing::useRealClock();
}

TEST(ModifierKeys, FlagsOfTheKeysHeld) {
    // No key is held at the start, so every flag is clear.
    EXPECT_EQ(zel::aip::modifierKeys(), 0);
    win32::testing::setKeyDown(VK_CONTROL, true);
    win32::testing::setKeyDown(VK_MENU, true);
    EXPECT_EQ(zel::aip::modifierKeys(), zel::aip::kModifierControl | zel::aip::kModifierAlt);  // 6
    win32::testing::setKeyDown(VK_SHIFT, true);
    // Control and Alt give 6, so adding Shift to make 7 shows Shift's flag is 1.
    EXPECT_EQ(zel::aip::modifierKeys(), 7);
    // Keys are released so that later tests start with none held.
    win32::testing::releaseAllKeys();
    EXPECT_EQ(zel::aip::modifierKeys(), 0);
}

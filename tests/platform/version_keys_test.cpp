// VerifyVersionInfoW against the configured version, and GetAsyncKeyState.
#include <windows.h>
#include <win32/testing_system.h>

#include <gtest/gtest.h>

namespace {

// One row: the configured system version and service pack, the version asked for, the condition
// applied to all three fields, and whether the check should hold.
struct VersionCase {
    DWORD systemMajor, systemMinor;
    WORD systemServicePack;
    DWORD major, minor;
    WORD servicePack;
    BYTE condition;
    bool holds;
};

// Applies the same condition to major, minor and service pack, and asks about exactly those three
// fields.
BOOL verify(DWORD major, DWORD minor, WORD servicePack, BYTE condition) {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    info.wServicePackMajor = servicePack;
    DWORDLONG mask = 0;
    mask = VerSetConditionMask(mask, VER_MAJORVERSION, condition);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, condition);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, condition);
    return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask);
}

}  // namespace

// The rows show the three fields compared as one number, major first, then minor, then service
// pack. So 10.0 is at least 6.3, while 6.1 sp0 against 6.1 sp1 fails only on the service pack.
TEST(VerifyVersionInfo, ComparesTheVersionAsOneNumberMajorFirst) {
    const VersionCase cases[] = {
        {10, 0, 0, 10, 0, 0, VER_GREATER_EQUAL, true},
        {10, 0, 0, 6, 3, 0, VER_GREATER_EQUAL, true},  // a higher major wins over a lower minor
        {10, 0, 0, 11, 0, 0, VER_GREATER_EQUAL, false},
        {6, 1, 1, 6, 1, 1, VER_GREATER_EQUAL, true},
        {6, 1, 0, 6, 1, 1, VER_GREATER_EQUAL, false},  // the service pack decides
        {6, 3, 0, 6, 2, 5, VER_GREATER_EQUAL, true},
        {6, 3, 0, 6, 3, 0, VER_GREATER, false},
        {6, 3, 0, 6, 3, 0, VER_EQUAL, true},
        {6, 3, 0, 10, 0, 0, VER_LESS, true},
        {5, 1, 3, 6, 0, 0, VER_LESS_EQUAL, true},
    };
    for (const VersionCase& c : cases) {
        win32::testing::setWindowsVersion(c.systemMajor, c.systemMinor, c.systemServicePack);
        SCOPED_TRACE(testing::Message() << c.systemMajor << "." << c.systemMinor << " sp" << c.systemServicePack
                                        << " vs " << c.major << "." << c.minor << " sp" << c.servicePack
                                        << " condition " << int(c.condition));
        SetLastError(0);
        EXPECT_EQ(verify(c.major, c.minor, c.servicePack, c.condition) != FALSE, c.holds);
        // A check that does not hold is a failure that sets ERROR_OLD_WIN_VERSION, not just a
        // FALSE result.
        if (!c.holds) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_OLD_WIN_VERSION));
        }
    }
    // Puts 10.0 back, which ReportsTenZeroUntilConfigured expects when it runs later.
    win32::testing::setWindowsVersion(10, 0);
}

// A zero type mask, a field with no condition in the mask, and a null info pointer are all
// rejected; the first two set ERROR_BAD_ARGUMENTS.
TEST(VerifyVersionInfo, ReportsTenZeroUntilConfiguredAndRejectsBadArguments) {
    EXPECT_TRUE(verify(10, 0, 0, VER_EQUAL));
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    EXPECT_FALSE(VerifyVersionInfoW(&info, 0, VerSetConditionMask(0, VER_MAJORVERSION, VER_EQUAL)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
    EXPECT_FALSE(VerifyVersionInfoW(&info, VER_MAJORVERSION, 0));  // no condition for the field
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
    EXPECT_FALSE(VerifyVersionInfoW(nullptr, VER_MAJORVERSION, VerSetConditionMask(0, VER_MAJORVERSION, VER_EQUAL)));
}

// A held key reports exactly the high bit, 0x8000; a key not held reports 0. Codes outside the key
// range, such as -1 and 256, also report 0. releaseAllKeys clears every key that is still held.
TEST(AsyncKeyState, ReportsTheKeysHeldDownInTheHighBit) {
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
    win32::testing::setKeyDown(VK_CONTROL, true);
    win32::testing::setKeyDown(VK_MENU, true);
    EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState(VK_CONTROL)), 0x8000u);
    EXPECT_NE(GetAsyncKeyState(VK_MENU), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    win32::testing::setKeyDown(VK_CONTROL, false);
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
    win32::testing::releaseAllKeys();
    EXPECT_EQ(GetAsyncKeyState(VK_MENU), 0);
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(256), 0);
}

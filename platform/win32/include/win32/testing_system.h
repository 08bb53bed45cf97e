// Test hooks for the system queries: the version the system reports and the keys held
// down. Nothing here exists on Windows.
#pragma once

#include <cstdint>

namespace win32::testing {

// The version VerifyVersionInfoW compares against; 10.0 without a service pack until set.
void setWindowsVersion(std::uint32_t major, std::uint32_t minor, std::uint16_t servicePackMajor = 0,
                       std::uint16_t servicePackMinor = 0);

// Holds a virtual key down (or lets it go) as GetAsyncKeyState sees it. VK_SHIFT,
// VK_CONTROL and VK_MENU are keys of their own here: holding VK_LSHIFT does not hold VK_SHIFT.
void setKeyDown(int virtualKey, bool down);
void releaseAllKeys();

}  // namespace win32::testing

// Test hooks for the system queries: the version the system reports, the keys held down
// and where the stand-ins' own libraries are loaded from. Nothing here exists on Windows.
#pragma once

#include <cstdint>
#include <string>

namespace win32::testing {

// The version VerifyVersionInfoW compares against; 10.0 without a service pack until set.
void setWindowsVersion(std::uint32_t major, std::uint32_t minor, std::uint16_t servicePackMajor = 0,
                       std::uint16_t servicePackMinor = 0);

// Holds a virtual key down (or lets it go) as GetAsyncKeyState sees it. VK_SHIFT,
// VK_CONTROL and VK_MENU are keys of their own here: holding VK_LSHIFT does not hold VK_SHIFT.
void setKeyDown(int virtualKey, bool down);
void releaseAllKeys();

// The folder the stand-ins' libraries that are loaded at their first use (libwin32_http.so,
// libwin32_svg.so) come from; "" for the folder of libwin32.so, as at start. Forgets the
// tables loaded so far, so that the next use loads from there again.
void setOwnLibraryFolder(const std::string& folder);

}  // namespace win32::testing

// The WinINet agent texts of the HTTP requests: the request's own piece followed by
// "WinINet Windows", the Windows version and " (x64)".
#pragma once
#include <cstdint>
#include <string>

namespace zel::plat {

// Installs the source of the Windows version code the agent names (major * 10000 +
// minor * 100 + service-pack major), which the implementation layer provides when the
// plug-in starts. Without it the agent names no version.
void installWindowsVersionCode(std::int32_t (*versionCode)());

// "WinINet Windows/10.0.0 (x64)" on Windows 10 and later.
std::string winInetAgentSuffix();

}  // namespace zel::plat

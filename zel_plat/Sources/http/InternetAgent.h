// The WinINet agent texts of the HTTP requests: the request's own piece followed by
// "WinINet Windows", the Windows version and " (x64)".
#pragma once
#include <string>

namespace zel::plat {

// "WinINet Windows/10.0.0 (x64)" on Windows 10 and later.
std::string winInetAgentSuffix();

}  // namespace zel::plat

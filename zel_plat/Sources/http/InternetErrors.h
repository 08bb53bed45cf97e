// What the HTTP requests make of a failed WinINet call: the framework's error class and
// the message.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace zel::plat {

// The failure of a request made while its session has no internet handle (raw error -1).
constexpr char kNoInternetConnection[] = "Could not open WinINet internet connection";

// 0 for 0, -1 for -1 (no internet handle), else the class of the WinINet error: 10 to 190
// in steps of 10, 10 for every error without a class of its own.
std::int32_t internetErrorCode(std::int32_t rawError);

// The server's text for an extended error (12003), else the system's text for the number,
// as UTF-8; a fixed text when none can be had.
std::string internetErrorMessage(DWORD error);

}  // namespace zel::plat

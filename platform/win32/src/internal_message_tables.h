// The message tables FormatMessageW reads besides the system's: WinINet's, which lives in
// the same library as its functions (wininet/src/message_table.cpp).
#pragma once

#include <windows.h>

#include <string>

namespace win32impl {

// The text of a WinINet error, CR LF at the end; null for a number the table lacks.
const std::wstring* wininetMessage(DWORD error);

}  // namespace win32impl

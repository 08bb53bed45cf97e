// Shared internals of the win32 stand-in (not installed; not part of the interface).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win32impl {

// ---- strings.cpp ----
// UTF-8 -> UTF-16 units (invalid bytes become U+FFFD); sets `invalid` if any were replaced.
std::wstring utf8ToUtf16(std::string_view text, bool* invalid = nullptr);
// UTF-16 units -> UTF-8 (lone surrogates become U+FFFD; a wchar_t holding a code point
// above U+FFFF, as a Linux L"" literal may, is encoded as that code point).
std::string utf16ToUtf8(std::wstring_view text, bool* invalid = nullptr);
// Length of a NUL-terminated wide string.
std::size_t wideLength(const WCHAR* text);
// ASCII case-insensitive equality of wide strings (as Windows compares class and resource names).
bool equalsNoCase(std::wstring_view a, std::wstring_view b);
std::wstring upperAscii(std::wstring_view text);
// The unit in upper case by Unicode's simple case mapping, as the system's upper-case table
// maps it for comparisons that ignore case; half of a surrogate pair stays as it is.
WCHAR upperCaseUnit(WCHAR c);

// ---- clock.cpp (calendar arithmetic: internal_calendar.h) ----
std::uint64_t tickMicros();      // monotonic tick of the one clock, microseconds
inline std::uint64_t tickMillis() { return tickMicros() / 1000; }
std::int64_t unixMicros();       // wall time of the one clock
bool clockIsManual();
void resetClock();

// ---- message_queue.cpp ----
// Called by the clock after it moved or changed mode (with no clock lock held).
void onClockChanged();

// ---- window_records.cpp ----
void resetWindows();
// Live top-level windows (not message-only) in z-order, topmost first; a window's children in z-order.
std::vector<HWND> topLevelWindows();
std::vector<HWND> childWindows(HWND parent);
// False (ERROR_INVALID_WINDOW_HANDLE) for a window that does not exist.
bool windowClassName(HWND window, std::wstring* name);

// ---- drive_letters.cpp ----
// The POSIX folder a drive letter is mapped to; false when it is not mapped.
bool driveFolder(wchar_t letter, std::string* folder);

// ---- debug.cpp ----
void resetDebugOutput();

}  // namespace win32impl

// Plain questions to the operating system: the Windows version, the main thread and the
// modifier keys held, callable from any thread; and to the host: whether it has a browser.
#pragma once
#include <windows.h>

#include <cstdint>

namespace zel::aip {

// Modifier flags.
constexpr std::int32_t kModifierShift = 1;
constexpr std::int32_t kModifierAlt = 2;
constexpr std::int32_t kModifierControl = 4;

bool isWindowsVersionAtLeast(std::uint16_t major, std::uint16_t minor, std::uint16_t servicePackMajor);
// major * 10000 + minor * 100 + service-pack major of the newest known version the
// system is at least (100000, 60300, 60200, 60101, 60100, 60002, 60001); 60000 when none passes.
std::int32_t windowsVersionCode();
// The id of the process's earliest-created thread still alive; false (id unchanged) when
// there is none or the threads cannot be read.
bool findMainThreadId(DWORD& threadId);
std::int32_t modifierKeys();
// Whether the host can open a web browser. Calls the host: main thread only.
bool isBrowserAvailable();

}  // namespace zel::aip

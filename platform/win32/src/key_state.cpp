// GetAsyncKeyState over the keys a test (or the simulated host) holds down.
#include "internal.h"

#include <win32/testing_system.h>

#include <array>
#include <atomic>

namespace {

std::array<std::atomic<bool>, 256> keysDown{};

}  // namespace

namespace win32::testing {

void setKeyDown(int virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey < static_cast<int>(keysDown.size())) keysDown[virtualKey] = down;
}

void releaseAllKeys() {
    for (auto& key : keysDown) key = false;
}

}  // namespace win32::testing

extern "C" {

SHORT WINAPI GetAsyncKeyState(int vKey) {
    if (vKey < 0 || vKey >= static_cast<int>(keysDown.size())) return 0;
    return keysDown[vKey] ? static_cast<SHORT>(0x8000) : 0;
}

}  // extern "C"

// OutputDebugStringA/W: an in-memory capture read by win32::testing::debugOutput(), and
// stderr when the environment variable ZEL_DEBUG_OUTPUT is set.
#include "internal.h"

#include <win32/testing.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

struct Capture {
    std::mutex mutex;
    std::string text;
};

Capture& capture() {
    static Capture* c = new Capture;  // never destroyed: usable from any static destructor
    return *c;
}

void emit(const std::string& text) {
    {
        std::lock_guard<std::mutex> lock(capture().mutex);
        capture().text += text;
    }
    if (std::getenv("ZEL_DEBUG_OUTPUT") != nullptr) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
}

}  // namespace

namespace win32impl {
void resetDebugOutput() {
    std::lock_guard<std::mutex> lock(capture().mutex);
    capture().text.clear();
}
}  // namespace win32impl

namespace win32::testing {

std::string debugOutput() {
    std::lock_guard<std::mutex> lock(capture().mutex);
    return capture().text;
}

void clearDebugOutput() { win32impl::resetDebugOutput(); }

}  // namespace win32::testing

extern "C" {

VOID WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
    if (lpOutputString == nullptr) return;
    // The narrow string is in the ANSI code page, which is UTF-8 here; pass it through
    // the decoder so that invalid bytes show as U+FFFD like the wide path.
    emit(win32impl::utf16ToUtf8(win32impl::utf8ToUtf16(lpOutputString)));
}

VOID WINAPI OutputDebugStringW(LPCWSTR lpOutputString) {
    if (lpOutputString == nullptr) return;
    emit(win32impl::utf16ToUtf8(std::wstring_view(lpOutputString, win32impl::wideLength(lpOutputString))));
}

}  // extern "C"

// The host's calls into the win32 stand-in.
#include "platform_bridge.h"

#include <windows.h>
#include <win32/testing.h>

#include <aihost/utf.h>

namespace aihost::platform {

void* loadModule(const std::string& path, std::string* error) {
    const std::wstring wide = utf::utf8ToWide(path);
    HMODULE module = LoadLibraryW(wide.c_str());
    // GetLastError is read right after the failure; error may be null.
    if (!module && error) *error = "LoadLibraryW failed, error " + std::to_string(GetLastError());
    return module;
}

void* findProc(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

namespace {

// The type is converted to UTF-16; name is either a string or an integer id made by
// MAKEINTRESOURCEW. False when the resource is not found or cannot be locked. Otherwise
// SizeofResource bytes are copied into *data.
bool readFound(void* module, LPCWSTR name, const char* type, std::string* data) {
    const std::wstring wideType = utf::utf8ToWide(type);
    HMODULE m = static_cast<HMODULE>(module);
    HRSRC found = FindResourceW(m, name, wideType.c_str());
    if (!found) return false;
    HGLOBAL loaded = LoadResource(m, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    const DWORD size = SizeofResource(m, found);
    data->assign(static_cast<const char*>(bytes), size);
    return true;
}

}  // namespace

bool readResource(void* module, const char* type, unsigned id, std::string* data) {
    return readFound(module, MAKEINTRESOURCEW(id), type, data);
}

bool readResource(void* module, const char* type, const std::string& name, std::string* data) {
    // The converted name lives until the end of the full expression, so it outlasts readFound.
    return readFound(module, utf::utf8ToWide(name).c_str(), type, data);
}

void freeModule(void* module) {
    if (module) FreeLibrary(static_cast<HMODULE>(module));
}

int pumpMessages(int limit, bool* quit) {
    int dispatched = 0;
    MSG msg;
    // WM_QUIT sets *quit and is not counted, and draining goes on; *quit is never set back to
    // false.
    while (dispatched < limit && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            *quit = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ++dispatched;
    }
    return dispatched;
}

std::uint64_t tickCount() { return GetTickCount64(); }

void useManualClock() {
    // A clock already on manual keeps its current time.
    if (!win32::testing::isManualClock()) win32::testing::useManualClock(win32::testing::nowUnixMicroseconds());
}

int runMessagesFor(std::int64_t milliseconds) { return win32::testing::runMessagesFor(milliseconds); }

}  // namespace aihost::platform

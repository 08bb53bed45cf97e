// Drive letters: a path that starts with a letter and ":" is on a drive, which names a POSIX
// folder only when a test or the simulated host mapped it.
#include "internal.h"

#include <win32/testing_registry.h>

#include <map>
#include <mutex>

namespace {

std::map<wchar_t, std::string>& drives() {
    static auto* map = new std::map<wchar_t, std::string>;
    return *map;
}
wchar_t driveKey(wchar_t letter) { return letter >= L'a' && letter <= L'z' ? letter - 32 : letter; }
std::mutex& drivesMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

}  // namespace

namespace win32::testing {

void mapDrive(wchar_t letter, const std::string& folder) {
    std::lock_guard lock(drivesMutex());
    const wchar_t upper = driveKey(letter);
    if (folder.empty()) {
        drives().erase(upper);
    } else {
        drives()[upper] = folder;
    }
}

void unmapAllDrives() {
    std::lock_guard lock(drivesMutex());
    drives().clear();
}

}  // namespace win32::testing

namespace win32impl {

bool driveFolder(wchar_t letter, std::string* folder) {
    std::lock_guard lock(drivesMutex());
    const auto found = drives().find(driveKey(letter));
    if (found == drives().end()) return false;
    *folder = found->second;
    return true;
}

}  // namespace win32impl


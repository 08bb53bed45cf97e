// The kernel handle table, CloseHandle and the current process's pseudo handle.
#include "files_handles.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace win32impl {

namespace {

std::mutex g_mutex;
std::map<HANDLE, std::shared_ptr<KernelObject>> g_objects;
// Multiples of 4 as Windows hands out, far from the pseudo handles (-1, -2, ...).
std::uintptr_t g_nextHandle = 0x1000;

}  // namespace

HANDLE addHandle(std::shared_ptr<KernelObject> object) {
    std::lock_guard<std::mutex> lock(g_mutex);
    HANDLE handle = reinterpret_cast<HANDLE>(g_nextHandle);
    g_nextHandle += 4;
    g_objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<KernelObject> objectOf(HANDLE handle) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = g_objects.find(handle);
    return found == g_objects.end() ? nullptr : found->second;
}

bool removeHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> removed;  // destroyed after the lock is released
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = g_objects.find(handle);
    if (found == g_objects.end()) return false;
    removed = std::move(found->second);
    g_objects.erase(found);
    return true;
}

}  // namespace win32impl

extern "C" {

HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)); }

BOOL WINAPI CloseHandle(HANDLE hObject) {
    if (hObject == GetCurrentProcess()) return TRUE;  // closing a pseudo handle does nothing
    const auto object = win32impl::objectOf(hObject);
    if (object == nullptr || !object->closesWithCloseHandle() || !win32impl::removeHandle(hObject)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

}  // extern "C"

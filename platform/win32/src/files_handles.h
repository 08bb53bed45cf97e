// The kernel handle table: access tokens and folder searches are objects behind HANDLE
// values that are never reused, so a stale or made-up handle fails instead of crashing.
#pragma once

#include "internal.h"

#include <memory>

namespace win32impl {

struct KernelObject {
    virtual ~KernelObject() = default;
    // Search handles close with FindClose only, as on Windows.
    virtual bool closesWithCloseHandle() const { return true; }
};

HANDLE addHandle(std::shared_ptr<KernelObject> object);
// Null for a handle that is not open.
std::shared_ptr<KernelObject> objectOf(HANDLE handle);
// Removes the handle from the table; false when it is not open.
bool removeHandle(HANDLE handle);

template <typename T>
std::shared_ptr<T> objectOf(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(objectOf(handle));
}

}  // namespace win32impl

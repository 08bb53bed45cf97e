/*
 * Hands out handles to vectors of pointers: each handle points at a pointer to its vector's data,
 * and the ledger keeps a "memory handle" entry for it until dispose.
 */
#include <aihost/memory_handles.h>

#include <string>

#include <aihost/ledger.h>

namespace aihost {

void** MemoryHandles::add(std::vector<void*> items) {
    Block block{std::make_unique<void*>(nullptr), std::move(items), "memory#" + std::to_string(++made_)};
    *block.handle = block.items.data();
    void** handle = block.handle.get();
    app_.ledger().add("memory handle", block.key, std::to_string(block.items.size()) + " items");
    live_.emplace(handle, std::move(block));
    return handle;
}

bool MemoryHandles::dispose(void** handle) {
    const auto at = live_.find(handle);
    if (at == live_.end()) return false;
    app_.ledger().remove("memory handle", at->second.key);
    live_.erase(at);
    return true;
}

}  // namespace aihost

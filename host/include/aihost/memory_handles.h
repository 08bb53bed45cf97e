// Memory handles the host hands out (the art "AI Matching Art Suite" finds) and takes back
// with "AI MdMemory Suite" MdMemoryDisposeHandle. Each is counted in the ledger (kind
// "memory handle", key memory#<n>) until it is disposed.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <aihost/application.h>

namespace aihost {

class MemoryHandles : public Application::Component {
public:
    explicit MemoryHandles(Application& app) : app_(app) {}
    static MemoryHandles& of(Application& app) { return app.component<MemoryHandles>(); }

    // A counted handle: a pointer to the block holding the items, in order.
    void** add(std::vector<void*> items);
    // Ends a live handle; false for one the host did not hand out or already took back.
    bool dispose(void** handle);

private:
    struct Block {
        std::unique_ptr<void*> handle;  // points at items' data
        std::vector<void*> items;
        std::string key;
    };
    Application& app_;
    std::map<void**, Block> live_;
    std::uint64_t made_ = 0;
};

}  // namespace aihost

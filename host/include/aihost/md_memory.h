// Memory blocks the host hands to plug-ins ("AI MdMemory Suite"), such as the list of art a
// matching query found. A block is reached through its handle, the address of a pointer to
// the block, and is counted in the ledger (kind "md memory", key md-memory#<n>) until the
// plug-in frees it with MdMemoryDisposeHandle.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string_view>

#include <sdk/ai_md_memory.h>

#include <aihost/application.h>

namespace aihost {

namespace ledger_kind {
constexpr std::string_view kMdMemory = "md memory";  // key: md-memory#<n>
}  // namespace ledger_kind

class MdMemory : public Application::Component {
public:
    explicit MdMemory(Application& app) : app_(app) {}
    static MdMemory& of(Application& app) { return app.component<MdMemory>(); }

    // A new zero-filled block of `bytes` bytes (at least one), counted; `detail` tells the
    // ledger what it holds.
    AIMdMemoryHandle allocate(std::size_t bytes, std::string_view detail = {});
    // Frees a block the host handed out; false for any other handle.
    bool dispose(AIMdMemoryHandle handle);
    std::size_t live() const { return blocks_.size(); }

private:
    struct Block {
        std::unique_ptr<void*> master;  // the handle points here; it points at the data
        std::unique_ptr<std::byte[]> data;
        std::uint64_t number = 0;
    };
    Application& app_;
    std::map<AIMdMemoryHandle, Block> blocks_;
    std::uint64_t last_ = 0;
};

}  // namespace aihost

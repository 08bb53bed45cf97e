// Memory blocks handed to plug-ins; see aihost/md_memory.h.
#include <aihost/md_memory.h>

#include <algorithm>
#include <string>

namespace aihost {

namespace {
std::string keyOf(std::uint64_t number) { return "md-memory#" + std::to_string(number); }
}  // namespace

// The handle is the address of master, which points at the bytes, so one dereference reaches the
// data; a zero-byte request still gets one byte of storage.
AIMdMemoryHandle MdMemory::allocate(std::size_t bytes, std::string_view detail) {
    Block block;
    block.data = std::make_unique<std::byte[]>(std::max<std::size_t>(bytes, 1));
    block.master = std::make_unique<void*>(block.data.get());
    block.number = ++last_;
    const AIMdMemoryHandle handle = block.master.get();
    app_.ledger().add(ledger_kind::kMdMemory, keyOf(block.number), detail);
    blocks_.emplace(handle, std::move(block));
    return handle;
}

// An unknown handle returns false and leaves the ledger untouched.
bool MdMemory::dispose(AIMdMemoryHandle handle) {
    const auto it = blocks_.find(handle);
    if (it == blocks_.end()) return false;
    app_.ledger().remove(ledger_kind::kMdMemory, keyOf(it->second.number));
    blocks_.erase(it);
    return true;
}

}  // namespace aihost

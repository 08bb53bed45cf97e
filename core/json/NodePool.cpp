#include "core/json/NodePool.h"

#include <mutex>
#include <new>
#include <vector>

#include "core/json/Node.h"

namespace zel::json::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kBlockBytes = (sizeof(Node) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
constexpr std::size_t kBlocksPerChunk = 512;

struct FreeBlock {
    FreeBlock* next;
};

thread_local FreeBlock* freeBlocks = nullptr;

// Every chunk stays reachable from here, for the life of the process.
struct Chunks {
    std::mutex lock;
    std::vector<void*> all;
};

Chunks& chunks() {
    static Chunks* made = new Chunks;
    return *made;
}

void addChunk() {
    char* chunk = static_cast<char*>(::operator new(kBlockBytes * kBlocksPerChunk));
    {
        Chunks& registry = chunks();
        const std::lock_guard guard(registry.lock);
        registry.all.push_back(chunk);
    }
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * kBlockBytes);
        block->next = freeBlocks;
        freeBlocks = block;
    }
}

}  // namespace

void* allocateNode(std::size_t size) {
    if (!kPooled || size > kBlockBytes) return ::operator new(size);
    if (freeBlocks == nullptr) addChunk();
    FreeBlock* block = freeBlocks;
    freeBlocks = block->next;
    return block;
}

void freeNode(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!kPooled || size > kBlockBytes) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeBlocks;
    freeBlocks = freed;
}

}  // namespace zel::json::detail

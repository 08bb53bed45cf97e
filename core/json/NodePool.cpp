#include "core/json/NodePool.h"

#include <mutex>
#include <vector>

#include "core/json/Node.h"

namespace zel::json::detail {

namespace {

#if defined(ZEL_ADDRESS_SANITIZER)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kClassBytes = alignof(std::max_align_t);
// The largest class holds a node; member map entries, the maps themselves and short
// element lists fit the smaller ones.
constexpr std::size_t kLargestBlock = (sizeof(Node) + kClassBytes - 1) & ~(kClassBytes - 1);
constexpr std::size_t kClassCount = kLargestBlock / kClassBytes;
constexpr std::size_t kChunkBytes = 32 * 1024;
static_assert(kChunkBytes >= 64 * kLargestBlock, "a chunk holds many blocks of every class");

struct FreeBlock {
    FreeBlock* next;
};

// One free list per class: blocks of (index + 1) * kClassBytes bytes.
thread_local FreeBlock* freeBlocks[kClassCount] = {};

// Every chunk stays reachable from here, for the life of the process.
struct Chunks {
    std::mutex lock;
    std::vector<void*> all;
};

Chunks& chunks() {
    static Chunks* made = new Chunks;
    return *made;
}

std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kClassBytes; }

void addChunk(std::size_t sizeClass) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    {
        Chunks& registry = chunks();
        const std::lock_guard guard(registry.lock);
        registry.all.push_back(chunk);
    }
    const std::size_t blockBytes = (sizeClass + 1) * kClassBytes;
    FreeBlock*& list = freeBlocks[sizeClass];
    for (std::size_t i = kChunkBytes / blockBytes; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
        block->next = list;
        list = block;
    }
}

}  // namespace

void* allocateBlock(std::size_t size) {
    if (!kPooled || size > kLargestBlock) return ::operator new(size);
    const std::size_t sizeClass = classOf(size);
    if (freeBlocks[sizeClass] == nullptr) addChunk(sizeClass);
    FreeBlock* block = freeBlocks[sizeClass];
    freeBlocks[sizeClass] = block->next;
    // The next block of the class is read when it is handed out: a tree's blocks come one
    // after another, and the list's order is the order of the last tree's frees.
    __builtin_prefetch(block->next);
    return block;
}

void freeBlock(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!kPooled || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& list = freeBlocks[classOf(size)];
    freed->next = list;
    list = freed;
}

}  // namespace zel::json::detail

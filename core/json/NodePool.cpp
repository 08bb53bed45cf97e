#include "core/json/NodePool.h"

#include <mutex>
#include <vector>

#include "core/json/Node.h"

namespace zel::json::detail {

namespace {

constexpr std::size_t kChunkBytes = 32 * 1024;
static_assert(sizeof(Node) <= kLargestBlock, "the largest class holds a node");
static_assert(kChunkBytes >= 64 * kLargestBlock, "a chunk holds many blocks of every class");

// Every chunk stays reachable from here, for the life of the process.
struct Chunks {
    std::mutex lock;
    std::vector<void*> all;
};

Chunks& chunks() {
    static Chunks* made = new Chunks;
    return *made;
}

}  // namespace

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

}  // namespace zel::json::detail

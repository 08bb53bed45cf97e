// Where the nodes, their member maps and their short element lists live: blocks in a few
// size classes carved from large chunks and kept on a free list per class and thread, so
// that building and dropping a tree costs no trip to the general allocator per node or per
// member. Chunks are never given back; a block freed on another thread joins that thread's
// list. Under AddressSanitizer every block is its own allocation again, so that a use
// after free is still caught. Taking and giving back a block are inline: a tree costs
// one of each per node.
#pragma once
#include <cstddef>
#include <new>

namespace zel::json::detail {

#if defined(ZEL_ADDRESS_SANITIZER)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

inline constexpr std::size_t kClassBytes = alignof(std::max_align_t);
// The largest class holds a node (Node.cpp checks it); member map entries, the maps
// themselves and short element lists fit the smaller ones.
inline constexpr std::size_t kLargestBlock = 96;
inline constexpr std::size_t kClassCount = kLargestBlock / kClassBytes;

struct FreeBlock {
    FreeBlock* next;
};

// One free list per class: blocks of (index + 1) * kClassBytes bytes.
inline thread_local FreeBlock* freeBlocks[kClassCount] = {};

constexpr std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kClassBytes; }

// Fills the empty free list of a class from a new chunk.
void addChunk(std::size_t sizeClass);

// A block of `size` bytes; sizes above the largest class go to the general allocator.
inline void* allocateBlock(std::size_t size) {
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

// `size` as given to allocateBlock.
inline void freeBlock(void* block, std::size_t size) noexcept {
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

// A standard allocator over the pool, for the containers inside a node. Stateless: any two
// compare equal, so containers may swap and move their storage freely.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocateBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { freeBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace zel::json::detail

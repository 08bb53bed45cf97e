// Where the nodes, their member maps and their short element lists live: blocks in a few
// size classes carved from large chunks and kept on a free list per class and thread, so
// that building and dropping a tree costs no trip to the general allocator per node or per
// member. Chunks are never given back; a block freed on another thread joins that thread's
// list. Under AddressSanitizer every block is its own allocation again, so that a use
// after free is still caught.
#pragma once
#include <cstddef>
#include <new>

namespace zel::json::detail {

// A block of `size` bytes; sizes above the largest class go to the general allocator.
void* allocateBlock(std::size_t size);
// `size` as given to allocateBlock.
void freeBlock(void* block, std::size_t size) noexcept;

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

// Where the nodes live: blocks of one size carved from large chunks and kept on a free
// list per thread, so that building and dropping a tree costs no trip to the general
// allocator per node. Chunks are never given back; a block freed on another thread joins
// that thread's list. Under AddressSanitizer every node is its own allocation again, so
// that a use after free is still caught.
#pragma once
#include <cstddef>

namespace zel::json::detail {

// A block of `size` bytes; sizes other than the pool's go to the general allocator.
void* allocateNode(std::size_t size);
// `size` as given to allocateNode.
void freeNode(void* block, std::size_t size) noexcept;

}  // namespace zel::json::detail

// "AI MdMemory Suite" 3: memory blocks the host hands out (for example the art found by a
// matching query). A handle points at the block's address; the plug-in frees the block
// with MdMemoryDisposeHandle.
#pragma once
#include <sdk/sp_basic.h>

typedef void** AIMdMemoryHandle;

constexpr const char* kAIMdMemorySuite = "AI MdMemory Suite";
constexpr std::int32_t kAIMdMemorySuiteVersion = 3;

// Function table of "AI MdMemory Suite" 3 in the host's order; unnamed entries are placeholders.
struct AIMdMemorySuite {
    void* reserved0;
    // 2nd: frees a block the host handed out.
    AIErr (*MdMemoryDisposeHandle)(AIMdMemoryHandle handle);
};
static_assert(offsetof(AIMdMemorySuite, MdMemoryDisposeHandle) == 1 * sizeof(void*));

extern AIMdMemorySuite* sAIMdMemory;

// GlobalAlloc and friends over a table of blocks. Every block, fixed or moveable, is
// reached through its handle and GlobalLock: a handle is never a pointer here.
#include "internal.h"
#include "internal_global_memory.h"

#include <win32/testing_clipboard.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Block handles lie outside the address space a pointer can hold, so a handle used as
// a pointer faults at once.
constexpr std::uintptr_t kFirstHandle = 0x0001000000000000;
constexpr std::uintptr_t kHandleStep = 8;

struct Block {
    std::vector<BYTE> bytes;  // at least one byte, so a lock always gives a distinct pointer
    SIZE_T size = 0;
    int locks = 0;
    bool ownedByClipboard = false;
};

struct Blocks {
    std::mutex mutex;
    std::uintptr_t next = kFirstHandle;
    std::map<std::uintptr_t, Block> live;
};

Blocks& blocks() {
    static Blocks* b = new Blocks;  // never destroyed: usable from any static destructor
    return *b;
}

Block* find(HGLOBAL handle) {
    const auto it = blocks().live.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == blocks().live.end() ? nullptr : &it->second;
}

}  // namespace

namespace win32impl {

bool giveBlockToClipboard(HGLOBAL handle) {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    Block* block = find(handle);
    if (block == nullptr || block->ownedByClipboard) return false;
    block->ownedByClipboard = true;
    return true;
}

void freeClipboardBlock(HGLOBAL handle) {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    blocks().live.erase(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace win32impl

namespace win32::testing {

int liveGlobalBlocks() {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    return static_cast<int>(blocks().live.size());
}

}  // namespace win32::testing

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
    Block block;
    try {
        block.bytes.assign(dwBytes == 0 ? 1 : dwBytes, 0);  // always zeroed, GMEM_ZEROINIT or not
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    } catch (const std::length_error&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    block.size = dwBytes;
    std::lock_guard<std::mutex> lock(blocks().mutex);
    const std::uintptr_t handle = blocks().next;
    blocks().next += kHandleStep;
    blocks().live.emplace(handle, std::move(block));
    return reinterpret_cast<HGLOBAL>(handle);
}

LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    Block* block = find(hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++block->locks;
    return block->bytes.data();
}

BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    Block* block = find(hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    --block->locks;
    if (block->locks == 0) {
        SetLastError(NO_ERROR);
        return FALSE;
    }
    return TRUE;
}

SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    const Block* block = find(hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return block->size;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
    std::lock_guard<std::mutex> lock(blocks().mutex);
    const Block* block = find(hMem);
    if (block == nullptr || block->ownedByClipboard) {
        SetLastError(ERROR_INVALID_HANDLE);
        return hMem;
    }
    blocks().live.erase(reinterpret_cast<std::uintptr_t>(hMem));
    return nullptr;
}

}  // extern "C"

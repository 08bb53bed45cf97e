// The clipboard: one per process, opened by one thread at a time, holding one memory
// block per format. A block handed over with SetClipboardData belongs to the clipboard
// until it is replaced or emptied.
#include "internal.h"
#include "internal_global_memory.h"

#include <win32/testing_clipboard.h>

#include <map>
#include <mutex>

namespace {

// openedBy holds the id of the thread that has the clipboard open; data maps each format to the
// block that the clipboard owns.
struct Clipboard {
    std::mutex mutex;
    DWORD openedBy = 0;  // thread id; 0 when closed
    // A test switch that makes SetClipboardData fail with ERROR_NOT_ENOUGH_MEMORY while the block
    // stays with the caller.
    bool refuseData = false;
    std::map<UINT, HGLOBAL> data;
};

Clipboard& clipboard() {
    static Clipboard* c = new Clipboard;  // never destroyed: usable from any static destructor
    return *c;
}

bool openedByCaller(const Clipboard& c) { return c.openedBy != 0 && c.openedBy == GetCurrentThreadId(); }

// Frees each block and empties the map; both EmptyClipboard and resetClipboard use it.
void freeAll(Clipboard& c) {
    for (const auto& [format, block] : c.data) win32impl::freeClipboardBlock(block);
    c.data.clear();
}

}  // namespace

namespace win32::testing {

bool isClipboardOpen() {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    return clipboard().openedBy != 0;
}

void refuseClipboardData(bool refuse) {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    clipboard().refuseData = refuse;
}

// Closes the clipboard whichever thread opened it.
void resetClipboard() {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    Clipboard& c = clipboard();
    freeAll(c);
    c.openedBy = 0;
    c.refuseData = false;
}

}  // namespace win32::testing

extern "C" {

// The owner window is only checked, not stored. A second open by the same thread succeeds, and a
// single CloseClipboard then closes it.
BOOL WINAPI OpenClipboard(HWND hWndNewOwner) {
    if (hWndNewOwner != nullptr && !IsWindow(hWndNewOwner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    Clipboard& c = clipboard();
    if (c.openedBy != 0 && !openedByCaller(c)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    c.openedBy = GetCurrentThreadId();
    return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    Clipboard& c = clipboard();
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    c.openedBy = 0;
    return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    Clipboard& c = clipboard();
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    freeAll(c);
    return TRUE;
}

// Every check comes before giveBlockToClipboard, so on any failure the block still belongs to the
// caller.
HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem) {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    Clipboard& c = clipboard();
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (uFormat == 0 || hMem == nullptr) {  // no delayed rendering here
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (c.refuseData) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (!win32impl::giveBlockToClipboard(hMem)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const auto previous = c.data.find(uFormat);
    // The old block for the format is freed only once the new one has been accepted.
    if (previous != c.data.end()) win32impl::freeClipboardBlock(previous->second);
    c.data[uFormat] = hMem;
    return hMem;
}

HANDLE WINAPI GetClipboardData(UINT uFormat) {
    std::lock_guard<std::mutex> lock(clipboard().mutex);
    Clipboard& c = clipboard();
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    const auto it = c.data.find(uFormat);
    // A format that is absent gives nullptr without setting the last error, and the block returned
    // still belongs to the clipboard.
    return it == c.data.end() ? nullptr : it->second;
}

}  // extern "C"

// Cursors and icons made from bitmaps, the system's shared cursors, and the current mouse
// cursor. An icon keeps a copy of its colour bitmap, so the caller deletes the bitmaps it
// passed in. Destroying the current cursor leaves no cursor current. The system cursors have
// no picture and cannot be destroyed.
#include "internal_gdi.h"

#include <win32/testing_cursors.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Cursor handles lie outside the address space a pointer can hold, apart from GDI's.
constexpr std::uintptr_t kFirstCursor = 0x0005000000000000;
constexpr std::uintptr_t kHandleStep = 4;
// The shared system cursors, one fixed handle each, below the made ones.
constexpr std::uintptr_t kSystemArrow = 0x0004FFFFFFFF0000;
constexpr std::uintptr_t kSystemSizeWE = 0x0004FFFFFFFF0004;

bool isSystemCursor(std::uintptr_t handle) { return handle == kSystemArrow || handle == kSystemSizeWE; }

struct Cursors {
    std::mutex mutex;
    std::uintptr_t next = kFirstCursor;
    std::map<std::uintptr_t, win32::testing::CursorImage> images;
    std::uintptr_t current = 0;
};

Cursors& cursors() {
    static Cursors* c = new Cursors;  // never destroyed: usable from any static destructor
    return *c;
}

std::uintptr_t key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

namespace win32::testing {

std::optional<CursorImage> cursorImage(HCURSOR cursor) {
    std::lock_guard<std::mutex> lock(cursors().mutex);
    const auto it = cursors().images.find(key(cursor));
    if (it == cursors().images.end()) return std::nullopt;
    return it->second;
}

int liveCursors() {
    std::lock_guard<std::mutex> lock(cursors().mutex);
    return static_cast<int>(cursors().images.size());
}

}  // namespace win32::testing

extern "C" {

HICON WINAPI CreateIconIndirect(PICONINFO piconinfo) {
    // Only colour icons: the colour bitmap's alpha gives the shape, the mask is not read.
    if (piconinfo == nullptr || piconinfo->hbmColor == nullptr || !win32impl::bitmapImage(piconinfo->hbmMask)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::optional<win32impl::BitmapImage> colour = win32impl::bitmapImage(piconinfo->hbmColor);
    if (!colour) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    win32::testing::CursorImage image;
    image.width = colour->width;
    image.height = colour->height;
    image.icon = piconinfo->fIcon != FALSE;
    image.hotSpotX = image.icon ? colour->width / 2 : int(piconinfo->xHotspot);
    image.hotSpotY = image.icon ? colour->height / 2 : int(piconinfo->yHotspot);
    image.pixels = std::move(colour->pixels);

    std::lock_guard<std::mutex> lock(cursors().mutex);
    const std::uintptr_t handle = cursors().next;
    cursors().next += kHandleStep;
    cursors().images.emplace(handle, std::move(image));
    return reinterpret_cast<HICON>(handle);
}

BOOL WINAPI DestroyIcon(HICON hIcon) {
    std::lock_guard<std::mutex> lock(cursors().mutex);
    if (cursors().images.erase(key(hIcon)) == 0) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    if (cursors().current == key(hIcon)) cursors().current = 0;
    return TRUE;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
    std::lock_guard<std::mutex> lock(cursors().mutex);
    if (hCursor != nullptr && cursors().images.count(key(hCursor)) == 0 && !isSystemCursor(key(hCursor))) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    const std::uintptr_t previous = cursors().current;
    cursors().current = key(hCursor);
    return reinterpret_cast<HCURSOR>(previous);
}

HCURSOR WINAPI GetCursor(void) {
    std::lock_guard<std::mutex> lock(cursors().mutex);
    return reinterpret_cast<HCURSOR>(cursors().current);
}

HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName) {
    // Only the system's own cursors: no cursor resources are read from modules.
    if (hInstance == nullptr && lpCursorName == IDC_ARROW) return reinterpret_cast<HCURSOR>(kSystemArrow);
    if (hInstance == nullptr && lpCursorName == IDC_SIZEWE) return reinterpret_cast<HCURSOR>(kSystemSizeWE);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

}  // extern "C"

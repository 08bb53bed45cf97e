// Device-independent bitmaps: 24 or 32 bits per pixel, uncompressed, in memory the caller
// writes through the pointer it gets back; and bitmaps compatible with a context, which
// are the same, 32 bits, top-down.
#include "internal_gdi.h"

#include <cstdint>
#include <limits>

namespace {

// Keeps one bitmap's pixels addressable with an int count.
constexpr std::int64_t kMaxPixels = std::numeric_limits<int>::max() / 4;

}  // namespace

extern "C" {

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection,
                                DWORD offset) {
    if (ppvBits != nullptr) *ppvBits = nullptr;
    if (pbmi == nullptr || ppvBits == nullptr || hSection != nullptr || usage != DIB_RGB_COLORS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& header = pbmi->bmiHeader;
    const std::int64_t width = header.biWidth;
    const std::int64_t height = header.biHeight < 0 ? -std::int64_t(header.biHeight) : header.biHeight;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 || (header.biBitCount != 32 && header.biBitCount != 24) ||
        header.biCompression != BI_RGB || width <= 0 || height <= 0 || width * height > kMaxPixels) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return win32impl::addBitmapObject(int(width), int(height), header.biBitCount, header.biHeight < 0, ppvBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    // Every context here draws in 32 bits, so one bitmap format suits them all.
    if (!win32impl::liveContext(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (cx <= 0 || cy <= 0 || std::int64_t(cx) * cy > kMaxPixels) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* bits = nullptr;
    return win32impl::addBitmapObject(cx, cy, 32, true, &bits);
}

}  // extern "C"

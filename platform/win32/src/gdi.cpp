// Device contexts and GDI objects. A context starts with the stock system font selected;
// an object selected into a live context cannot be deleted.
#include "internal.h"
#include "internal_gdi.h"

#include <win32/testing_gdi.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace {

// GDI handles lie outside the address space a pointer can hold.
constexpr std::uintptr_t kFirstObject = 0x0003000000000000;
// Contexts count from a separate base, so a context handle and an object handle never share a
// value and a lookup in the wrong map fails.
constexpr std::uintptr_t kFirstContext = 0x0004000000000000;
constexpr std::uintptr_t kHandleStep = 4;

enum class ContextKind { Window, Memory };

// font holds the key of the selected font. Every live context counts once in that font's
// selections.
struct Context {
    ContextKind kind;
    HWND window;
    std::uintptr_t font;
};

struct FontObject {
    LOGFONTW logFont;
    bool stock = false;
    int selections = 0;  // live contexts that have it selected
};

struct BitmapObject {
    int width;
    int height;
    // Says whether rows run top to bottom in bits. When false, bitmapImage flips them.
    bool topDown;
    std::vector<std::uint32_t> bits;  // never resized: callers hold a pointer into it
};

// The one instance, guarded by mutex, holds every object and context. Both counters only grow, so
// handles are not reused. systemFont stays 0 until the stock font is made, and no handle can equal
// 0 since handles start at kFirstObject.
struct Gdi {
    std::mutex mutex;
    std::uintptr_t nextObject = kFirstObject;
    std::uintptr_t nextContext = kFirstContext;
    std::map<std::uintptr_t, FontObject> fonts;
    std::map<std::uintptr_t, BitmapObject> bitmaps;
    std::map<std::uintptr_t, Context> contexts;
    std::uintptr_t systemFont = 0;
};

std::uintptr_t key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// The caller holds the lock.
std::uintptr_t addFont(Gdi& gdi, FontObject font) {
    const std::uintptr_t handle = gdi.nextObject;
    gdi.nextObject += kHandleStep;
    gdi.fonts.emplace(handle, font);
    return handle;
}

// Made on first use, with the caller holding the lock. The copied name includes its terminator.
std::uintptr_t stockSystemFont(Gdi& gdi) {
    if (gdi.systemFont == 0) {
        FontObject font{};
        font.logFont.lfHeight = 16;
        font.logFont.lfWeight = FW_BOLD;
        font.logFont.lfCharSet = ANSI_CHARSET;
        const wchar_t name[] = L"System";
        for (std::size_t i = 0; i < sizeof(name) / sizeof(name[0]); ++i) font.logFont.lfFaceName[i] = name[i];
        font.stock = true;
        gdi.systemFont = addFont(gdi, font);
    }
    return gdi.systemFont;
}

Gdi& gdi() {
    static Gdi* g = new Gdi;  // never destroyed: usable from any static destructor
    return *g;
}

HDC addContext(ContextKind kind, HWND window) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    Gdi& g = gdi();
    const std::uintptr_t font = stockSystemFont(g);
    // The new context selects the system font, so that font's count rises along with the context.
    ++g.fonts.at(font).selections;
    const std::uintptr_t handle = g.nextContext;
    g.nextContext += kHandleStep;
    g.contexts.emplace(handle, Context{kind, window, font});
    return reinterpret_cast<HDC>(handle);
}

// Ends a context of the given kind (and window, for window contexts).
bool removeContext(HDC dc, ContextKind kind, HWND window) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    Gdi& g = gdi();
    const auto it = g.contexts.find(key(dc));
    if (it == g.contexts.end() || it->second.kind != kind) return false;
    // A window context is released only with the window it was taken for. The selected font's
    // count then drops, so that font can be deleted again.
    if (kind == ContextKind::Window && it->second.window != window) return false;
    --g.fonts.at(it->second.font).selections;
    g.contexts.erase(it);
    return true;
}

}  // namespace

namespace win32impl {

HFONT addFontObject(const LOGFONTW& logFont) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    FontObject font{};
    font.logFont = logFont;
    return reinterpret_cast<HFONT>(addFont(gdi(), font));
}

HBITMAP addBitmapObject(int width, int height, bool topDown, void** bits) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    Gdi& g = gdi();
    const std::uintptr_t handle = g.nextObject;
    g.nextObject += kHandleStep;
    // The bits pointer handed back points into this map node's vector, which std::map keeps in
    // place until the bitmap is erased.
    BitmapObject& bitmap = g.bitmaps[handle];
    bitmap = BitmapObject{width, height, topDown, std::vector<std::uint32_t>(std::size_t(width) * height)};
    *bits = bitmap.bits.data();
    return reinterpret_cast<HBITMAP>(handle);
}

std::optional<BitmapImage> bitmapImage(HBITMAP handle) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    const auto it = gdi().bitmaps.find(key(handle));
    if (it == gdi().bitmaps.end()) return std::nullopt;
    const BitmapObject& bitmap = it->second;
    BitmapImage image{bitmap.width, bitmap.height, bitmap.bits};
    // Bottom-up storage is flipped so the image is always top-down. With height 3, image row 0
    // comes from stored row 2.
    if (!bitmap.topDown) {
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.bits.begin() + std::ptrdiff_t(bitmap.height - 1 - row) * bitmap.width, bitmap.width,
                        image.pixels.begin() + std::ptrdiff_t(row) * bitmap.width);
        }
    }
    return image;
}

// Also serves as the liveness test for a context, as CreateCompatibleDC uses it.
std::optional<SelectedFont> selectedFont(HDC dc) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    const auto it = gdi().contexts.find(key(dc));
    if (it == gdi().contexts.end()) return std::nullopt;
    const FontObject& font = gdi().fonts.at(it->second.font);
    return SelectedFont{font.logFont, font.stock};
}

}  // namespace win32impl

namespace win32::testing {

// Stock fonts are left out, so a test that releases everything it made sees zero.
int liveGdiHandles() {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    int live = static_cast<int>(gdi().contexts.size() + gdi().bitmaps.size());
    for (const auto& [handle, font] : gdi().fonts) live += font.stock ? 0 : 1;
    return live;
}

}  // namespace win32::testing

extern "C" {

HDC WINAPI GetDC(HWND hWnd) {
    // A null window is accepted and gives a context with no window.
    if (hWnd != nullptr && !IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return addContext(ContextKind::Window, hWnd);
}

// Returns 0, with no error code set, when the handle, the kind or the window does not match.
int WINAPI ReleaseDC(HWND hWnd, HDC hDC) { return removeContext(hDC, ContextKind::Window, hWnd) ? 1 : 0; }

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    if (hdc != nullptr && !win32impl::selectedFont(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return addContext(ContextKind::Memory, nullptr);
}

BOOL WINAPI DeleteDC(HDC hdc) {
    if (!removeContext(hdc, ContextKind::Memory, nullptr)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// Only fonts can be selected here, and any other handle fails. The old font's count drops before
// the new one's rises, so reselecting the same font leaves it unchanged. The previous font's
// handle is returned so the caller can select it back.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    Gdi& g = gdi();
    const auto context = g.contexts.find(key(hdc));
    const auto font = g.fonts.find(key(h));
    if (context == g.contexts.end() || font == g.fonts.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const std::uintptr_t previous = context->second.font;
    --g.fonts.at(previous).selections;
    ++font->second.selections;
    context->second.font = font->first;
    return reinterpret_cast<HGDIOBJ>(previous);
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    std::lock_guard<std::mutex> lock(gdi().mutex);
    if (gdi().bitmaps.erase(key(ho)) > 0) return TRUE;  // bitmaps are never selected
    const auto font = gdi().fonts.find(key(ho));
    if (font != gdi().fonts.end() && font->second.stock) return TRUE;  // stock objects stay
    // A font still selected into any context cannot be deleted and reports ERROR_INVALID_HANDLE,
    // as an unknown handle does.
    if (font == gdi().fonts.end() || font->second.selections > 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    gdi().fonts.erase(font);
    return TRUE;
}

}  // extern "C"

// Device contexts: of a window's client area (GetDC, BeginPaint), of the whole window
// (GetWindowDC), of the screen (GetDC(NULL)) and in memory (CreateCompatibleDC). A context
// starts with the system font, the white brush and the black pen selected, as on Windows.
#include "internal.h"
#include "internal_gdi.h"

namespace win32impl {

namespace {

constexpr std::uintptr_t kHandleStep = 4;

// Takes the lock itself, so the caller must not hold it. Every context starts with the stock font,
// brush and pen selected, each counted in its selections. A memory context also gets its bitmap
// slot filled from stockObject(g, -1), counted the same way, and a label numbered from a shared
// counter, which BitBlt records use to name it.
HDC addContext(Context context) {
    GdiLock lock(gdi().mutex);
    Gdi& g = gdi();
    context.font = stockObject(g, SYSTEM_FONT);
    context.brush = stockObject(g, WHITE_BRUSH);
    context.pen = stockObject(g, BLACK_PEN);
    ++g.objects.at(context.font).selections;
    ++g.objects.at(context.brush).selections;
    ++g.objects.at(context.pen).selections;
    if (context.kind == ContextKind::Memory) {
        context.bitmap = stockObject(g, -1);
        ++g.objects.at(context.bitmap).selections;
        context.label = "mem#" + std::to_string(g.nextMemoryLabel++);
    }
    const std::uintptr_t handle = g.nextContext;
    g.nextContext += kHandleStep;
    g.contexts.emplace(handle, std::move(context));
    return reinterpret_cast<HDC>(handle);
}

// Ends a context of the given kind (and window, for window contexts).
bool removeContext(HDC dc, ContextKind kind, HWND window) {
    GdiLock lock(gdi().mutex);
    Gdi& g = gdi();
    const auto it = g.contexts.find(gdiKey(dc));
    if (it == g.contexts.end()) return false;
    Context& c = it->second;
    // Screen contexts are released like window contexts, so ReleaseDC ends both and must pass the
    // window the context stored. DeleteDC ends only memory contexts.
    const bool windowKind = c.kind == ContextKind::Window || c.kind == ContextKind::Screen;
    if ((kind == ContextKind::Memory) != (c.kind == ContextKind::Memory)) return false;
    if (windowKind && c.window != window) return false;
    // Zero slots, such as the bitmap of a non-memory context, are skipped.
    for (std::uintptr_t object : {c.font, c.brush, c.pen, c.bitmap})
        if (object) --g.objects.at(object).selections;
    // The context owns its clip region and frees it here.
    if (c.clip) drawingLibrary().cairo_region_destroy(c.clip);
    g.contexts.erase(it);
    return true;
}

}  // namespace

HDC windowContext(HWND h, bool wholeWindow, const cairo_region_t* paintClip) {
    WindowArea area;
    if (!windowArea(h, wholeWindow, paintClip, &area)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    Context context{ContextKind::Window};
    context.window = h;
    context.surface = area.top;
    context.origin = area.origin;
    context.clip = area.clip;
    context.label = area.label;
    {
        GdiLock lock(gdi().mutex);
        surfaceOf(gdi(), area.top, area.topSize);
    }
    return addContext(std::move(context));
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

HDC WINAPI GetDC(HWND hWnd) {
    if (hWnd == nullptr) {
        // The screen context has no window and no surface, so drawing on it only records.
        Context screen{ContextKind::Screen};
        screen.label = "screen";
        return addContext(std::move(screen));
    }
    return windowContext(hWnd, false, nullptr);
}

HDC WINAPI GetWindowDC(HWND hWnd) {
    if (hWnd == nullptr) return GetDC(nullptr);
    return windowContext(hWnd, true, nullptr);
}

int WINAPI ReleaseDC(HWND hWnd, HDC hDC) { return removeContext(hDC, ContextKind::Window, hWnd) ? 1 : 0; }

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    if (hdc != nullptr && !selectedFont(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return addContext(Context{ContextKind::Memory});
}

BOOL WINAPI DeleteDC(HDC hdc) {
    if (!removeContext(hdc, ContextKind::Memory, nullptr)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

}  // extern "C"

// The GDI object and device-context tables shared by the GDI sources: objects and
// selection (gdi_objects.cpp), contexts (gdi_contexts.cpp), drawing (gdi_draw.cpp, text
// in text_layout.cpp), window surfaces (surfaces.cpp) and the draw record (draw_record.cpp).
//
// One mutex guards the tables and the surfaces. Code holding it never takes the window
// manager's mutex; the window manager may call in here while holding its own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "internal_drawing.h"

namespace win32impl {

enum class ObjectKind { Font, Brush, Pen, Bitmap };

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}
    ObjectKind kind;
    bool stock = false;
    int selections = 0;  // live contexts that have it selected
    LOGFONTW font{};
    COLORREF color = 0;  // brushes and pens
    bool null = false;   // NULL_BRUSH, NULL_PEN, PS_NULL
    int penWidth = 1;
    int penStyle = PS_SOLID;
    // Bitmaps: rows of 24- or 32-bit pixels, each row padded to 4 bytes; never resized
    // (callers hold a pointer into them).
    int width = 0;
    int height = 0;
    int bitCount = 32;
    bool topDown = true;
    std::vector<std::uint8_t> bits;
    int stride() const { return ((width * bitCount / 8) + 3) & ~3; }
};

enum class ContextKind { Window, Memory, Screen };

struct Context {
    explicit Context(ContextKind k) : kind(k) {}
    ContextKind kind;
    HWND window = nullptr;   // the window it was taken for (window contexts)
    HWND surface = nullptr;  // the top-level window whose surface it draws on
    POINT origin{};          // of logical (0,0) on the surface
    cairo_region_t* clip = nullptr;  // surface coordinates; owned
    std::string label;       // "Class#id", "mem#n", "screen"
    std::uintptr_t font = 0, brush = 0, pen = 0, bitmap = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position{};
};

struct Gdi {
    std::mutex mutex;
    std::uintptr_t nextObject = 0;
    std::uintptr_t nextContext = 0;
    std::map<std::uintptr_t, GdiObject> objects;
    std::map<std::uintptr_t, Context> contexts;
    std::map<int, std::uintptr_t> stock;  // stock index -> handle
    std::map<HWND, cairo_surface_t*> surfaces;  // per top-level window
    int nextMemoryLabel = 0;
};

Gdi& gdi();  // never destroyed: usable from any static destructor
using GdiLock = std::lock_guard<std::mutex>;

inline std::uintptr_t gdiKey(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// ---- gdi_objects.cpp (call with the GDI lock held) ----
std::uintptr_t addObject(Gdi& g, GdiObject object);
std::uintptr_t stockObject(Gdi& g, int index);
// The object of a handle, or null; `kind` filters.
GdiObject* findObject(Gdi& g, const void* handle, std::optional<ObjectKind> kind = std::nullopt);
// A brush handle as FillRect takes it: a brush, or a system colour index + 1.
std::optional<COLORREF> brushColor(Gdi& g, HBRUSH brush, bool* isNull);

// A new logical font object.
HFONT addFontObject(const LOGFONTW& logFont);

// The font selected into a device context. `stock` marks the system font a context starts
// with, a bitmap font without tables. Nothing when the context is not alive.
struct SelectedFont {
    LOGFONTW logFont;
    bool stock;
};
std::optional<SelectedFont> selectedFont(HDC dc);
// Whether the device context is alive (takes the GDI lock).
bool liveContext(HDC dc);

// The screen's resolution (96 at scale 1), and a size in pixels at 96 dpi brought to it,
// as Windows scales the metrics of window frames for the system's resolution.
int screenDpi();
int scaledForScreen(int pixelsAt96);

// A new 24- or 32-bit device-independent bitmap, all pixels 0; `bits` receives its pixel
// memory, rows top-down or bottom-up as `topDown` says.
HBITMAP addBitmapObject(int width, int height, int bitCount, bool topDown, void** bits);

// A bitmap's pixels as a cairo image (top-down, 32 bits) while something draws on it or
// reads it; `finish` writes what was drawn back into the bitmap's own layout.
class BitmapSurface {
public:
    explicit BitmapSurface(GdiObject& bitmap);
    ~BitmapSurface();
    BitmapSurface(const BitmapSurface&) = delete;
    BitmapSurface& operator=(const BitmapSurface&) = delete;
    cairo_surface_t* surface() const { return surface_; }
    void finish();

private:
    GdiObject& bitmap_;
    std::vector<std::uint32_t> scratch_;
    cairo_surface_t* surface_ = nullptr;
};

// A copy of a live bitmap's pixels, rows top-down, one 32-bit value per pixel (24-bit
// pixels opaque), and the bits per pixel the bitmap keeps them in.
struct BitmapImage {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    int bitCount = 32;
};
std::optional<BitmapImage> bitmapImage(HBITMAP bitmap);

// ---- gdi_contexts.cpp ----
// What a window context needs of the window manager, gathered under its lock.
struct WindowArea {
    HWND top = nullptr;
    SIZE topSize{};
    POINT origin{};
    cairo_region_t* clip = nullptr;  // owned by the caller
    std::string label;
};
// A device context on a window's client area (or whole window), clipped to it, its
// ancestors' client areas and (with WS_CLIPCHILDREN) without its children; `paintClip`
// (client coordinates) narrows it further for a paint pass.
HDC windowContext(HWND h, bool wholeWindow, const cairo_region_t* paintClip);

// ---- paint.cpp (takes the window manager's lock) ----
// The area a context of window `h` draws on; false for a dead window.
bool windowArea(HWND h, bool wholeWindow, const cairo_region_t* paintClip, WindowArea* out);

// ---- window_surfaces.cpp (GDI lock held) ----
// The top-level window's surface, made or remade at that size.
cairo_surface_t* surfaceOf(Gdi& g, HWND top, SIZE size);
// Called by the window manager when a window goes (takes the GDI lock).
void dropSurface(HWND top);

// ---- gdi_draw.cpp ----
// A line of text at (x, y), the top-left corner of its cell, in logical coordinates.
struct TextRun {
    int x;
    int y;
    std::wstring text;
};
// Draws the runs in the context's font and text colour (in OPAQUE mode over their cells in
// the background colour), clipped to `clip` when given, and records `entry`.
bool drawTextRuns(HDC dc, const std::vector<TextRun>& runs, const RECT* clip, const std::string& entry);
// Runs `paint` with a cairo context on the context's target (null when it has none),
// translated to the context's origin and clipped, and records the line it returns (none
// when empty). False (ERROR_INVALID_HANDLE) for a dead context. GDI+ draws through it.
bool drawWithCairo(HDC dc, const std::function<std::string(cairo_t*)>& paint);
// The same with the context itself (its pen, brush and position), under the GDI lock.
bool drawWithContext(HDC dc, const std::function<std::string(cairo_t*, Context&)>& paint);
void setSourceColor(cairo_t* cr, COLORREF color);
// A pen as the record writes it: "#rrggbb width", or "null".
std::string penText(const GdiObject& pen);

// ---- draw_record.cpp ----
void record(const Context& context, const std::string& entry);
std::string colorText(COLORREF color);
std::string rectText(const RECT& r);
std::string fontText(const LOGFONTW& font);
std::string quoted(std::wstring_view text);

}  // namespace win32impl

// GDI objects: fonts, brushes, pens and bitmaps, the stock objects, selecting objects into
// contexts and deleting them. An object selected into a live context cannot be deleted.
#include "internal.h"
#include "internal_gdi.h"

#include <win32/testing_gdi.h>

#include <algorithm>
#include <cstring>

namespace win32impl {

namespace {

// GDI handles lie outside the address space a pointer can hold.
constexpr std::uintptr_t kFirstObject = 0x0003000000000000;
// Handles advance by 4 from kFirstObject and the counter never goes back, so a deleted object's
// handle is never given out again.
constexpr std::uintptr_t kHandleStep = 4;

// The name is cut to LF_FACESIZE - 1 characters, so the zero-initialised last element stays its
// terminator.
GdiObject fontObject(const wchar_t* face, LONG height, LONG weight) {
    GdiObject font{ObjectKind::Font};
    font.font.lfHeight = height;
    font.font.lfWeight = weight;
    font.font.lfCharSet = ANSI_CHARSET;
    for (std::size_t i = 0; face[i] != 0 && i < LF_FACESIZE - 1; ++i) font.font.lfFaceName[i] = face[i];
    return font;
}

// Brush is the default kind, and pens, fonts and bitmaps replace the object. Whatever the index,
// the result is marked stock, so DeleteObject leaves it in place and liveGdiHandles does not count
// it.
GdiObject makeStock(int index) {
    GdiObject o{ObjectKind::Brush};
    switch (index) {
    case WHITE_BRUSH: o.color = RGB(255, 255, 255); break;
    case LTGRAY_BRUSH: o.color = RGB(192, 192, 192); break;
    case GRAY_BRUSH: o.color = RGB(128, 128, 128); break;
    case DKGRAY_BRUSH: o.color = RGB(64, 64, 64); break;
    case BLACK_BRUSH: o.color = RGB(0, 0, 0); break;
    case NULL_BRUSH: o.null = true; break;
    case WHITE_PEN: o = GdiObject{ObjectKind::Pen}; o.color = RGB(255, 255, 255); break;
    case BLACK_PEN: o = GdiObject{ObjectKind::Pen}; o.color = RGB(0, 0, 0); break;
    case NULL_PEN: o = GdiObject{ObjectKind::Pen}; o.null = true; break;
    // The system font is a bitmap font without tables; the GUI font is the dialogs' face.
    case SYSTEM_FONT: o = fontObject(L"System", 16, FW_BOLD); break;
    case DEFAULT_GUI_FONT: o = fontObject(L"Tahoma", -11, FW_NORMAL); break;
    default:
        // Each system colour gets its own cached brush, whose colour is read from GetSysColor
        // once, when the brush is first made.
        if (index >= 1000) {  // GetSysColorBrush: 1000 + colour index
            o.color = GetSysColor(index - 1000);
            break;
        }
        o = GdiObject{ObjectKind::Bitmap};  // the 1 x 1 bitmap a memory context starts with
        o.width = 1;
        o.height = 1;
        o.bits.assign(4, 0);
        break;
    }
    o.stock = true;
    return o;
}

}  // namespace

// The registry is heap-allocated and never freed, so it outlives static destruction. Contexts are
// numbered from their own base, so context and object handles do not collide.
Gdi& gdi() {
    static Gdi* g = [] {
        auto* made = new Gdi;
        made->nextObject = kFirstObject;
        made->nextContext = 0x0004000000000000;
        return made;
    }();
    return *g;
}

// The caller must hold the registry mutex. The object is moved into the map under the handle that
// is returned.
std::uintptr_t addObject(Gdi& g, GdiObject object) {
    const std::uintptr_t handle = g.nextObject;
    g.nextObject += kHandleStep;
    g.objects.emplace(handle, std::move(object));
    return handle;
}

// The object is made on the first request for an index; every later request returns the same
// cached handle. The caller holds the lock.
std::uintptr_t stockObject(Gdi& g, int index) {
    const auto it = g.stock.find(index);
    if (it != g.stock.end()) return it->second;
    const std::uintptr_t handle = addObject(g, makeStock(index));
    g.stock.emplace(index, handle);
    return handle;
}

// Without a kind, any object matches. An object of the wrong kind is reported like an unknown
// handle.
GdiObject* findObject(Gdi& g, const void* handle, std::optional<ObjectKind> kind) {
    const auto it = g.objects.find(gdiKey(handle));
    if (it == g.objects.end() || (kind && it->second.kind != *kind)) return nullptr;
    return &it->second;
}

// Values 1 to COLOR_BTNHIGHLIGHT + 1 follow the Win32 convention of passing a system colour index
// plus one as a brush, so COLOR_WINDOW + 1 yields GetSysColor(COLOR_WINDOW). A null brush returns
// its colour with *isNull set, and an unknown handle returns nothing.
std::optional<COLORREF> brushColor(Gdi& g, HBRUSH brush, bool* isNull) {
    *isNull = false;
    const auto value = gdiKey(brush);
    if (value > 0 && value <= COLOR_BTNHIGHLIGHT + 1) return GetSysColor(static_cast<int>(value - 1));
    GdiObject* o = findObject(g, brush, ObjectKind::Brush);
    if (!o) return std::nullopt;
    *isNull = o->null;
    return o->color;
}

HFONT addFontObject(const LOGFONTW& logFont) {
    GdiLock lock(gdi().mutex);
    GdiObject font{ObjectKind::Font};
    font.font = logFont;
    return reinterpret_cast<HFONT>(addObject(gdi(), font));
}

// The pixel buffer is zero-filled to stride times height bytes. *bits is looked up in the stored
// object after insertion, because the local object was moved from.
HBITMAP addBitmapObject(int width, int height, int bitCount, bool topDown, void** bits) {
    GdiLock lock(gdi().mutex);
    GdiObject bitmap{ObjectKind::Bitmap};
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitCount = bitCount;
    bitmap.topDown = topDown;
    bitmap.bits.assign(std::size_t(bitmap.stride()) * height, 0);
    const std::uintptr_t handle = addObject(gdi(), std::move(bitmap));
    *bits = gdi().objects.at(handle).bits.data();
    return reinterpret_cast<HBITMAP>(handle);
}

// The DIB is copied into a top-down ARGB32 scratch buffer for cairo. A bottom-up bitmap has its
// rows reversed, so scratch row 0 is the last stored row. A 24-bit pixel stored as B, G, R bytes
// 10, 20, 30 becomes the opaque value 0xFF1E140A, while 32-bit rows are copied with their alpha
// unchanged.
BitmapSurface::BitmapSurface(GdiObject& bitmap) : bitmap_(bitmap) {
    const int w = bitmap.width;
    const int h = bitmap.height;
    scratch_.resize(std::size_t(w) * h);
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* from = bitmap.bits.data() + std::size_t(bitmap.topDown ? row : h - 1 - row) * bitmap.stride();
        std::uint32_t* to = scratch_.data() + std::size_t(row) * w;
        if (bitmap.bitCount == 32) {
            std::memcpy(to, from, std::size_t(w) * 4);
        } else {
            for (int x = 0; x < w; ++x)
                to[x] = 0xFF000000u | (std::uint32_t(from[3 * x + 2]) << 16) | (std::uint32_t(from[3 * x + 1]) << 8) |
                        from[3 * x];
        }
    }
    surface_ = drawingLibrary().cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(scratch_.data()),
                                                                    CAIRO_FORMAT_ARGB32, w, h, w * 4);
}

// Destruction only releases the cairo surface, so drawing reaches the bitmap only if finish was
// called first.
BitmapSurface::~BitmapSurface() { drawingLibrary().cairo_surface_destroy(surface_); }

// Pending cairo drawing is flushed first, then the scratch rows are written back in the bitmap's
// own row order. For 24 bits only the low three bytes are kept, as B, G and R, and alpha is
// dropped.
void BitmapSurface::finish() {
    drawingLibrary().cairo_surface_flush(surface_);
    const int w = bitmap_.width;
    const int h = bitmap_.height;
    for (int row = 0; row < h; ++row) {
        std::uint8_t* to = bitmap_.bits.data() + std::size_t(bitmap_.topDown ? row : h - 1 - row) * bitmap_.stride();
        const std::uint32_t* from = scratch_.data() + std::size_t(row) * w;
        if (bitmap_.bitCount == 32) {
            std::memcpy(to, from, std::size_t(w) * 4);
        } else {
            for (int x = 0; x < w; ++x) {
                to[3 * x] = static_cast<std::uint8_t>(from[x]);
                to[3 * x + 1] = static_cast<std::uint8_t>(from[x] >> 8);
                to[3 * x + 2] = static_cast<std::uint8_t>(from[x] >> 16);
            }
        }
    }
}

// Returns a top-down ARGB copy of a non-stock bitmap. The view is never finished, because nothing
// is drawn into it.
std::optional<BitmapImage> bitmapImage(HBITMAP handle) {
    GdiLock lock(gdi().mutex);
    GdiObject* bitmap = findObject(gdi(), handle, ObjectKind::Bitmap);
    if (!bitmap || bitmap->stock) return std::nullopt;
    BitmapSurface view(*bitmap);
    const auto* data =
        reinterpret_cast<const std::uint32_t*>(drawingLibrary().cairo_image_surface_get_data(view.surface()));
    return BitmapImage{bitmap->width, bitmap->height,
                       std::vector<std::uint32_t>(data, data + std::size_t(bitmap->width) * bitmap->height),
                       bitmap->bitCount};
}

bool liveContext(HDC dc) {
    GdiLock lock(gdi().mutex);
    return gdi().contexts.count(gdiKey(dc)) != 0;
}

std::optional<SelectedFont> selectedFont(HDC dc) {
    GdiLock lock(gdi().mutex);
    const auto it = gdi().contexts.find(gdiKey(dc));
    if (it == gdi().contexts.end()) return std::nullopt;
    const GdiObject& font = gdi().objects.at(it->second.font);
    // The flag is true only for the stock System font, which GetFontData refuses because it has no
    // tables. A font created with the name System is not flagged, and neither is DEFAULT_GUI_FONT.
    return SelectedFont{font.font, font.stock && font.font.lfFaceName == std::wstring_view(L"System")};
}

}  // namespace win32impl

using namespace win32impl;

namespace win32::testing {

// The count covers contexts plus every non-stock object, so tests can see whether something was
// created and not freed.
int liveGdiHandles() {
    GdiLock lock(gdi().mutex);
    int live = static_cast<int>(gdi().contexts.size());
    for (const auto& [handle, object] : gdi().objects) live += object.stock ? 0 : 1;
    return live;
}

}  // namespace win32::testing

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiLock lock(gdi().mutex);
    GdiObject brush{ObjectKind::Brush};
    // Only the low 24 bits, the RGB part, are kept.
    brush.color = color & 0xFFFFFF;
    return reinterpret_cast<HBRUSH>(addObject(gdi(), brush));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    if (iStyle != PS_SOLID && iStyle != PS_DASH && iStyle != PS_DOT && iStyle != PS_NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    GdiLock lock(gdi().mutex);
    GdiObject pen{ObjectKind::Pen};
    pen.color = color & 0xFFFFFF;
    pen.penStyle = iStyle;
    // A width of zero or below becomes one pixel.
    pen.penWidth = std::max(1, cWidth);
    pen.null = iStyle == PS_NULL;
    return reinterpret_cast<HPEN>(addObject(gdi(), pen));
}

HGDIOBJ WINAPI GetStockObject(int i) {
    // The range from WHITE_BRUSH to NULL_PEN and the two fonts are exactly the stock cases that
    // makeStock names; any other index returns null.
    const bool known = (i >= WHITE_BRUSH && i <= NULL_PEN) || i == SYSTEM_FONT || i == DEFAULT_GUI_FONT;
    if (!known) return nullptr;
    GdiLock lock(gdi().mutex);
    return reinterpret_cast<HGDIOBJ>(stockObject(gdi(), i));
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
    if (nIndex < 0 || nIndex > COLOR_BTNHIGHLIGHT) return nullptr;
    GdiLock lock(gdi().mutex);
    return reinterpret_cast<HBRUSH>(stockObject(gdi(), 1000 + nIndex));
}

// The log entry is built while the lock is held, and it is recorded only after the slot has been
// swapped. The selection counts adjusted here are what DeleteObject checks. Each slot of a live
// context must already hold an existing object, since the previous handle is looked up with at().
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    std::string entry;
    HGDIOBJ previousHandle = nullptr;
    {
        GdiLock lock(gdi().mutex);
        Gdi& g = gdi();
        const auto context = g.contexts.find(gdiKey(hdc));
        GdiObject* object = findObject(g, h);
        if (context == g.contexts.end() || object == nullptr) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        Context& c = context->second;
        std::uintptr_t* slot = nullptr;
        switch (object->kind) {
        case ObjectKind::Font: slot = &c.font; entry = "SelectObject font " + fontText(object->font); break;
        case ObjectKind::Brush:
            slot = &c.brush;
            entry = "SelectObject brush " + (object->null ? std::string("null") : colorText(object->color));
            break;
        case ObjectKind::Pen:
            slot = &c.pen;
            entry = "SelectObject pen " + (object->null ? std::string("null")
                                                        : colorText(object->color) + " " + std::to_string(object->penWidth));
            break;
        case ObjectKind::Bitmap:
            // Bitmaps go into memory contexts only, and into one context at a time.
            if (c.kind != ContextKind::Memory || (object->selections > 0 && !object->stock)) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return nullptr;
            }
            slot = &c.bitmap;
            entry = "SelectObject bitmap " + std::to_string(object->width) + "x" + std::to_string(object->height);
            break;
        }
        // Selecting the object that is already in the slot decrements and then increments its
        // count, leaving it unchanged, and returns the same handle.
        const std::uintptr_t previous = *slot;
        --g.objects.at(previous).selections;
        ++object->selections;
        *slot = gdiKey(h);
        previousHandle = reinterpret_cast<HGDIOBJ>(previous);
        record(c, entry);
    }
    return previousHandle;
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    GdiLock lock(gdi().mutex);
    const auto it = gdi().objects.find(gdiKey(ho));
    if (it == gdi().objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A stock object reports success but stays registered, so later GetStockObject calls return a
    // handle that still works.
    if (it->second.stock) return TRUE;  // stock objects stay
    // A selected object is refused until another object takes its place in every context that
    // holds it.
    if (it->second.selections > 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    gdi().objects.erase(it);
    return TRUE;
}

}  // extern "C"

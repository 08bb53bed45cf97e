// Pictures of windows: pending painting is finished first, then the top-level window's
// surface is composed with the visible pop-ups it owns that lie above it, and cropped to
// the window asked for. The screen's picture composes every visible top-level window on
// the desktop's colour instead, cropped to the windows' union.
#include "internal.h"
#include "internal_gdi.h"
#include "internal_windows.h"

#include <win32/testing_paint.h>

#include <cstdio>

using namespace win32impl;

namespace {

// A top-level window and its window rectangle in screen coordinates.
struct Layer {
    HWND top;
    RECT onScreen;
};

struct Picture {
    RECT crop;                 // screen coordinates
    std::vector<Layer> layers;  // bottom to top
    bool desktop = false;      // the desktop's colour under the layers
};

// cairo takes colour channels from 0 to 1, so the byte value is scaled by 255.
constexpr double kDesktopGray = double(0x40) / 255.0;

bool ownedBy(Window* w, HWND owner) {
    // Follows the owner chain, so a pop-up owned through another pop-up still counts. The depth
    // cap stops an owner cycle from looping forever.
    for (int depth = 0; w && depth < 64; ++depth) {
        if (w->owner == owner) return true;
        w = findWindow(w->owner);
    }
    return false;
}

std::optional<Picture> plan(HWND hwnd) {
    Lock lock(windowState().mutex);
    Window* w = findWindow(hwnd);
    if (!w) return std::nullopt;
    Window* top = topLevelOf(w);
    // The crop is the rectangle of the window asked for, which may be a child. The layers belong
    // to its top-level window.
    Picture picture{windowRectOnScreen(*w), {}};
    const auto& order = windowState().zOrder;
    std::vector<Layer> above;  // topmost first
    // zOrder is walked from its front up to the top-level window, and those windows are gathered
    // as lying above it. Owned pop-ups behind it are left out.
    for (HWND h : order) {
        if (h == top->handle) break;
        Window* popup = findWindow(h);
        if (popup && (popup->style & WS_VISIBLE) && ownedBy(popup, top->handle))
            above.push_back(Layer{h, windowRectOnScreen(*popup)});
    }
    picture.layers.push_back(Layer{top->handle, windowRectOnScreen(*top)});
    // Reversing `above` gives bottom-to-top order: the top-level window first, then its pop-ups
    // from lowest to highest.
    picture.layers.insert(picture.layers.end(), above.rbegin(), above.rend());
    return picture;
}

// Every visible top-level window, bottom first; null when none is shown.
std::optional<Picture> planScreen(HWND) {
    Lock lock(windowState().mutex);
    Picture picture{RECT{}, {}, true};
    const auto& order = windowState().zOrder;
    // Reverse order gives the bottom window first, as composing needs.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Window* w = findWindow(*it);
        if (!w || w->messageOnly || !(w->style & WS_VISIBLE)) continue;
        const RECT onScreen = windowRectOnScreen(*w);
        // Empty rectangles are skipped so they cannot widen the crop.
        if (onScreen.right <= onScreen.left || onScreen.bottom <= onScreen.top) continue;
        if (picture.layers.empty()) {
            picture.crop = onScreen;
        } else {
            // The union of (0,0,100,100) and (50,20,300,80) is (0,0,300,100).
            picture.crop.left = std::min(picture.crop.left, onScreen.left);
            picture.crop.top = std::min(picture.crop.top, onScreen.top);
            picture.crop.right = std::max(picture.crop.right, onScreen.right);
            picture.crop.bottom = std::max(picture.crop.bottom, onScreen.bottom);
        }
        picture.layers.push_back(Layer{*it, onScreen});
    }
    if (picture.layers.empty()) return std::nullopt;
    return picture;
}

using Planner = std::optional<Picture> (*)(HWND);

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace win32::testing {

namespace {

// The composed picture as a new surface (the caller destroys it), or null when the planner
// finds nothing to show.
cairo_surface_t* compose(HWND hwnd, Planner planner = plan) {
    // Planning happens twice. The first plan says which windows to repaint, and RDW_UPDATENOW may
    // run paint handlers that move, show or hide windows, so the second plan describes the state
    // after painting. The plan's window lock is released before the redraw.
    auto before = planner(hwnd);
    if (!before) return nullptr;
    for (const Layer& layer : before->layers) RedrawWindow(layer.top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto picture = planner(hwnd);  // painting may have moved things
    if (!picture) return nullptr;
    const RECT& crop = picture->crop;
    GdiLock lock(gdi().mutex);
    cairo_surface_t* out = drawingLibrary().cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, std::max<LONG>(1, crop.right - crop.left), std::max<LONG>(1, crop.bottom - crop.top));
    cairo_t* cr = drawingLibrary().cairo_create(out);
    if (picture->desktop) {
        drawingLibrary().cairo_set_source_rgb(cr, kDesktopGray, kDesktopGray, kDesktopGray);
        drawingLibrary().cairo_paint(cr);
    }
    for (const Layer& layer : picture->layers) {
        const SIZE size{layer.onScreen.right - layer.onScreen.left, layer.onScreen.bottom - layer.onScreen.top};
        cairo_surface_t* surface = surfaceOf(gdi(), layer.top, size);
        // Each layer is placed at its offset from the crop origin. Whatever falls outside the
        // output surface is clipped.
        drawingLibrary().cairo_set_source_surface(cr, surface, layer.onScreen.left - crop.left,
                                                  layer.onScreen.top - crop.top);
        drawingLibrary().cairo_paint(cr);
    }
    drawingLibrary().cairo_destroy(cr);
    // Flushed so pixelsOf can read the raw data directly.
    drawingLibrary().cairo_surface_flush(out);
    return out;
}

// pngOf and pixelsOf each destroy the surface they are given, so every surface compose returns is
// consumed exactly once.
std::vector<std::uint8_t> pngOf(cairo_surface_t* out) {
    if (!out) return {};
    std::vector<std::uint8_t> png;
    drawingLibrary().cairo_surface_write_to_png_stream(out, appendBytes, &png);
    drawingLibrary().cairo_surface_destroy(out);
    return png;
}

bool writeFile(const std::vector<std::uint8_t>& png, const std::string& path) {
    if (png.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose is checked as well, since buffered bytes are only written then.
    return std::fclose(file) == 0 && written;
}

Pixels pixelsOf(cairo_surface_t* out) {
    if (!out) return {};
    Pixels pixels{
        drawingLibrary().cairo_image_surface_get_width(out), drawingLibrary().cairo_image_surface_get_height(out), {}};
    const int stride = drawingLibrary().cairo_image_surface_get_stride(out);
    const unsigned char* data = drawingLibrary().cairo_image_surface_get_data(out);
    for (int y = 0; y < pixels.height; ++y) {
        // cairo may pad rows, so the stride can exceed width * 4. Each row is therefore copied on
        // its own as premultiplied 32-bit ARGB words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        pixels.argb.insert(pixels.argb.end(), row, row + pixels.width);
    }
    drawingLibrary().cairo_surface_destroy(out);
    return pixels;
}

}  // namespace

std::vector<std::uint8_t> snapshotPng(HWND hwnd) { return pngOf(compose(hwnd)); }

Pixels snapshotPixels(HWND hwnd) { return pixelsOf(compose(hwnd)); }

// The screen planners ignore the window, so null is passed.
Pixels snapshotScreenPixels() { return pixelsOf(compose(nullptr, planScreen)); }

std::vector<std::uint8_t> snapshotScreenPng() { return pngOf(compose(nullptr, planScreen)); }

bool snapshotScreen(const std::string& path) { return writeFile(snapshotScreenPng(), path); }

bool snapshot(HWND hwnd, const std::string& path) { return writeFile(snapshotPng(hwnd), path); }

}  // namespace win32::testing

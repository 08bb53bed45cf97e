// The surface of each top-level window: a cairo ARGB32 image of the window's size that
// the window's contexts and those of its descendants draw on.
#include "internal.h"
#include "internal_gdi.h"

namespace win32impl {

cairo_surface_t* surfaceOf(Gdi& g, HWND top, SIZE size) {
    auto it = g.surfaces.find(top);
    if (it != g.surfaces.end()) {
        cairo_surface_t* s = it->second;
        const bool keep =
            (size.cx == 0 && size.cy == 0) || (drawingLibrary().cairo_image_surface_get_width(s) == size.cx &&
                                               drawingLibrary().cairo_image_surface_get_height(s) == size.cy);
        if (keep) return s;
        drawingLibrary().cairo_surface_destroy(s);
        g.surfaces.erase(it);
    }
    cairo_surface_t* s = drawingLibrary().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max<LONG>(size.cx, 1),
                                                                     std::max<LONG>(size.cy, 1));
    g.surfaces.emplace(top, s);
    return s;
}

void dropSurface(HWND top) {
    GdiLock lock(gdi().mutex);
    auto it = gdi().surfaces.find(top);
    if (it == gdi().surfaces.end()) return;
    drawingLibrary().cairo_surface_destroy(it->second);
    gdi().surfaces.erase(it);
}

}  // namespace win32impl

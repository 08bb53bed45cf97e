// libwin32_svg.so: the web browser's SVG renderer (../src/svg_renderer.h) over librsvg. Its
// one exported function hands libwin32.so the table of what it does.
#include "../src/svg_renderer.h"

#include <librsvg/rsvg.h>

namespace {

// Where the picture goes: its own size in pixels when its root gives an absolute width and
// height, else the box's width with the aspect of its view box, else the box.
RsvgRectangle viewportOf(RsvgHandle* handle, int boxWidth, int boxHeight) {
    gdouble width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return {0, 0, width, height};
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0)
        return {0, 0, double(boxWidth), boxWidth * viewBox.height / viewBox.width};
    return {0, 0, double(boxWidth), double(boxHeight)};
}

void drawPicture(cairo_t* cr, const std::string& svg, int boxWidth, int boxHeight) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        g_clear_error(&error);
        return;
    }
    rsvg_handle_set_dpi(handle, 96);
    const RsvgRectangle viewport = viewportOf(handle, boxWidth, boxHeight);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, boxWidth, boxHeight);
    cairo_clip(cr);
    rsvg_handle_render_document(handle, cr, &viewport, &error);
    g_clear_error(&error);
    cairo_restore(cr);
    g_object_unref(handle);
}

}  // namespace

// Typed as libwin32.so calls it (const void* (*)()): a call through a pointer of another
// function type is undefined.
extern "C" __attribute__((visibility("default"))) const void* win32_svg_renderer() {
    static const oleimpl::SvgRenderer renderer{&drawPicture};
    return &renderer;
}

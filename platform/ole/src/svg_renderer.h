// The SVG renderer of the web browser: libwin32_svg.so, over librsvg, loaded beside
// libwin32.so at the first picture drawn (internal_own_libraries.h), so that a process that
// draws no SVG never maps librsvg and its dependencies.
#pragma once

#include <cairo.h>

#include <string>

namespace oleimpl {

// The table the renderer's one exported function (kSvgRendererEntry) returns.
struct SvgRenderer {
    // Draws the picture `svg` (a document with its namespaces) at the origin: at its own
    // size in pixels when its root gives an absolute width and height, else at the box's
    // width with the aspect of its view box, else filling the box; clipped to the box.
    // Markup that is no picture draws nothing, as a browser shows nothing for it.
    void (*draw)(cairo_t* cr, const std::string& svg, int boxWidth, int boxHeight);
};

inline constexpr const char* kSvgRendererLibrary = "libwin32_svg.so";
inline constexpr const char* kSvgRendererEntry = "win32_svg_renderer";

}  // namespace oleimpl

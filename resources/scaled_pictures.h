// What the picture generators of this folder share: every picture is drawn in 1x units at
// the scales 1, 1.5 and 2, written as <stem>@<scale>x.png, and announced with the line of
// resources/manifest that embeds it.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>

namespace scaled_pictures {

using Drawing = std::function<void(cairo_t*)>;

struct Scale {
    double factor;
    const char* suffix;
};
inline constexpr Scale kScales[] = {{1.0, "1x"}, {1.5, "1.5x"}, {2.0, "2x"}};

// A square picture size1x * factor pixels wide, the drawing working in 1x units.
inline bool writePicture(const std::string& path, int size1x, double factor, const Drawing& draw) {
    const int size = int(size1x * factor);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, factor, factor);
    draw(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// One picture per scale into folder, with the resource ids firstId, firstId + 1 and
// firstId + 2 printed as manifest lines under group (the folder's name in resources/).
inline bool writeScaledSet(const std::string& folder, const std::string& group, const std::string& stem, int firstId,
                           int size1x, const Drawing& draw) {
    int id = firstId;
    for (const Scale& scale : kScales) {
        const std::string file = stem + "@" + scale.suffix + ".png";
        if (!writePicture(folder + "/" + file, size1x, scale.factor, draw)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return false;
        }
        std::printf("PNGI|%d|%s/%s\n", id++, group.c_str(), file.c_str());
    }
    return true;
}

// The output folder, the generator's one argument; null after printing the usage.
inline const char* outputFolder(int argc, char** argv) {
    if (argc == 2) return argv[1];
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return nullptr;
}

}  // namespace scaled_pictures

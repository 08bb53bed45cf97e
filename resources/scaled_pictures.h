// What the picture generators of this folder share: every picture is drawn in 1x units at
// the scales its widget asks for (1, 1.5 and 2 unless told), written as
// <stem>@<scale>x.png, and announced with the line of resources/manifest that embeds it.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace scaled_pictures {

using Drawing = std::function<void(cairo_t*)>;

inline constexpr double kPi = 3.14159265358979323846;

struct Scale {
    double factor;
    const char* suffix;
};
// The framework's screen scale steps, in the order of its image ids: 1x, 1.5x, 2x, 3x, 4x.
inline constexpr Scale kScales[] = {{1.0, "1x"}, {1.5, "1.5x"}, {2.0, "2x"}, {3.0, "3x"}, {4.0, "4x"}};

// A picture width1x x height1x units, drawn at factor pixels per unit.
inline bool writePicture(const std::string& path, int width1x, int height1x, double factor, const Drawing& draw) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width1x * factor), int(height1x * factor));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, factor, factor);
    draw(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// A tag pointing left with a punched hole, the shape of the plug-in's pictures: the tip at
// (tip, middle of top and bottom), the shoulders at x = shoulder, the hole's centre at x =
// holeX. Adds the outline and the hole as a path to fill with the even-odd rule it sets.
struct Tag {
    double tip, shoulder, right, top, bottom, holeX, holeRadius;
};
inline void tagPath(cairo_t* cr, const Tag& tag) {
    const double middle = (tag.top + tag.bottom) / 2;
    cairo_move_to(cr, tag.tip, middle);
    cairo_line_to(cr, tag.shoulder, tag.top);
    cairo_line_to(cr, tag.right, tag.top);
    cairo_line_to(cr, tag.right, tag.bottom);
    cairo_line_to(cr, tag.shoulder, tag.bottom);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, tag.holeX, middle, tag.holeRadius, 0, -2 * kPi);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// One scale step of a picture and the resource id it is embedded under.
struct Step {
    Scale scale;
    int id;
};

// One picture per step into folder, each printed as a manifest line under group (the
// folder's name in resources/).
inline bool writeSteps(const std::string& folder, const std::string& group, const std::string& stem, int width1x,
                       int height1x, const std::vector<Step>& steps, const Drawing& draw) {
    for (const Step& step : steps) {
        const std::string file = stem + "@" + step.scale.suffix + ".png";
        if (!writePicture(folder + "/" + file, width1x, height1x, step.scale.factor, draw)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return false;
        }
        std::printf("PNGI|%d|%s/%s\n", step.id, group.c_str(), file.c_str());
    }
    return true;
}

// A square picture at the scales 1, 1.5 and 2, with the resource ids firstId, firstId + 1
// and firstId + 2.
inline bool writeScaledSet(const std::string& folder, const std::string& group, const std::string& stem, int firstId,
                           int size1x, const Drawing& draw) {
    const std::vector<Step> steps = {{kScales[0], firstId}, {kScales[1], firstId + 1}, {kScales[2], firstId + 2}};
    return writeSteps(folder, group, stem, size1x, size1x, steps, draw);
}

// The steps of a picture numbered as the tag plug-in numbers them: from base, 1x, 2x, 1.5x,
// 3x and 4x; `count` of them in the framework's order (3: 1x, 1.5x, 2x; 5: all).
inline std::vector<Step> tagPluginSteps(int base, int count) {
    constexpr int kOffsets[] = {0, 2, 1, 3, 4};  // of 1x, 1.5x, 2x, 3x, 4x
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) steps.push_back({kScales[i], base + kOffsets[i]});
    return steps;
}

// The output folder, the generator's one argument; null after printing the usage.
inline const char* outputFolder(int argc, char** argv) {
    if (argc == 2) return argv[1];
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return nullptr;
}

}  // namespace scaled_pictures

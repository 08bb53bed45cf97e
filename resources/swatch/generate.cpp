// Draws the column view's "swatch" picture, a 16-unit square of three colour bands in a
// rounded frame, for the light and the dark theme at the scales 1, 1.5 and 2. Writes
// swatch-<theme>@<scale>x.png into the folder given and prints the lines of the views test module's manifest
// that embed them (light 3100-3102, dark 3103-3105). Built and run by generate.sh.
#include <cairo.h>

#include "scaled_pictures.h"

namespace {

void drawSwatch(cairo_t* cr, double frame) {
    const double bands[3][3] = {{0.86, 0.16, 0.16}, {0.20, 0.62, 0.30}, {0.16, 0.47, 0.86}};
    for (int band = 0; band < 3; ++band) {
        cairo_rectangle(cr, 2 + band * 4, 2, 4, 12);
        cairo_set_source_rgb(cr, bands[band][0], bands[band][1], bands[band][2]);
        cairo_fill(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 4, 4, 2.5, scaled_pictures::kPi, 1.5 * scaled_pictures::kPi);
    cairo_arc(cr, 12, 4, 2.5, 1.5 * scaled_pictures::kPi, 2 * scaled_pictures::kPi);
    cairo_arc(cr, 12, 12, 2.5, 0, 0.5 * scaled_pictures::kPi);
    cairo_arc(cr, 4, 12, 2.5, 0.5 * scaled_pictures::kPi, scaled_pictures::kPi);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, frame, frame, frame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = scaled_pictures::outputFolder(argc, argv);
    if (folder == nullptr) return 2;
    using scaled_pictures::kScales;
    // A dark frame reads on the light theme, a light one on the dark theme.
    const bool light = scaled_pictures::writeSteps(folder, "swatch", "swatch-light", 16, 16,
                                                   {{kScales[0], 3100}, {kScales[1], 3101}, {kScales[2], 3102}},
                                                   [](cairo_t* cr) { drawSwatch(cr, 0.25); });
    const bool dark = scaled_pictures::writeSteps(folder, "swatch", "swatch-dark", 16, 16,
                                                  {{kScales[0], 3103}, {kScales[1], 3104}, {kScales[2], 3105}},
                                                  [](cairo_t* cr) { drawSwatch(cr, 0.85); });
    return light && dark ? 0 : 1;
}

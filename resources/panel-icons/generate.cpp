// Draws the default panel icon, a tag with a punched hole, at the scales 1, 1.5 and 2
// (16, 24 and 32 pixels square). Mid grey ink with a darker edge, so one picture reads on
// both the dark and the light themes. Writes panel@<scale>x.png into the folder given and
// prints the lines of resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include "scaled_pictures.h"

namespace {

void drawIcon(cairo_t* cr) {
    // In a 16-unit square, with rounded joins.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    scaled_pictures::tagPath(cr, {1.5, 6, 14.5, 3, 13, 6.5, 1.4});
    cairo_set_source_rgb(cr, 0.60, 0.60, 0.60);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.30);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = scaled_pictures::outputFolder(argc, argv);
    if (folder == nullptr) return 2;
    return scaled_pictures::writeScaledSet(folder, "panel-icons", "panel", 2501, 16, drawIcon) ? 0 : 1;
}

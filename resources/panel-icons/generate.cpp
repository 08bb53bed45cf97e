// Draws the default panel icon, a tag with a punched hole, at the scales 1, 1.5 and 2
// (16, 24 and 32 pixels square). Mid grey ink with a darker edge, so one picture reads on
// both the dark and the light themes. Writes panel@<scale>x.png into the folder given and
// prints the lines of resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include "scaled_pictures.h"

namespace {

// The tag in a 16-unit square: a body with a pointed left end, rounded joins.
void tagPath(cairo_t* cr) {
    cairo_move_to(cr, 1.5, 8);
    cairo_line_to(cr, 6, 3);
    cairo_line_to(cr, 14.5, 3);
    cairo_line_to(cr, 14.5, 13);
    cairo_line_to(cr, 6, 13);
    cairo_close_path(cr);
}

void drawIcon(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tagPath(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 6.5, 8, 1.4, 0, -2 * 3.14159265358979323846);  // the hole, cut out
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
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

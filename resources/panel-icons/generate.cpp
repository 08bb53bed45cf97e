// Draws the default panel icon, a tag with a punched hole, at the scales 1, 1.5 and 2
// (16, 24 and 32 pixels square). Mid grey ink with a darker edge, so one picture reads on
// both the dark and the light themes. Writes panel@<scale>x.png into the folder given and
// prints the lines of resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include <cstdio>
#include <string>

namespace {

struct Scale {
    double factor;
    const char* suffix;
    int id;
};
constexpr Scale kScales[] = {{1.0, "1x", 2501}, {1.5, "1.5x", 2502}, {2.0, "2x", 2503}};

// The tag in a 16-unit square: a body with a pointed left end, rounded joins.
void tagPath(cairo_t* cr) {
    cairo_move_to(cr, 1.5, 8);
    cairo_line_to(cr, 6, 3);
    cairo_line_to(cr, 14.5, 3);
    cairo_line_to(cr, 14.5, 13);
    cairo_line_to(cr, 6, 13);
    cairo_close_path(cr);
}

bool writePicture(const Scale& scale, const std::string& path) {
    const int size = int(16 * scale.factor);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale.factor, scale.factor);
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
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    for (const Scale& scale : kScales) {
        const std::string file = std::string("panel@") + scale.suffix + ".png";
        if (!writePicture(scale, std::string(argv[1]) + "/" + file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("PNGI|%d|panel-icons/%s\n", scale.id, file.c_str());
    }
    return 0;
}

// Draws the alert icon, an exclamation mark on an amber disc, for the light and the dark
// themes at the scales 1, 1.5 and 2 (30, 45 and 60 pixels square). On the dark theme the
// disc is lighter and the mark dark, so both read against their background. Writes
// alert-<theme>@<scale>x.png into the folder given and prints the lines of
// resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include <cstdio>
#include <string>

namespace {

struct Rgb {
    double r, g, b;
};

struct Theme {
    const char* name;
    int firstId;  // 1x; 1.5x and 2x follow
    Rgb disc, edge, mark;
};
constexpr Theme kThemes[] = {
    {"light", 200, {0.93, 0.62, 0.10}, {0.66, 0.40, 0.04}, {1.00, 1.00, 1.00}},
    {"dark", 210, {0.98, 0.74, 0.26}, {0.80, 0.52, 0.10}, {0.16, 0.16, 0.16}},
};

struct Scale {
    double factor;
    const char* suffix;
};
constexpr Scale kScales[] = {{1.0, "1x"}, {1.5, "1.5x"}, {2.0, "2x"}};

constexpr double kPi = 3.14159265358979323846;

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// In a 30-unit square: the disc, then the mark's bar (narrowing downwards) and dot.
void drawIcon(cairo_t* cr, const Theme& theme) {
    cairo_arc(cr, 15, 15, 13.5, 0, 2 * kPi);
    setColor(cr, theme.disc);
    cairo_fill_preserve(cr);
    setColor(cr, theme.edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    setColor(cr, theme.mark);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 12.6, 6.5);
    cairo_line_to(cr, 17.4, 6.5);
    cairo_line_to(cr, 16.1, 18.2);
    cairo_line_to(cr, 13.9, 18.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 15, 22.3, 1.9, 0, 2 * kPi);
    cairo_fill(cr);
}

bool writePicture(const Theme& theme, const Scale& scale, const std::string& path) {
    const int size = int(30 * scale.factor);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale.factor, scale.factor);
    drawIcon(cr, theme);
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
    for (const Theme& theme : kThemes) {
        int id = theme.firstId;
        for (const Scale& scale : kScales) {
            const std::string file = std::string("alert-") + theme.name + "@" + scale.suffix + ".png";
            if (!writePicture(theme, scale, std::string(argv[1]) + "/" + file)) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
            std::printf("PNGI|%d|alert-icons/%s\n", id++, file.c_str());
        }
    }
    return 0;
}

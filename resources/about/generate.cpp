// Draws the About box's pictures:
// - the banner across the top of the About dialog, 300 x 104 pixels (16500): the plug-in's
//   tag and name in white on a blue ground that darkens to the right, with a line on what
//   it does and the maker's name;
// - the help window's panel icon, a question mark on a blue disc, 16 units square at 1x,
//   1.5x and 2x for the light (20000-20002) and the dark theme (20005-20007; a lighter disc
//   and a dark mark).
// Writes <picture>@<scale>x.png into the folder given and prints the lines of
// resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include <string>
#include <utility>

#include "scaled_pictures.h"

namespace {

using scaled_pictures::kPi;
constexpr const char* kGroup = "about";

// In 300 x 104 units: the ground, a large tag with its hole and text lines, the name and
// the two lines of text beside it.
void banner(cairo_t* cr) {
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 300, 104);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.16, 0.45, 0.80);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.06, 0.20, 0.42);
    cairo_rectangle(cr, 0, 0, 300, 104);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);

    scaled_pictures::tagPath(cr, {18, 40, 86, 26, 78, 40, 5});
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.16, 0.45, 0.80);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [y, end] : {std::pair{42.0, 78.0}, std::pair{52.0, 74.0}, std::pair{62.0, 78.0}}) {
        cairo_move_to(cr, 54, y);
        cairo_line_to(cr, end, y);
    }
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 34);
    cairo_move_to(cr, 102, 56);
    cairo_show_text(cr, "Plaqet");
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, 104, 74);
    cairo_show_text(cr, "Document tags, kept up to date");
    cairo_set_source_rgb(cr, 0.75, 0.85, 0.97);
    cairo_set_font_size(cr, 9);
    cairo_move_to(cr, 104, 92);
    cairo_show_text(cr, "Kestrov");
}

struct Theme {
    const char* name;
    int firstId;  // 1x; 2x and 1.5x follow
    double disc[3], mark[3];
};
constexpr Theme kThemes[] = {
    {"light", 20000, {0.16, 0.45, 0.80}, {1, 1, 1}},
    {"dark", 20005, {0.45, 0.70, 0.97}, {0.12, 0.12, 0.12}},
};

// In a 16-unit square: the disc, the question mark's hook and its dot.
void helpIcon(cairo_t* cr, const Theme& theme) {
    cairo_arc(cr, 8, 8, 7.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, theme.disc[0], theme.disc[1], theme.disc[2]);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, theme.mark[0], theme.mark[1], theme.mark[2]);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, 8, 6, 2.6, kPi, 2.25 * kPi);
    cairo_curve_to(cr, 9.2, 8.4, 8, 8.6, 8, 9.8);
    cairo_stroke(cr);
    cairo_arc(cr, 8, 12.4, 1.1, 0, 2 * kPi);
    cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = scaled_pictures::outputFolder(argc, argv);
    if (folder == nullptr) return 2;
    if (!scaled_pictures::writeSteps(folder, kGroup, "banner", 300, 104, scaled_pictures::tagPluginSteps(16500, 1),
                                     banner))
        return 1;
    for (const Theme& theme : kThemes) {
        const auto draw = [&theme](cairo_t* cr) { helpIcon(cr, theme); };
        if (!scaled_pictures::writeSteps(folder, kGroup, std::string("help-") + theme.name, 16, 16,
                                         scaled_pictures::tagPluginSteps(theme.firstId, 3), draw))
            return 1;
    }
    return 0;
}

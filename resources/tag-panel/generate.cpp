// Draws the tag panel's pictures, each for the light and the dark themes (on the dark one
// the ink is light, so it reads on either background):
// - the panel icon, a tag with two lines of text, 16 units square at 1x and 2x
//   (16700-16701 light, 16704-16705 dark);
// - the preset icons, 20 x 14 units at 1x, 1.5x and 2x: a new page with a plus (18000-18007),
//   a pencil for renaming (18010-18017) and a waste bin for deleting (18020-18027). A
//   disabled icon is the same picture, veiled by the label that shows it;
// - the automatic update switch, 30 x 16 units at all five steps 1x to 4x: off, a grey
//   track with the knob on the left (24000-24009); on, a green track with the knob on the
//   right (24010-24019); update only, an amber track with the knob on the right and a
//   curved arrow on the track (24020-24029).
// Writes <picture>-<theme>@<scale>x.png into the folder given and prints the lines of
// resources/manifest that embed them. Built and run by generate.sh.
#include <cairo.h>

#include <string>

#include "scaled_pictures.h"

namespace {

using scaled_pictures::kPi;

struct Rgb {
    double r, g, b;
};

struct Theme {
    const char* name;
    int offset;     // added to the light theme's first id of the preset icons and the switch
    int panelIcon;  // the panel icon's id at 1x; at 2x the next
    Rgb ink;     // lines of the icons
    Rgb tag;     // the panel icon's tag
    Rgb off, on, updateOnly, knob;
};
constexpr Theme kThemes[] = {
    {"light", 0, 16700, {0.25, 0.25, 0.25}, {0.16, 0.45, 0.80}, {0.62, 0.62, 0.62}, {0.20, 0.62, 0.30},
     {0.90, 0.58, 0.08}, {1.00, 1.00, 1.00}},
    {"dark", 5, 16704, {0.85, 0.85, 0.85}, {0.40, 0.66, 0.95}, {0.40, 0.40, 0.40}, {0.30, 0.74, 0.40},
     {0.98, 0.72, 0.24}, {0.93, 0.93, 0.93}},
};

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void pen(cairo_t* cr, const Rgb& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// In a 16-unit square: a tag pointing left, its hole punched, two lines of text on it.
void panelIcon(cairo_t* cr, const Theme& theme) {
    scaled_pictures::tagPath(cr, {1, 5.5, 15, 2.5, 13.5, 5.5, 1.3});
    setColor(cr, theme.tag);
    cairo_fill(cr);
    pen(cr, {1, 1, 1}, 1.2);
    cairo_move_to(cr, 8.5, 6.5);
    cairo_line_to(cr, 13, 6.5);
    cairo_move_to(cr, 8.5, 9.5);
    cairo_line_to(cr, 12, 9.5);
    cairo_stroke(cr);
}

// In 20 x 14 units: a page with a folded corner and a plus beside it.
void newPreset(cairo_t* cr, const Theme& theme) {
    pen(cr, theme.ink, 1.1);
    cairo_move_to(cr, 3.5, 1.5);
    cairo_line_to(cr, 9, 1.5);
    cairo_line_to(cr, 12, 4.5);
    cairo_line_to(cr, 12, 12.5);
    cairo_line_to(cr, 3.5, 12.5);
    cairo_close_path(cr);
    cairo_move_to(cr, 9, 1.5);
    cairo_line_to(cr, 9, 4.5);
    cairo_line_to(cr, 12, 4.5);
    cairo_stroke(cr);
    pen(cr, theme.ink, 1.6);
    cairo_move_to(cr, 16, 5.5);
    cairo_line_to(cr, 16, 11.5);
    cairo_move_to(cr, 13, 8.5);
    cairo_line_to(cr, 19, 8.5);
    cairo_stroke(cr);
}

// In 20 x 14 units: a pencil lying from the lower left to the upper right, and the line it drew.
void renamePreset(cairo_t* cr, const Theme& theme) {
    pen(cr, theme.ink, 1.1);
    cairo_move_to(cr, 4, 11);     // the point
    cairo_line_to(cr, 5, 8);
    cairo_line_to(cr, 12, 1);
    cairo_line_to(cr, 15, 4);
    cairo_line_to(cr, 8, 11);
    cairo_close_path(cr);
    cairo_move_to(cr, 10.5, 2.5);  // the ferrule
    cairo_line_to(cr, 13.5, 5.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 4, 11);
    cairo_line_to(cr, 5, 8);
    cairo_line_to(cr, 8, 11);
    cairo_close_path(cr);
    setColor(cr, theme.ink);
    cairo_fill(cr);
    pen(cr, theme.ink, 1);
    cairo_move_to(cr, 10, 12.5);
    cairo_line_to(cr, 17, 12.5);
    cairo_stroke(cr);
}

// In 20 x 14 units: a waste bin with its lid, handle and three ribs.
void deletePreset(cairo_t* cr, const Theme& theme) {
    pen(cr, theme.ink, 1.1);
    cairo_move_to(cr, 5.5, 3);  // the lid
    cairo_line_to(cr, 14.5, 3);
    cairo_move_to(cr, 8.5, 3);  // the handle
    cairo_line_to(cr, 8.5, 1.2);
    cairo_line_to(cr, 11.5, 1.2);
    cairo_line_to(cr, 11.5, 3);
    cairo_move_to(cr, 6.5, 4.5);  // the bin, narrowing downwards
    cairo_line_to(cr, 7.3, 12.8);
    cairo_line_to(cr, 12.7, 12.8);
    cairo_line_to(cr, 13.5, 4.5);
    for (const double x : {8.7, 10.0, 11.3}) {
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x, 11.3);
    }
    cairo_stroke(cr);
}

enum class Switch { Off, On, UpdateOnly };

// In 30 x 16 units: a rounded track and its knob.
void autoUpdateSwitch(cairo_t* cr, const Theme& theme, Switch state) {
    const Rgb& track = state == Switch::Off ? theme.off : state == Switch::On ? theme.on : theme.updateOnly;
    roundedRect(cr, 1, 1, 28, 14, 7);
    setColor(cr, track);
    cairo_fill(cr);
    const double knobX = state == Switch::Off ? 8 : 22;
    cairo_arc(cr, knobX, 8, 5.5, 0, 2 * kPi);
    setColor(cr, theme.knob);
    cairo_fill(cr);
    if (state != Switch::UpdateOnly) return;
    // A curved arrow on the free part of the track: updating what is there.
    pen(cr, theme.knob, 1.3);
    cairo_arc(cr, 9, 8, 3.5, kPi * 0.15, kPi * 1.55);
    cairo_stroke(cr);
    cairo_move_to(cr, 11.2, 2.6);
    cairo_line_to(cr, 9.2, 4.5);
    cairo_line_to(cr, 11.9, 5.6);
    cairo_close_path(cr);
    setColor(cr, theme.knob);
    cairo_fill(cr);
}

using Draw = void (*)(cairo_t*, const Theme&);

struct Icon {
    const char* stem;
    int firstId;  // of the light theme at 1x
    Draw draw;
};
constexpr Icon kPresetIcons[] = {
    {"preset-new", 18000, newPreset},
    {"preset-rename", 18010, renamePreset},
    {"preset-delete", 18020, deletePreset},
};

struct SwitchPicture {
    const char* stem;
    int firstId;
    Switch state;
};
constexpr SwitchPicture kSwitches[] = {
    {"auto-update-off", 24000, Switch::Off},
    {"auto-update-on", 24010, Switch::On},
    {"auto-update-only", 24020, Switch::UpdateOnly},
};

constexpr const char* kGroup = "tag-panel";

std::string themed(const char* stem, const Theme& theme) { return std::string(stem) + "-" + theme.name; }

bool writeTheme(const std::string& folder, const Theme& theme) {
    using scaled_pictures::kScales;
    const std::vector<scaled_pictures::Step> panelSteps = {{kScales[0], theme.panelIcon},
                                                           {kScales[2], theme.panelIcon + 1}};
    if (!scaled_pictures::writeSteps(folder, kGroup, themed("panel", theme), 16, 16, panelSteps,
                                     [&theme](cairo_t* cr) { panelIcon(cr, theme); }))
        return false;
    for (const Icon& icon : kPresetIcons) {
        if (!scaled_pictures::writeSteps(folder, kGroup, themed(icon.stem, theme), 20, 14,
                                         scaled_pictures::tagPluginSteps(icon.firstId + theme.offset, 3),
                                         [&](cairo_t* cr) { icon.draw(cr, theme); }))
            return false;
    }
    for (const SwitchPicture& picture : kSwitches) {
        if (!scaled_pictures::writeSteps(folder, kGroup, themed(picture.stem, theme), 30, 16,
                                         scaled_pictures::tagPluginSteps(picture.firstId + theme.offset, 5),
                                         [&](cairo_t* cr) { autoUpdateSwitch(cr, theme, picture.state); }))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = scaled_pictures::outputFolder(argc, argv);
    if (folder == nullptr) return 2;
    for (const Theme& theme : kThemes)
        if (!writeTheme(folder, theme)) return 1;
    return 0;
}

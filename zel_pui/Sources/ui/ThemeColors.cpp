/*
 * Fills fixed-size colour arrays for owner-drawn boxes, buttons and toggles, and blends greys. The
 * box and button fillers take their base colours from the host's UI theme suite through
 * themeColor, which acquires the suite on each call. Each filler asks darkTheme once, adjusts the
 * colours for the light or dark theme, writes its array by position and returns that flag.
 */
#include "zel_pui/Sources/ui/ThemeColors.h"

#include <sdk/ai_user_interface_theme.h>

#include "aip/Illustrator.h"
#include "aip/Suite.h"

namespace zel::pui {

namespace {

zel::aip::Color grey(double value) { return zel::aip::Color(value, value, value, 1.0); }

bool darkTheme() {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // With no host instance the theme counts as light.
    return app != nullptr && app->isDarkTheme();
}

// Colour `index` of the host's theme; the host takes the panel flag. A failed call leaves
// opaque black.
zel::aip::Color themeColor(int context, std::int32_t index) {
    // Alpha comes first in this colour type, so this is alpha 1 with zero colour channels.
    AIAlphaFirstColor color{1.0, 0.0, 0.0, 0.0};
    if (zel::aip::Suite::ensure(kAIUIThemeSuite, kAIUIThemeSuiteVersion, &sAIUITheme))
        sAIUITheme->GetUIComponentColor(context == kPanelContext ? 1 : 0, index, &color);
    return zel::aip::Color(color);
}

constexpr double kLightLift = 0.09;

}  // namespace

bool boxThemeColors(int context, zel::aip::Color (&colors)[4]) {
    const bool dark = darkTheme();
    zel::aip::Color first = themeColor(context, 0);
    colors[1] = themeColor(context, 1);
    // In the light theme only the first colour is lifted by kLightLift; the second is stored as
    // the host gives it.
    if (!dark) first.lighten(kLightLift);
    colors[0] = first;
    colors[2] = grey(dark ? 102 / 255.0 : 137 / 255.0);
    colors[3] = grey(dark ? 127 / 255.0 : 225 / 255.0);
    return dark;
}

bool buttonThemeColors(int context, int state, zel::aip::Color (&colors)[4]) {
    const bool dark = darkTheme();
    zel::aip::Color face = themeColor(context, 0);
    if (!dark) face.lighten(kLightLift);
    colors[0] = face;
    // State 1 shades by 0.15 and state 4 by 0.35. Any other state leaves the face unshaded, so c2
    // and c3 equal c0.
    const double shade = state == 1 ? 0.15 : state == 4 ? 0.35 : 0.0;
    if (dark) {
        face.lighten(shade);
    } else {
        face.darken(shade);
    }
    colors[3] = face;
    colors[2] = face;
    colors[1] = grey(dark ? 115 / 255.0 : 142 / 255.0);
    return dark;
}

bool toggleThemeColors(int /*context*/, int state, zel::aip::Color (&colors)[5]) {
    const bool dark = darkTheme();
    // An out-of-range state returns early and leaves the array untouched.
    if (state < 0 || state > 4) return dark;
    // States 3 and 4 count as on and take the blue accent for the thumb; states 0 to 2 take a grey
    // thumb.
    const bool on = state >= 3;
    const zel::aip::Color track = grey(dark ? 0.45 : 0.56);
    const zel::aip::Color thumb = on ? (dark ? zel::aip::Color(50 / 255.0, 164 / 255.0, 241 / 255.0, 1.0)
                                             : zel::aip::Color(0.0, 107 / 255.0, 206 / 255.0, 1.0))
                                     : grey(dark ? 0.56 : 0.37);
    colors[0] = track;
    colors[1] = track;
    colors[2] = thumb;
    colors[3] = thumb;
    colors[4] = thumb;
    return dark;
}

void blendGray(double t, double offset, double from, double to, zel::aip::Color& color) {
    // With t 0.5, from 100, to 200 and offset 0 this gives 150 / 255, about 0.588. The result is
    // not clamped.
    const double g = ((to - from) * t + from) / 255.0 + offset;
    color.red = g;
    color.green = g;
    color.blue = g;
}

}  // namespace zel::pui

// The colour sets of owner-drawn controls, filled from the host's UI theme, and the grey
// blend of dark-theme fields. The sets are plain arrays the callers declare; the helpers
// write them by position and return whether the theme is dark.
#pragma once
#include "aip/ui/Color.h"

namespace zel::pui {

// Window contexts of the theme colours.
constexpr int kPanelContext = 10;
constexpr int kDialogContext = 20;

// c0 background, c1 the theme's second colour, c2 and c3 fixed frame greys.
bool boxThemeColors(int context, zel::aip::Color (&colors)[4]);
// c0 the unshaded base, c1 the frame grey, c2 and c3 the face shaded for the state
// (1 a little, 4 more; lighter in the dark theme, darker in the light one).
bool buttonThemeColors(int context, int state, zel::aip::Color (&colors)[4]);
// Fixed greys and accents of a slider in states 0 to 4; any other state writes nothing.
bool toggleThemeColors(int context, int state, zel::aip::Color (&colors)[5]);
// Red, green and blue become ((to - from) x t + from) / 255 + offset; alpha stays.
void blendGray(double t, double offset, double from, double to, zel::aip::Color& color);

}  // namespace zel::pui

// Painting steps the owner-drawn controls share: solid fills and frames in theme colours,
// opaque GDI+ colours, and the picture of an image widget chosen for the theme, scale and
// hover state, drawn plain or veiled while disabled.
#pragma once
#include <afxwin.h>
#include <gdiplus.h>

#include "aip/Illustrator.h"
#include "aip/ui/Color.h"

namespace zel::pui {

class ImageWidget;

void fillRect(HDC dc, const RECT& rect, const zel::aip::Color& color);
void frameRect(HDC dc, const RECT& rect, const zel::aip::Color& color);
// One pixel in from every side.
RECT shrunkByOne(RECT rect);
// The pixels a one-point line takes at a scale: one per whole pixel in a point, so lines
// look the same at every scale (1 up to scale 2).
LONG linePixels(double scale);
// `width` one-pixel frames of the colour, each inside the last; answers the rectangle left
// inside them.
RECT frameRings(HDC dc, RECT rect, const zel::aip::Color& color, LONG width);
// Each channel clamped to 0..1, then round(c x 255) half away from zero.
Gdiplus::Color gdipColor(const zel::aip::Color& color, BYTE alpha = 255);
// The colour of a check mark or a slider's ring, in the panel colours whatever the window:
// the theme's focus colour while focused, else its background lightened fully in the dark
// theme and darkened by 0.6 in the light one.
zel::aip::Color markColor(zel::aip::Illustrator& app, bool focused);

// A picture and where it is drawn: centred in the control at its size for the scale.
struct Picture {
    Gdiplus::Bitmap* bitmap = nullptr;  // owned by the widget's picture holder
    int x = 0, y = 0, w = 0, h = 0;
};

// The dark or light picture, or its rollover one; false when there is none to draw.
bool choosePicture(ImageWidget& widget, bool rollover, const RECT& rc, bool dark, double scale,
                   const zel::aip::Color& background, Picture& picture);
// The picture faded 40 % toward black (dark theme) or white (light theme), over an under
// colour chosen so that where the picture is transparent the result is bg.
void drawVeiled(Gdiplus::Graphics& graphics, const Picture& picture, const zel::aip::Color& bg, bool dark);

}  // namespace zel::pui

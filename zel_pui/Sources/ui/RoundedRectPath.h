// The outline of a rounded rectangle as GDI+ Bezier segments, for the owner-drawn
// labels, check boxes and custom widgets.
#pragma once
#include <gdiplus.h>

#include "aip/geo/Rect.h"

namespace zel::pui {

// A native path and the last status a GDI+ call on it failed with.
struct PathWrapper {
    Gdiplus::GpPath* path = nullptr;
    Gdiplus::GpStatus lastStatus = Gdiplus::Ok;
};

// Adds every side but the left one, which the caller's closing of the figure draws. The
// rectangle is normalised first; the radius is at most half the width and half the height.
void roundedRectPath(PathWrapper& path, const zel::aip::Rect& rect, double radius);

}  // namespace zel::pui

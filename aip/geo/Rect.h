// zel::aip::Rect: the host-side rectangle, adding the conversions
// with the integer rectangle (left, top, right, bottom; the layout of both the
// host's AIRect and the Windows RECT).
#pragma once
#include <sdk/ai_types.h>

#include "core/geo/math/Rect.h"

struct tagRECT;  // the Windows RECT of <windows.h>

namespace zel::aip {

class Rect : public zel::geo::Rect {
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(const Rect& other);
    Rect(const zel::geo::Rect& other);                                   // RectFromGeo
    Rect(const zel::geo::Point& origin, const zel::geo::Size& size);     // RectFromOriginAndSize
    explicit Rect(const AIRect& r);                                      // RectFromAIRect
    explicit Rect(const tagRECT& r);                                     // the same from a Windows RECT
    ~Rect() override;

    using zel::geo::Rect::operator=;
    Rect& operator=(const Rect& other);

    // Each edge rounded half away from zero (right and bottom as sums), low 32 bits.
    AIRect asAIRect() const;
    // The same rounding into the Windows RECT (include <windows.h> to call it).
    tagRECT asRECT() const;
};

}  // namespace zel::aip

/*
 * Adds conversions between the library rectangle, held as origin and size, and the integer edge
 * form of AIRect and RECT. Incoming width is right minus left and height is bottom minus top, so
 * left 10 and right 30 give width 20.
 */
#include "aip/geo/Rect.h"

#include <windows.h>

#include <cstdint>

#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {
// The difference of two 32-bit integers in 32-bit arithmetic (wrapping, as the
// host's code computes it, without signed overflow).
std::int32_t difference32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

Rect::Rect() = default;
Rect::Rect(double x, double y, double w, double h) : zel::geo::Rect(x, y, w, h) {}
Rect::Rect(const Rect& o) : zel::geo::Rect(o) {}
Rect::Rect(const zel::geo::Rect& o) : zel::geo::Rect(o) {}
Rect::Rect(const zel::geo::Point& o, const zel::geo::Size& s) : zel::geo::Rect(o.x, o.y, s.width, s.height) {}
Rect::Rect(const AIRect& r)
    : zel::geo::Rect(r.left, r.top, difference32(r.right, r.left), difference32(r.bottom, r.top)) {}
Rect::Rect(const RECT& r)
    : zel::geo::Rect(r.left, r.top, difference32(r.right, r.left), difference32(r.bottom, r.top)) {}
Rect::~Rect() = default;

Rect& Rect::operator=(const Rect& other) {
    zel::geo::Rect::operator=(other);
    return *this;
}

AIRect Rect::asAIRect() const {
    AIRect r;
    r.left = static_cast<std::int32_t>(zel::geo::roundHalfAwayFromZero(origin.x));
    r.top = static_cast<std::int32_t>(zel::geo::roundHalfAwayFromZero(origin.y));
    // Right and bottom are rounded from the far edge, not from a rounded size. For example, x 0.4
    // and width 0.4 give left 0 and right 1, an integer width of 1.
    r.right = static_cast<std::int32_t>(zel::geo::roundHalfAwayFromZero(origin.x + size.width));
    r.bottom = static_cast<std::int32_t>(zel::geo::roundHalfAwayFromZero(origin.y + size.height));
    return r;
}

RECT Rect::asRECT() const {
    // Uses the same rounding as asAIRect.
    const AIRect r = asAIRect();
    RECT out;
    out.left = r.left;
    out.top = r.top;
    out.right = r.right;
    out.bottom = r.bottom;
    return out;
}

}  // namespace zel::aip

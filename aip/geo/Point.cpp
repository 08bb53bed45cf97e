/*
 * Adds conversions between the library point and both the host's AIPoint and the Windows POINT. On
 * the way out, each coordinate is rounded half away from zero, so 2.5 becomes 3 and -2.5 becomes
 * -3.
 */
#include "aip/geo/Point.h"

#include <windows.h>

#include "core/geo/math/Numeric.h"

namespace zel::aip {

Point::Point() = default;
Point::Point(double x_, double y_) : zel::geo::Point(x_, y_) {}
Point::Point(const Point& o) : zel::geo::Point(o) {}
Point::Point(const zel::geo::Point& o) : zel::geo::Point(o) {}
Point::Point(const AIPoint& p) : zel::geo::Point(p.h, p.v) {}
Point::Point(const POINT& p) : zel::geo::Point(p.x, p.y) {}
Point::~Point() = default;

Point& Point::operator=(const Point& other) {
    zel::geo::Point::operator=(other);
    return *this;
}

bool Point::isInPolygon(const Point* vertices, std::size_t count) const {
    return zel::geo::evenOddTest(x, y, vertices, count);
}

AIPoint Point::asAIPoint() const {
    AIPoint p;
    p.h = static_cast<std::int32_t>(zel::geo::roundHalfAwayFromZero(x));
    p.v = static_cast<std::int32_t>(zel::geo::roundHalfAwayFromZero(y));
    return p;
}

POINT Point::asPOINT() const {
    // Reuses asAIPoint so that both integer forms round the same way.
    const AIPoint p = asAIPoint();
    POINT out;
    out.x = p.h;
    out.y = p.v;
    return out;
}

}  // namespace zel::aip

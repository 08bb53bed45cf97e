// zel::aip::Point: the host-side point, adding the conversions with
// the host's integer point (rounded half away from zero, never flipped).
#pragma once
#include <sdk/ai_types.h>

#include <cstddef>

#include "core/geo/math/Point.h"

struct tagPOINT;  // the Windows POINT of <windows.h>

namespace zel::aip {

class Point : public zel::geo::Point {
public:
    Point();
    Point(double x, double y);
    Point(const Point& other);
    Point(const zel::geo::Point& other);   // PointFromGeo
    explicit Point(const AIPoint& p);      // PointFromAIPoint
    explicit Point(const tagPOINT& p);     // from the Windows POINT (same layout as AIPoint)
    ~Point() override;

    using zel::geo::Point::operator=;
    Point& operator=(const Point& other);

    using zel::geo::Point::isInPolygon;
    // The even-odd test on an array of host-side points.
    bool isInPolygon(const Point* vertices, std::size_t count) const;

    // (roundHalfAwayFromZero(x), roundHalfAwayFromZero(y)), each kept to 32 bits.
    AIPoint asAIPoint() const;
    // The same rounding into the Windows POINT (include <windows.h> to call it).
    tagPOINT asPOINT() const;
};

}  // namespace zel::aip

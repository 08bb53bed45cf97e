// The crossings of a horizontal ray with the segments of a path, for the point-in-path
// test. The ray runs from the point towards decreasing x. A segment crossing upwards
// (in y-down coordinates, from smaller to larger y) counts +2, downwards -2, and a crossing
// exactly at one end of a segment counts half, so that an end shared by two segments
// counts once in all. The sum over a path is twice its winding number around the point.
#pragma once
#include "aip/geo/ArtboardPoint.h"

namespace zel::aip {

// The crossing value of the straight chord from a to b.
int lineCrossing(const ArtboardPoint& a, const ArtboardPoint& b, const ArtboardPoint& point);

// The crossing value of the cubic segment p0, p1, p2, p3: pieces that straddle the ray
// are halved until they are flat within their size divided by 4e7, or 40 levels deep.
int bezierCrossing(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
                   const ArtboardPoint& p3, const ArtboardPoint& point);

}  // namespace zel::aip

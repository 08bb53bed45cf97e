// The walker behind the hit test: which art under a point is hit, and where.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace zel::aip {

class Art;
class ArtboardPoint;
class HitData;

using HitResults = std::vector<std::unique_ptr<HitData>>;

// The results of the walk over `art` and what it holds, in paint order from the front; in
// first-only mode at most the first hit.
HitResults hitWalk(const Art* art, const ArtboardPoint& point, std::int32_t request, double tolerance,
                   bool insideClip, bool firstOnly);

// Whether `point` lies inside `art` as a clipping mask sees it: paths and compound paths by
// their outline, text frames by their bounds grown by `tolerance`, any other art always.
bool containsPointWithin(const Art* art, const ArtboardPoint& point, double tolerance);

}  // namespace zel::aip

// zel::aip::PathArt: the path operations of an implementation art: counts, the closed and
// guide flags, area and length, the anchors and Bézier segments, the point-in-path test,
// and the path style. Coordinates cross the host boundary with y flipped and the current
// document's scale applied, so the framework works in points with y down. It keeps no
// state besides the art, so every query reaches the host afresh.
#pragma once
#include <sdk/ai_path_style.h>

#include <cstdint>
#include <memory>

#include "aip/geo/ArtboardPoint.h"

namespace zel::aip {

class Art;
class Bezier;
class PathSegPoint;

class PathArt {
public:
    // Borrows the art, which outlives it.
    explicit PathArt(const Art& art);
    PathArt(const PathArt&) = delete;
    PathArt& operator=(const PathArt&) = delete;

    std::uint16_t anchorCount() const;
    bool isClosed() const;
    bool isGuide() const;
    // Bézier segments: one per anchor of a closed path, one less for an open one.
    std::uint16_t segmentCount() const;
    // Signed as the host gives it.
    double area() const;
    double length() const;
    // Up to `count` anchors from `start`, clamped to the anchors the path has, into
    // `points`; a path without anchors writes nothing.
    void segments(std::int32_t start, std::int32_t count, PathSegPoint* points) const;
    // The end points of `count` segments from `index` (the caller gives room for count + 1):
    // the closing segment of a closed path (index -1 or the last) ends at the first anchor.
    // A path without segments writes nothing.
    void bezierSegmentPoints(std::int32_t index, std::int32_t count, PathSegPoint* points) const;
    // The Bézier of one segment, the last for an index past the end.
    std::unique_ptr<Bezier> segmentBezier(std::int32_t index) const;
    bool containsPoint(const ArtboardPoint& point) const;
    // The host's result code.
    AIErr setStyle(const AIPathStyle& style) const;
    // Fills `style` (cleared first: no colours, resolution 800) and returns it.
    AIPathStyle& style(AIPathStyle& style) const;

private:
    const Art& art_;
};

}  // namespace zel::aip

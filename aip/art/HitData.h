// zel::aip::HitData: the framework's own hit test and its result. The test walks one art,
// or every layer of the current document, with the framework's geometry (bounds first,
// then anchors, handles, segments and fills of paths) and keeps the first hit; the result
// gives the hit segment's Bézier and, for text, the character under the point on demand.
#pragma once
#include <cstdint>
#include <memory>

#include "aip/geo/ArtboardPoint.h"

namespace zel::aip {

class Art;
class Bezier;
class TextRange;

// Host hit-request bits, as the walker tests them.
namespace hit_request {
constexpr std::int32_t kAnchors = 0x1;
constexpr std::int32_t kInHandles = 0x2;
constexpr std::int32_t kOutHandles = 0x4;
constexpr std::int32_t kSegments = 0x8;
constexpr std::int32_t kFills = 0x10;
constexpr std::int32_t kGuides = 0x10000;
// Every bit but the guides': what the text hit asks of the glyph outlines.
constexpr std::int32_t kAllButGuides = -65537;
}  // namespace hit_request

// The part of the art that was hit.
namespace hit_part {
constexpr std::int32_t kNone = 0;
constexpr std::int32_t kAnchor = 10;
constexpr std::int32_t kInHandle = 20;
constexpr std::int32_t kOutHandle = 30;
constexpr std::int32_t kSegment = 40;
constexpr std::int32_t kFill = 50;
}  // namespace hit_part

class HitData {
public:
    // The hit test at `point` (artboard coordinates) over `art`, or over every layer of the
    // current document when `art` is null. A tolerance in view units is divided by the
    // current view's zoom.
    HitData(const Art* art, const ArtboardPoint& point, std::int32_t request, double tolerance,
            bool toleranceInViewUnits);
    // One result of the walker; its request is 0.
    HitData(bool hit, std::int32_t part, const ArtboardPoint& point, std::unique_ptr<Art> art,
            std::int16_t pointIndex, std::int16_t segmentIndex, double segmentParameter);
    HitData(const HitData& other);  // clones the art, copies the Bézier, shares the text range
    HitData& operator=(const HitData&) = delete;
    virtual ~HitData();

    void reset();

    virtual std::int32_t request() const { return request_; }
    virtual bool isHit() const;
    virtual std::int32_t part() const { return part_; }
    virtual const Art* art() const { return art_.get(); }  // borrowed
    virtual std::int16_t pointIndex() const;
    virtual std::int16_t segmentIndex() const;
    virtual double segmentParameter() const;
    virtual ArtboardPoint point() const { return point_; }
    // The hit segment of a path, recomputed on every call and kept; null without a hit.
    virtual const Bezier* bezier();
    // The one character under a text-frame hit (borrowed holder, kept), or null.
    virtual TextRange* textRange();
    virtual bool hitPoint(ArtboardPoint& out) const;
    virtual bool hitPointForPart(std::int32_t part, ArtboardPoint& out) const;

private:
    void take(const HitData& other);
    bool onClosedPath() const;
    std::int32_t anchorCount() const;
    // The number of the glyph outline under this hit, counted from the first glyph; -1 when
    // the frame has none.
    std::int32_t glyphIndex() const;

    std::int32_t request_ = 0;
    bool hit_ = false;
    std::int32_t part_ = hit_part::kNone;
    ArtboardPoint point_;
    std::unique_ptr<Art> art_;
    std::int16_t pointIndex_ = 0;
    std::int16_t segmentIndex_ = 0;
    double segmentParameter_ = 0;
    std::unique_ptr<Bezier> bezier_;
    TextRange* textRange_ = nullptr;  // one use held
};

}  // namespace zel::aip

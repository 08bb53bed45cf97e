/*
 * Reads a path art's geometry and style through the host's path suites, converting host values by
 * the factor documentScaleOrOne gives: coordinates and lengths are multiplied by it, areas by its
 * square, and stroke widths are multiplied on read and divided on write. Anchor counts become
 * segment counts: a closed path has one segment per anchor, an open path one fewer.
 * bezierSegmentPoints gathers each segment's two end points and wraps to the first anchor for the
 * closing segment. segmentBezier and containsPoint build on it.
 */
#include "aip/art/PathArt.h"

#include <sdk/ai_path.h>

#include <vector>

#include "aip/Suite.h"
#include "aip/art/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/geo/Bezier.h"
#include "aip/geo/PathCrossings.h"
#include "aip/geo/PathSegPoint.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// The flatness of the host's length: 0.01 in single precision.
constexpr AIReal kFlatness = static_cast<AIReal>(0.01f);

void scale(ArtboardPoint& p, double s) {
    p.x *= s;
    p.y *= s;
}

}  // namespace

PathArt::PathArt(const Art& art) : art_(art) {
    // Loads both suites. Each method then tests its suite for null and falls back to a neutral
    // result.
    Suite::ensure(kAIPathSuite, kAIPathSuiteVersion, &sAIPath);
    Suite::ensure(kAIPathStyleSuite, kAIPathStyleSuiteVersion, &sAIPathStyle);
}

std::uint16_t PathArt::anchorCount() const {
    ASInt16 count = 0;
    // A host error or a negative count reads as no anchors.
    if (sAIPath == nullptr || sAIPath->GetPathSegmentCount(art_.artHandle(), &count) != kNoErr || count < 0) return 0;
    return static_cast<std::uint16_t>(count);
}

bool PathArt::isClosed() const {
    AIBoolean closed = false;
    return sAIPath != nullptr && sAIPath->GetPathClosed(art_.artHandle(), &closed) == kNoErr && closed;
}

bool PathArt::isGuide() const {
    AIBoolean guide = false;
    return sAIPath != nullptr && sAIPath->GetPathGuide(art_.artHandle(), &guide) == kNoErr && guide;
}

std::uint16_t PathArt::segmentCount() const {
    // Example: an open path with 4 anchors has 3 segments, a closed one has 4, and an open path
    // with 0 or 1 anchors has none.
    const std::int32_t anchors = anchorCount();
    if (isClosed()) return static_cast<std::uint16_t>(anchors);
    return static_cast<std::uint16_t>(anchors > 1 ? anchors - 1 : 0);
}

double PathArt::area() const {
    AIReal area = 0;
    if (sAIPath == nullptr || sAIPath->GetPathArea(art_.artHandle(), &area) != kNoErr) return 0;
    const double s = documentScaleOrOne();
    // Area is scaled by the square of the factor, length by the factor itself.
    return area * s * s;
}

double PathArt::length() const {
    AIReal length = 0;
    // kFlatness is the precision passed to the host's length measurement.
    if (sAIPath == nullptr || sAIPath->GetPathLength(art_.artHandle(), &length, kFlatness) != kNoErr) return 0;
    return length * documentScaleOrOne();
}

void PathArt::segments(std::int32_t start, std::int32_t count, PathSegPoint* points) const {
    const double s = documentScaleOrOne();
    const std::int32_t anchors = anchorCount();
    // Without anchors there is no index to start from.
    if (anchors == 0 || sAIPath == nullptr) return;
    // Example: with 5 anchors, start 3 and count 4, the count is cut to 2. `points` must have room
    // for the clamped count.
    start = zel::geo::clampInt(start, 0, anchors - 1);
    count = zel::geo::clampInt(count, 0, anchors - start);
    if (count == 0) return;
    std::vector<AIPathSegment> records(static_cast<std::size_t>(count));
    if (sAIPath->GetPathSegments(art_.artHandle(), static_cast<ASInt16>(start), static_cast<ASInt16>(count),
                                 records.data()) != kNoErr) {
        // On a host error, `points` is left unwritten.
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        points[i].setFromAIPathSegment(records[i]);
        scale(points[i].anchor, s);
        scale(points[i].in, s);
        scale(points[i].out, s);
    }
}

void PathArt::bezierSegmentPoints(std::int32_t index, std::int32_t count, PathSegPoint* points) const {
    const bool closed = isClosed();
    const std::int32_t total = segmentCount();
    if (total == 0) return;
    // On a closed path, index −1 stands for the closing segment, the same segment as index total −
    // 1. The call writes count + 1 points.
    index = zel::geo::clampInt(index, closed ? -1 : 0, total - 1);
    count = index == -1 ? 1 : zel::geo::clampInt(count, 1, total - index);
    if (closed && (index == -1 || index + count == total)) {
        // The closing segment ends at the first anchor.
        const std::int32_t first = index == -1 ? total - 1 : index;
        // Example: a closed path with 4 anchors at index 3 reads anchor 3, then anchor 0 into
        // points[1].
        segments(first, total - first, points);
        segments(0, 1, points + (total - first));
        return;
    }
    // Example: an open path with 4 anchors at index 1 reads anchors 1 and 2.
    segments(index, count + 1, points);
}

std::unique_ptr<Bezier> PathArt::segmentBezier(std::int32_t index) const {
    const std::int16_t last = static_cast<std::int16_t>(segmentCount() - 1);
    // Indices past the last segment are lowered to it. Indices below the lowest are raised by
    // bezierSegmentPoints' clamp.
    if (static_cast<std::int16_t>(index) > last) index = last;
    PathSegPoint ends[2];
    bezierSegmentPoints(index, 1, ends);
    return std::make_unique<Bezier>(ends[0], ends[1]);
}

bool PathArt::containsPoint(const ArtboardPoint& point) const {
    const std::int32_t anchors = anchorCount();
    if (anchors == 0) return false;
    // The bounds test runs first and skips the crossing count for far points.
    if (!art_.bounds().containsPoint(point)) return false;
    if (anchors == 1) {
        PathSegPoint only;
        segments(0, 1, &only);
        // A single-anchor path contains only its anchor, within 1e-6.
        return only.anchor.equalWithin(point, 1e-6);
    }
    int sum = 0;
    const std::int32_t total = segmentCount();
    // Only the path's own segments are counted, so an open path gets no closing segment.
    for (std::int32_t i = 0; i < total; ++i) {
        PathSegPoint ends[2];
        bezierSegmentPoints(i, 1, ends);
        sum += bezierCrossing(ends[0].anchor, ends[0].out, ends[1].in, ends[1].anchor, point);
    }
    // The crossing sum is halved, and an odd result means inside. Example: a sum of 2 is inside, a
    // sum of 4 is outside.
    return (sum / 2) % 2 != 0;
}

AIErr PathArt::setStyle(const AIPathStyle& style) const {
    if (sAIPathStyle == nullptr) return kSPSuiteNotFoundError;
    // Works on a copy, so the caller's style keeps its stroke width.
    AIPathStyle copy = style;
    copy.stroke.width /= documentScaleOrOne();
    return sAIPathStyle->SetPathStyle(art_.artHandle(), &copy);
}

AIPathStyle& PathArt::style(AIPathStyle& style) const {
    style = AIPathStyle{};
    // These defaults are what the caller gets when the suite is missing or the host leaves fields
    // unset.
    style.fill.color.kind = kNoneColor;
    style.stroke.color.kind = kNoneColor;
    style.resolution = 800.0;
    AIBoolean advanced = false;
    // The host's error and its advanced flag are both dropped.
    if (sAIPathStyle != nullptr) sAIPathStyle->GetPathStyle(art_.artHandle(), &style, &advanced);
    style.stroke.width *= documentScaleOrOne();
    return style;
}

}  // namespace zel::aip

/*
 * Finds the art under a point within a tolerance r by recursive descent. hitWalk skips locked,
 * hidden or distant art and descends through walkSiblings into groups, compound paths, meshes and
 * plugin groups' edit art. It reports placed, raster, text and symbol art as fill hits at the
 * point and hands paths to pathTest. pathTest gathers the nearest anchor and handles, the first
 * near segment and a fill hit, then keeps the nearest of these. Once an ancestor is a clip group,
 * a hit is dropped when clipped finds a mask in the outermost clip group that leaves the point
 * out.
 */
#include "aip/art/HitWalk.h"

#include <sdk/ai_art.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_plugin_group.h>

#include <cmath>
#include <limits>

#include "aip/SuitePointers.h"
#include "aip/art/Art.h"
#include "aip/art/ArtIterator.h"
#include "aip/art/HitData.h"
#include "aip/art/PathArt.h"
#include "aip/geo/Bezier.h"
#include "aip/geo/PathSegPoint.h"

namespace zel::aip {

namespace {

// Art type codes compared with Art::type() throughout the walk.
constexpr std::int16_t kGroup = 1, kPath = 2, kCompoundPath = 3, kPlaced = 7, kRaster = 9, kPluginGroup = 10,
                       kMesh = 11, kTextFrame = 12, kSymbol = 13;
// The host's user attribute of art that is a clipping mask.
constexpr std::int32_t kClipMaskAttribute = 0x1000;
// The parameter step of the fine search along a curve.
constexpr double kSampleStep = 9.999999999999999e-6;
// Used as the thinnest bounds width and height, and as the smallest parameter interval that
// curveHit still halves.
constexpr double kTiny = 1e-6;

// Grows the rect by `by` on every side. Example: origin (10,10) and size 5×5 grown by 2 gives
// origin (8,8) and size 9×9.
ArtboardRect grown(const ArtboardRect& rect, double by) {
    ArtboardRect r = rect;
    r.origin.x -= by;
    r.origin.y -= by;
    r.size.width += 2 * by;
    r.size.height += 2 * by;
    return r;
}

// The probe around q, grown by r on each side, that segment bounds are compared against.
ArtboardRect probeSquare(const ArtboardPoint& q, double r) { return grown(ArtboardRect(q.x, q.y, q.x, q.y), r); }

// A Bézier's control-point bounds, never thinner than kTiny, so that a straight stretch
// still has an area to compare.
ArtboardRect thickBounds(const Bezier& bezier) {
    ArtboardRect b = bezier.bounds();
    if (std::abs(b.size.width) < kTiny) b.size.width = kTiny;
    if (std::abs(b.size.height) < kTiny) b.size.height = kTiny;
    return b;
}

// `meets` reports whether the rects intersect at all, because a touching overlap can still have
// zero area.
double overlapArea(const ArtboardRect& a, const ArtboardRect& square, bool& meets) {
    ArtboardRect common;
    meets = a.intersection(square, common);
    return meets ? std::abs(common.size.width * common.size.height) : 0;
}

// The first segment found near the probe: its index in the path, the point on it, and that point's
// parameter on the segment.
struct SegmentHit {
    bool found = false;
    std::int16_t index = 0;
    ArtboardPoint location;
    double parameter = 0;
};

// Halves the curve's parameter interval toward the probe square until the stretch is no
// longer than 4 r, then samples it finely for the point nearest to q.
bool curveHit(const Bezier& bezier, const ArtboardPoint& q, double r, SegmentHit& hit) {
    const ArtboardRect square = probeSquare(q, r);
    // The search interval is [s, u] with midpoint m. It starts as the whole curve.
    double s = 0, u = 1, m = 0.5;
    // The length of the current stretch, measured as its two halves at m. It is recomputed from
    // the current s, m and u each time it is called.
    auto stretchLength = [&] {
        std::unique_ptr<Bezier> first(bezier.subBezier(s, m)), second(bezier.subBezier(m, u));
        return first->length() + second->length();
    };
    // Example: with r = 2, halving goes on until the stretch is at most 8 units long, or the
    // interval is narrower than kTiny.
    while (4 * r < stretchLength() && u - s > kTiny) {
        std::unique_ptr<Bezier> first(bezier.subBezier(s, m)), second(bezier.subBezier(m, u));
        bool firstMeets = false, secondMeets = false;
        const double firstArea = overlapArea(thickBounds(*first), square, firstMeets);
        const double secondArea = overlapArea(thickBounds(*second), square, secondMeets);
        // When neither half's bounds touch the probe, the loop stops, and the length check below
        // rejects the curve.
        if (!firstMeets && !secondMeets) break;
        // The first half is kept when only it meets the probe or when its overlap is strictly
        // larger. Ties keep the second half.
        if (firstMeets && (!secondMeets || firstArea > secondArea)) {
            u = m;
        } else {
            s = m;
        }
        m = (s + u) / 2;
    }
    // Still too long means the halving stopped early, so there is no hit.
    if (4 * r < stretchLength()) return false;
    double best = std::numeric_limits<double>::max();
    bool found = false;
    // Samples are taken at kSampleStep intervals. Points outside r are skipped.
    for (double t = s; t < u; t += kSampleStep) {
        const ArtboardPoint p = bezier.pointAt(t);
        const double d = p.distanceTo(q);
        if (d >= r) continue;
        // The first sample within r that is not nearer than the best so far ends the search, so
        // the result is the first local minimum inside r.
        if (!(d < best)) break;
        best = d;
        hit.location = p;
        hit.parameter = t;
        found = true;
    }
    return found;
}

// The foot of the perpendicular from q on the segment's line, when within r.
bool straightHit(const Bezier& bezier, const ArtboardPoint& q, double r, SegmentHit& hit) {
    const ArtboardPoint start = bezier.startAnchor();
    // A second point on the line through q perpendicular to the segment, 10 units away along the
    // normal at its midpoint.
    const ArtboardPoint across = q.moved(10, bezier.normalAngleAt(0.5));
    ArtboardPoint foot;
    // A parallel pair of lines has no intersection, so there is no hit.
    if (!start.lineIntersection(bezier.endAnchor(), q, across, foot)) return false;
    if (!(foot.distanceTo(q) < r)) return false;
    hit.location = foot;
    // The parameter comes from the arc length from the start anchor to the foot.
    hit.parameter = bezier.tAtLength(start.distanceTo(foot));
    return true;
}

// Returns the first segment in index order that has a hit, not necessarily the nearest one.
SegmentHit segmentHit(const PathArt& path, const ArtboardPoint& q, double r) {
    SegmentHit hit;
    const ArtboardRect square = probeSquare(q, r);
    const std::uint16_t count = path.segmentCount();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::unique_ptr<Bezier> bezier = path.segmentBezier(i);
        // A segment whose bounds miss the probe is skipped without a search.
        if (bezier == nullptr || !bezier->bounds().overlaps(square)) continue;
        const bool found = bezier->isCurved() ? curveHit(*bezier, q, r, hit) : straightHit(*bezier, q, r, hit);
        if (found) {
            hit.found = true;
            hit.index = static_cast<std::int16_t>(i);
            return hit;
        }
    }
    return hit;
}

// Keeps the nearest offered point that lies strictly within r. When distances are equal, the
// earlier index stays.
struct PointCandidate {
    bool found = false;
    std::int16_t index = 0;
    ArtboardPoint location;
    double distance = 0;
    void offer(const ArtboardPoint& p, const ArtboardPoint& q, double r, std::int16_t i) {
        const double d = p.distanceTo(q);
        if (d < r && (!found || d < distance)) {
            found = true;
            index = i;
            location = p;
            distance = d;
        }
    }
};

bool isClipMask(const Art& art) { return art.userAttributes(kClipMaskAttribute); }

// The outermost clip group between the art and its layer.
std::unique_ptr<Art> clipGroupAbove(const Art& art) {
    std::unique_ptr<Art> clipGroup;
    for (std::unique_ptr<Art> up = art.parent(); up != nullptr && !up->isLayerGroup(); up = up->parent()) {
        if (up->isClipGroup()) clipGroup = up->clone();
    }
    return clipGroup;
}

// A mask path inside a mask compound path: the compound path is a match of its own.
bool insideMaskCompound(const Art& path, const Art& clipGroup) {
    // The climb stops at the clip group. A masking compound path below it makes this path part of
    // that compound.
    for (std::unique_ptr<Art> up = path.parent(); up != nullptr && !up->isLayerGroup(); up = up->parent()) {
        if (up->sameArt(&clipGroup)) return false;
        if (up->type() == kCompoundPath && isClipMask(*up)) return true;
    }
    return false;
}

bool clipped(const Art& art, const ArtboardPoint& q, double r) {
    // Art with no clip group above it is never clipped.
    const std::unique_ptr<Art> clipGroup = clipGroupAbove(art);
    if (clipGroup == nullptr) return false;
    const std::vector<std::unique_ptr<Art>> masks = clipGroup->matchingArtInside({
        {kPath, kClipMaskAttribute, kClipMaskAttribute},
        {kCompoundPath, kClipMaskAttribute, kClipMaskAttribute},
        {kTextFrame, kClipMaskAttribute, kClipMaskAttribute},
    });
    for (const std::unique_ptr<Art>& mask : masks) {
        // Paths inside a masking compound path are skipped, because the compound is tested as a
        // whole.
        if (mask->type() == kPath && insideMaskCompound(*mask, *clipGroup)) continue;
        // The point must lie inside every mask. The first mask that leaves it out clips the hit.
        if (!containsPointWithin(mask.get(), q, r)) return true;
    }
    return false;
}

std::unique_ptr<HitData> pathTest(const Art& art, const ArtboardPoint& q, std::int32_t request, double r,
                                  bool insideClip) {
    const PathArt& path = *art.pathArt();
    // Guides are hit only when the guide bit is requested.
    if (path.isGuide() && (request & hit_request::kGuides) == 0) return nullptr;

    PointCandidate anchor, in, out;
    if ((request & (hit_request::kAnchors | hit_request::kInHandles | hit_request::kOutHandles)) != 0) {
        const std::uint16_t count = path.anchorCount();
        std::vector<PathSegPoint> points(count);
        // Reads all anchors with their handles in one call. `points` holds exactly `count`
        // entries.
        if (count > 0) path.segments(0, count, points.data());
        for (std::uint16_t i = 0; i < count; ++i) {
            const PathSegPoint& p = points[i];
            const auto index = static_cast<std::int16_t>(i);
            if ((request & hit_request::kAnchors) != 0) anchor.offer(p.anchor, q, r, index);
            // A handle lying on its anchor is no handle to grab.
            if (p.in.distanceTo(p.anchor) >= r && (request & hit_request::kInHandles) != 0) in.offer(p.in, q, r, index);
            // The out handle follows the same rule as the in handle: one lying within r of its
            // anchor is ignored.
            if (p.out.distanceTo(p.anchor) >= r && (request & hit_request::kOutHandles) != 0) {
                out.offer(p.out, q, r, index);
            }
        }
    }
    SegmentHit segment;
    // Segments are searched only when no anchor was found within r.
    if (!anchor.found && (request & hit_request::kSegments) != 0) segment = segmentHit(path, q, r);

    bool fillHit = false;
    if ((request & hit_request::kFills) != 0) {
        AIPathStyle style{};
        // A fill hit needs fill paint and the point inside the outline. It ignores r.
        fillHit = path.style(style).fillPaint && path.containsPoint(q);
    }

    std::int32_t part = hit_part::kNone;
    // A far-off start, so the first candidate found is always nearer.
    ArtboardPoint location(3.4028234663852886e38, 3.4028234663852886e38);
    std::int16_t pointIndex = 0, segmentIndex = 0;
    // A candidate wins only when it is strictly nearer than the current choice. Ties keep the
    // earlier kind, in the order: out handle, in handle, anchor, segment.
    auto choose = [&](bool found, const ArtboardPoint& at, std::int32_t code) {
        if (!found || !(at.distanceTo(q) < location.distanceTo(q))) return false;
        part = code;
        location = at;
        return true;
    };
    if (choose(out.found, out.location, hit_part::kOutHandle)) pointIndex = out.index;
    if (choose(in.found, in.location, hit_part::kInHandle)) pointIndex = in.index;
    if (choose(anchor.found, anchor.location, hit_part::kAnchor)) pointIndex = anchor.index;
    if (choose(segment.found, segment.location, hit_part::kSegment)) segmentIndex = segment.index;
    // Fill is the fallback when nothing on the outline was near. It reports the probe point itself
    // with zero indices.
    if (part == hit_part::kNone) {
        if (!fillHit) return nullptr;
        part = hit_part::kFill;
        location = q;
        pointIndex = segmentIndex = 0;
    }
    // The clip test runs last, only inside a clip group and only for a hit already found.
    if (insideClip && clipped(art, q, r)) return nullptr;
    return std::make_unique<HitData>(true, part, location, art.clone(), pointIndex, segmentIndex,
                                     part == hit_part::kSegment ? segment.parameter : 0);
}

// Walks `first` and the siblings after it as the children of one art.
HitResults walkSiblings(const Art& first, const ArtboardPoint& q, std::int32_t request, double r, bool insideClip,
                        bool firstOnly) {
    // In first-only mode, the walk returns at the first child with a hit. Otherwise every child's
    // results are collected in iteration order.
    HitResults results;
    for (ArtIterator it(&first); !it.atEnd(); it.next()) {
        HitResults found = hitWalk(it.current(), q, request, r, insideClip, firstOnly);
        if (found.empty() || found.front() == nullptr) continue;
        if (firstOnly) {
            results.push_back(std::move(found.front()));
            return results;
        }
        for (auto& hit : found) results.push_back(std::move(hit));
    }
    return results;
}

// The plugin group's edit art. The walk starts at it and goes on through its later siblings.
std::unique_ptr<Art> pluginGroupArt(const Art& art) {
    AIArtHandle edit = nullptr;
    if (sAIPluginGroup == nullptr || sAIPluginGroup->GetPluginArtEditArt(art.artHandle(), &edit) != kNoErr ||
        edit == nullptr) {
        return nullptr;
    }
    return std::make_unique<Art>(edit);
}

}  // namespace

HitResults hitWalk(const Art* art, const ArtboardPoint& q, std::int32_t request, double r, bool insideClip,
                   bool firstOnly) {
    HitResults results;
    // Locked or hidden art is skipped together with everything inside it.
    if (art == nullptr || art->isLocked() || art->isHidden()) return results;
    // Art whose bounds, grown by r, miss the point is skipped without visiting its children.
    if (!grown(art->bounds(), r).containsPoint(q)) return results;
    // Once any ancestor is a clip group, every deeper test checks the masks.
    insideClip = insideClip || art->isClipGroup();
    switch (art->type()) {
        case kGroup:
        case kCompoundPath:
        case kMesh: {
            const std::unique_ptr<Art> first = art->firstChild();
            if (first != nullptr) results = walkSiblings(*first, q, request, r, insideClip, firstOnly);
            break;
        }
        case kPluginGroup: {
            const std::unique_ptr<Art> held = pluginGroupArt(*art);
            if (held != nullptr) results = walkSiblings(*held, q, request, r, insideClip, firstOnly);
            break;
        }
        case kPlaced:
        case kRaster:
        case kTextFrame:
        case kSymbol:
            if (insideClip && clipped(*art, q, r)) break;
            // These types are hit anywhere inside their grown bounds, as a fill at the probe
            // point.
            results.push_back(std::make_unique<HitData>(true, hit_part::kFill, q, art->clone(), 0, 0, 0));
            break;
        case kPath:
            if (auto hit = pathTest(*art, q, request, r, insideClip)) results.push_back(std::move(hit));
            break;
        // Art of any other type gives no hit.
        default:
            break;
    }
    return results;
}

bool containsPointWithin(const Art* art, const ArtboardPoint& q, double r) {
    if (art == nullptr) return false;
    switch (art->type()) {
        case kPath:
            return art->pathArt()->containsPoint(q);
        case kCompoundPath: {
            const std::unique_ptr<Art> first = art->firstChild();
            if (first == nullptr) return false;
            for (ArtIterator it(first.get()); !it.atEnd(); it.next()) {
                // A compound path contains the point when any of its member paths does.
                if (containsPointWithin(it.current(), q, r)) return true;
            }
            return false;
        }
        case kTextFrame:
            return grown(art->bounds(), r).containsPoint(q);
        default:
            // A mask of any other type never leaves a point out.
            return true;
    }
}

}  // namespace zel::aip

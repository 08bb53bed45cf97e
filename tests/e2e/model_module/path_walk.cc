// Paths and Béziers: a path's anchors, segments and their Béziers, area and length, the
// style set through the framework and read back; a free-standing curve through every
// Bézier operation.
#include <sdk/ai_path_style.h>

#include <memory>
#include <vector>

#include "aip/art/Art.h"
#include "aip/art/PathArt.h"
#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/Bezier.h"
#include "aip/geo/PathSegPoint.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/art/PathStyle.h"
#include "core/color/ArtColor.h"
#include "core/geo/Bezier.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

// The style fills with a 0.25 gray and strokes 2 wide with every dash value set to 3. Because
// count is larger than the dash array, the dash length that walkPath reads back shows how many
// dashes the framework keeps.
zel::core::PathStyle dashedStyle() {
    zel::core::PathStyle style;
    style.fillPaint = true;
    style.fill.color = zel::core::ArtColor(0.25);
    style.strokePaint = true;
    style.stroke.color = zel::core::ArtColor(1.0);
    style.stroke.width = 2;
    style.stroke.dash.count = 8;  // beyond the six values a dash holds
    for (double& value : style.stroke.dash.values) value = 3;
    style.stroke.cap = zel::core::StrokeStyle::kRoundCap;
    style.stroke.join = zel::core::StrokeStyle::kBevelJoin;
    style.stroke.miterLimit = 4;
    style.evenOdd = true;
    return style;
}

// Notes the path's counts, flags, area and length, then calls the point readers at indexes just
// outside their ranges.
void walkSegments(const zel::aip::PathArt& path) {
    const std::uint16_t anchors = path.anchorCount();
    const std::uint16_t segments = path.segmentCount();
    note("path anchors " + number(anchors) + " segments " + number(segments) + " closed " + number(path.isClosed()) +
         " guide " + number(path.isGuide()) + " area " + number(path.area()) + " length " + number(path.length()));
    // The buffer holds anchors + 2 points, which is room for the anchors + 1 points that the call
    // below asks for starting at index -1.
    std::vector<zel::aip::PathSegPoint> points(anchors + 2u);
    path.segments(-1, anchors + 1, points.data());
    // Indexes -1 and segments lie outside 0 to segments - 1. The points written are not read; only
    // the calls' return matters.
    path.bezierSegmentPoints(-1, 1, points.data());
    path.bezierSegmentPoints(segments, 1, points.data());
    // The loop runs one index beyond each end of the segment range, so 4 segments give six calls,
    // for -1 through 4. Null Béziers are skipped.
    for (std::int32_t index = -1; index <= segments; ++index) {
        std::unique_ptr<zel::aip::Bezier> curve = path.segmentBezier(index);
        if (curve != nullptr) note("segment " + number(index) + " length " + number(zel::core::Bezier(*curve).length()));
    }
    note("contains the origin " + number(path.containsPoint(zel::aip::ArtboardPoint(0, 0))));
}

}  // namespace

void walkPath(const zel::core::Art& art) {
    // The style goes in through the core path art and is read back below through the aip layer's
    // raw AIPathStyle.
    if (art.pathArt() != nullptr) art.pathArt()->setStyle(dashedStyle());
    note("path fill " + number(art.hasFill()) + " stroke " + number(art.hasStroke()));
    if (art.impl() == nullptr) return;
    zel::aip::PathArt* path = art.impl()->pathArt();
    if (path == nullptr) return;
    // The style is zero-initialised, so anything style() leaves unwritten prints as 0.
    AIPathStyle style{};
    path->style(style);
    note("style read: fill " + number(style.fillPaint) + " stroke " + number(style.strokePaint) + " width " +
         number(style.stroke.width) + " dashes " + number(style.stroke.dash.length) + " cap " +
         number(style.stroke.cap) + " even-odd " + number(style.evenOdd));
    walkSegments(*path);
}

void walkBezier() {
    using zel::core::ArtboardPoint;
    zel::core::Bezier curve(zel::aip::Bezier(zel::aip::ArtboardPoint(0, 0), zel::aip::ArtboardPoint(0, 50),
                                             zel::aip::ArtboardPoint(100, 50), zel::aip::ArtboardPoint(100, 0)));
    const ArtboardPoint middle = curve.pointAt(0.5);
    const double length = curve.length();
    note("bezier middle " + number(middle.x) + "," + number(middle.y) + " length " + number(length) +
         " half length at t " + number(curve.tAtLength(length / 2)) + " between " + number(curve.lengthBetween(0.25, 0.75)));
    // first and second start as copies and are overwritten by split. The end of first should equal
    // the start of second.
    zel::core::Bezier first = curve;
    zel::core::Bezier second = curve;
    curve.split(0.5, first, second);
    // The bounds are given in reverse order, 0.75 before 0.25. The printed start x shows which end
    // the part begins at.
    const zel::core::Bezier part = curve.subBezier(0.75, 0.25);
    note("split meets " + number(first.endAnchor() == second.startAnchor()) + " part starts at " +
         number(part.startAnchor().x));
    double radius = 0;
    ArtboardPoint center;
    // radius and center are filled by curvatureAt at t = 0.5.
    Line() << "curved " << curve.isCurved() << " curvature " << curve.curvatureAt(0.5, radius, center) << " radius "
           << radius << " constant " << curve.hasConstantCurvature();
    // The angle and bounds results are discarded; these calls only have to return.
    curve.tangentAngleAt(0.25);
    curve.normalAngleAt(0.25);
    curve.bounds();
    // Moves the curve so that t = 0.5 passes through (50, 60). The printed middle y should then
    // read 60.
    Line() << "adjusted " << curve.adjustThroughPoint(ArtboardPoint(50, 60), 0.5) << " middle now " << curve.pointAt(0.5).y;
    zel::core::Bezier line = curve;
    // Each control point sits on its own anchor, so the curve is the straight segment from (0, 0)
    // to (10, 0). The radius query therefore asks for a curvature the line does not have.
    line.setPoints(ArtboardPoint(0, 0), ArtboardPoint(0, 0), ArtboardPoint(10, 0), ArtboardPoint(10, 0));
    Line() << "line curved " << line.isCurved() << " radius found " << line.curvatureRadiusAt(0.5, radius);
}

}  // namespace modelwalk

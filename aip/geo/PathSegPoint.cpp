/*
 * Converts path anchors between the host's AIPathSegment and document coordinates by negating y,
 * with no scaling. It also tells whether the span to the next anchor uses handles.
 */
#include "aip/geo/PathSegPoint.h"

namespace zel::aip {

namespace {

ArtboardPoint fromHost(const AIRealPoint& p) { return ArtboardPoint(p.h, -p.v); }

AIRealPoint toHost(const ArtboardPoint& p) { return AIRealPoint{p.x, -p.y}; }

}  // namespace

PathSegPoint::PathSegPoint() : anchor(0, 0), in(0, 0), out(0, 0) {}

PathSegPoint::PathSegPoint(const PathSegPoint& other)
    : anchor(other.anchor), in(other.in), out(other.out), corner(other.corner) {}

PathSegPoint::~PathSegPoint() = default;

void PathSegPoint::setFromAIPathSegment(const AIPathSegment& segment) {
    anchor = fromHost(segment.p);
    in = fromHost(segment.in);
    out = fromHost(segment.out);
    // Any nonzero host flag reads as a corner; asAIPathSegment writes it back as 0 or 1.
    corner = segment.corner != 0;
}

PathSegPoint& PathSegPoint::operator=(const PathSegPoint& other) {
    anchor = other.anchor;
    in = other.in;
    out = other.out;
    corner = other.corner;
    return *this;
}

AIPathSegment PathSegPoint::asAIPathSegment() const {
    // Zero-initialized, so host fields not set here stay 0.
    AIPathSegment segment{};
    segment.p = toHost(anchor);
    segment.in = toHost(in);
    segment.out = toHost(out);
    segment.corner = corner ? 1 : 0;
    return segment;
}

bool PathSegPoint::isCurveTo(const PathSegPoint& next) const {
    return !(out.equalWithin(anchor, 0.01) && next.in.equalWithin(next.anchor, 0.01));
}

}  // namespace zel::aip

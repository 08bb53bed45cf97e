// zel::aip::PathSegPoint: one anchor of a path in document coordinates (y down): the
// anchor point, its incoming and outgoing direction handles and the host's corner flag.
#pragma once
#include <sdk/ai_path.h>

#include "aip/geo/ArtboardPoint.h"

namespace zel::aip {

class PathSegPoint {
public:
    ArtboardPoint anchor;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner = false;

    PathSegPoint();
    PathSegPoint(const PathSegPoint& other);

    virtual ~PathSegPoint();
    // The host's anchor with the y axis flipped, unscaled.
    virtual void setFromAIPathSegment(const AIPathSegment& segment);
    virtual PathSegPoint& operator=(const PathSegPoint& other);
    virtual AIPathSegment asAIPathSegment() const;
    // Whether the segment from this anchor to `next` is a curve: false only when both
    // handles on it sit on their anchors (within 0.01).
    virtual bool isCurveTo(const PathSegPoint& next) const;
};

}  // namespace zel::aip

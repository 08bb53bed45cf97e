// zel::aip::Bezier: one cubic segment in document coordinates (y down): start anchor,
// start control, end control, end anchor. Evaluation, division, length, the parameter at
// a length and the adjustment through a point go to the host's real-Bézier suite in the
// host's units; the angles, the sub-curve, the curvature circle and the shape tests are
// computed here.
#pragma once
#include <sdk/ai_real_bezier.h>

#include <cstdint>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "core/geo/math/Angle.h"

namespace zel::aip {

class PathSegPoint;

class Bezier {
public:
    Bezier();
    // The host's points with the y axis flipped, unscaled.
    explicit Bezier(const AIRealBezier& host);
    Bezier(const Bezier& other);
    Bezier(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2, const ArtboardPoint& p3);
    // From one path point's anchor and out handle to the next one's in handle and anchor.
    Bezier(const PathSegPoint& from, const PathSegPoint& to);
    Bezier& operator=(const Bezier& other);

    virtual ~Bezier();
    virtual ArtboardPoint startAnchor() const;
    virtual ArtboardPoint startControl() const;
    virtual ArtboardPoint endControl() const;
    virtual ArtboardPoint endAnchor() const;
    // Bends the curve through `point` at t; the host's answer.
    virtual std::uint16_t adjustThroughPoint(const ArtboardPoint& point, double t);
    // Two new Béziers, the curve before and after t, owned by the caller.
    virtual void split(double t, Bezier** first, Bezier** second) const;
    // A new Bézier for the part between two parameters, owned by the caller.
    virtual Bezier* subBezier(double a, double b) const;
    virtual ArtboardPoint pointAt(double t) const;
    virtual double length() const;
    virtual double lengthBetween(double a, double b) const;
    virtual double tAtLength(double length) const;
    virtual void setFromHostBezier(const AIRealBezier& host);
    virtual void setPoints(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
                           const ArtboardPoint& p3);
    virtual zel::geo::Angle tangentAngleAt(double t) const;
    virtual zel::geo::Angle normalAngleAt(double t) const;
    // Whether the control polygon turns.
    virtual bool isCurved() const;
    virtual bool curvatureRadiusAt(double t, double& radius) const;
    virtual bool curvatureCenterAt(double t, ArtboardPoint& center) const;
    // The curvature circle at t: false, radius 0 and centre (0, 0) when there is none.
    virtual bool curvatureAt(double t, double& radius, ArtboardPoint& center) const;
    // Whether the curvature radius is the same at ten parameters along the curve.
    virtual bool hasConstantCurvature() const;
    // The smallest rectangle holding the four points.
    virtual ArtboardRect bounds() const;
    // The four points each equal within 0.0001; false for null.
    virtual bool operator==(const Bezier* other) const;

    // The host's form: y flipped and divided by the document scale.
    AIRealBezier toHostBezier() const;

private:
    ArtboardPoint p_[4];
};

}  // namespace zel::aip

// zel::core::Bezier: the public value of one cubic path segment in document coordinates
// (y down). Each value owns its own implementation; copies and assignment copy the four
// points and share nothing. Parameters t are clamped into [0, 1].
#pragma once
#include <cstdint>

#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"

namespace zel::aip {
class Bezier;
}

namespace zel::core {

class Bezier {
public:
    // Owns a copy of the implementation.
    explicit Bezier(const zel::aip::Bezier& impl);
    Bezier(const Bezier& other);

    virtual ~Bezier();
    virtual Bezier& operator=(const Bezier& other);
    virtual ArtboardPoint startAnchor() const;
    virtual ArtboardPoint startControl() const;
    virtual ArtboardPoint endControl() const;
    virtual ArtboardPoint endAnchor() const;
    // Bends the curve through `point` at t; the four lowest bits of the host's answer.
    virtual std::uint16_t adjustThroughPoint(const ArtboardPoint& point, double t);
    // Gives `first` and `second` the curve before and after t.
    virtual void split(double t, Bezier& first, Bezier& second) const;
    // The part of the curve between two parameters, given in either order.
    virtual Bezier subBezier(double a, double b) const;
    virtual ArtboardPoint pointAt(double t) const;
    virtual double length() const;
    virtual double lengthBetween(double a, double b) const;
    // 0 for a negative length, 1 for one beyond the whole length.
    virtual double tAtLength(double length) const;
    virtual void setPoints(const ArtboardPoint& startAnchor, const ArtboardPoint& startControl,
                           const ArtboardPoint& endControl, const ArtboardPoint& endAnchor);
    virtual Angle tangentAngleAt(double t) const;
    virtual Angle normalAngleAt(double t) const;
    // Whether the control polygon turns.
    virtual bool isCurved() const;
    // Whether a curvature circle exists at t; its radius, or 0.
    virtual bool curvatureRadiusAt(double t, double& radius) const;
    // Whether a curvature circle exists at t; its centre, or (0, 0).
    virtual bool curvatureCenterAt(double t, ArtboardPoint& center) const;
    virtual bool curvatureAt(double t, double& radius, ArtboardPoint& center) const;
    // Whether the curvature radius is the same along the curve.
    virtual bool hasConstantCurvature() const;
    // The smallest rectangle holding the four points.
    virtual ArtboardRect bounds() const;
    // The four points each equal within 0.0001.
    virtual bool operator==(const Bezier& other) const;
    virtual bool operator!=(const Bezier& other) const;

    // Implementation accessor.
    zel::aip::Bezier* impl() const { return impl_; }

private:
    zel::aip::Bezier* impl_;
};

}  // namespace zel::core

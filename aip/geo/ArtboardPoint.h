// zel::aip::ArtboardPoint: a point in document coordinates with the
// framework's y axis down, and the one place where it crosses to the host's y-up
// real point (the vertical value negated, no rounding).
#pragma once
#include <sdk/ai_types.h>

namespace zel::geo {
class Angle;
class TransformMatrix;
}  // namespace zel::geo

namespace zel::aip {

class ArtboardPoint {
public:
    double x, y;

    ArtboardPoint();
    ArtboardPoint(double x, double y);
    ArtboardPoint(const ArtboardPoint& other);
    explicit ArtboardPoint(const AIRealPoint& p);                        // ArtboardPointFromAIRealPoint
    ArtboardPoint(double distance, const zel::geo::Angle& angle);        // ArtboardPointFromPolar
    static ArtboardPoint fromPolar(double distance, const zel::geo::Angle& angle);

    virtual ~ArtboardPoint();
    virtual ArtboardPoint& operator=(const AIRealPoint& p);
    virtual AIRealPoint asAIRealPoint() const;
    virtual bool equalWithin(const ArtboardPoint& p, double tolerance) const;
    virtual double dot(const ArtboardPoint& p) const;
    virtual ArtboardPoint offset(double dx, double dy) const;
    virtual ArtboardPoint rotate(const ArtboardPoint& origin, const zel::geo::Angle& angle) const;
    virtual ArtboardPoint moved(double distance, const zel::geo::Angle& angle) const;
    virtual ArtboardPoint transform(const zel::geo::TransformMatrix& matrix) const;
    virtual bool operator==(const ArtboardPoint& p) const;
    virtual bool operator!=(const ArtboardPoint& p) const;
    virtual bool operator<(const ArtboardPoint& p) const;
    virtual bool operator<=(const ArtboardPoint& p) const;
    virtual bool operator>(const ArtboardPoint& p) const;
    virtual bool operator>=(const ArtboardPoint& p) const;
    virtual ArtboardPoint operator+(const ArtboardPoint& p) const;
    virtual ArtboardPoint operator+(double s) const;
    virtual ArtboardPoint operator-(const ArtboardPoint& p) const;
    virtual ArtboardPoint operator-(double s) const;
    virtual ArtboardPoint operator*(const ArtboardPoint& p) const;
    virtual ArtboardPoint operator*(double s) const;
    virtual ArtboardPoint operator/(const ArtboardPoint& p) const;
    virtual ArtboardPoint operator/(double s) const;
    virtual ArtboardPoint& operator+=(const ArtboardPoint& p);
    virtual ArtboardPoint& operator+=(double s);
    virtual ArtboardPoint& operator-=(const ArtboardPoint& p);
    virtual ArtboardPoint& operator-=(double s);
    virtual ArtboardPoint& operator*=(const ArtboardPoint& p);
    virtual ArtboardPoint& operator*=(double s);
    virtual ArtboardPoint& operator/=(const ArtboardPoint& p);
    virtual ArtboardPoint& operator/=(double s);
    virtual zel::geo::Angle angleTo(const ArtboardPoint& p) const;
    virtual double distanceTo(const ArtboardPoint& p) const;

    ArtboardPoint& operator=(const ArtboardPoint& other);

    // The artboard-point line intersections of the art model,
    // called on the point p1. lineIntersection (four arguments): false and `out`
    // untouched for lines that count as parallel (determinant within 1e-14 of 0),
    // else out = p1 × t + p2 × (1 − t) and true. segmentIntersection, and
    // lineIntersection with the flag: the same, with `onSegments` first set false
    // and then true exactly when the crossing lies on both segments (the excess of
    // each lies in [-0.001, 1.001]).
    bool lineIntersection(const ArtboardPoint& p2, const ArtboardPoint& e1, const ArtboardPoint& e2,
                          ArtboardPoint& out) const;
    bool segmentIntersection(const ArtboardPoint& p2, const ArtboardPoint& e1, const ArtboardPoint& e2,
                             ArtboardPoint& out, bool& onSegments) const;
    bool lineIntersection(const ArtboardPoint& p2, const ArtboardPoint& e1, const ArtboardPoint& e2,
                          ArtboardPoint& out, bool& onSegments) const;
};

}  // namespace zel::aip

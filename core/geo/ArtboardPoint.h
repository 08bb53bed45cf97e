// zel::core::ArtboardPoint: the public point in document
// coordinates (y down). x and y are cached; every operation except operator=
// goes through the owned zel::aip::ArtboardPoint. Equality is exact.
#pragma once
#include <vector>

namespace zel::aip {
// Forward declaration keeps the host-side point type out of this header.
class ArtboardPoint;
}

namespace zel::core {

class Angle;
class TransformMatrix;

// x and y are the value callers see; the owned implementation point is brought up to date only
// when impl() is called.
class ArtboardPoint {
public:
    // Public and freely writable; they are the value that counts and are pushed into the
    // implementation on each use.
    double x, y;

    ArtboardPoint();
    ArtboardPoint(double x, double y);
    ArtboardPoint(const ArtboardPoint& other);
    // Explicit so host points convert only on request.
    explicit ArtboardPoint(const zel::aip::ArtboardPoint& impl);  // ArtboardPointFromImpl

    virtual ~ArtboardPoint();
    virtual bool equalWithin(const ArtboardPoint& p, double tolerance) const;
    virtual double dot(const ArtboardPoint& p) const;
    virtual ArtboardPoint offset(double dx, double dy) const;
    virtual ArtboardPoint rotate(const ArtboardPoint& origin, const Angle& angle) const;
    virtual ArtboardPoint moved(double distance, const Angle& angle) const;
    virtual ArtboardPoint transform(const TransformMatrix& matrix) const;
    // Takes the vertices in order; false for an empty list.
    virtual bool isInPolygon(const std::vector<ArtboardPoint>& points) const;
    // Copies only x and y; each point keeps its own implementation object.
    virtual ArtboardPoint& operator=(const ArtboardPoint& other);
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
    virtual Angle angleTo(const ArtboardPoint& p) const;
    virtual double distanceTo(const ArtboardPoint& p) const;

    // Implementation accessor.
    zel::aip::ArtboardPoint* impl() const;

private:
    // Copies the implementation point back into x and y after it changes.
    void pull();

    // Owned, allocated in every constructor and deleted in the destructor; there is no move
    // constructor, so moves copy.
    zel::aip::ArtboardPoint* impl_;
};

}  // namespace zel::core

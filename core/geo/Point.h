// zel::core::Point: the public point value. x and y are public
// cached fields; the point owns one zel::aip::Point, into which the cache is
// written before every operation that goes through the implementation.
#pragma once
#include <vector>

namespace zel::aip {
class Point;
}

namespace zel::core {

class Angle;
class TransformMatrix;

class Point {
public:
    double x, y;

    Point();
    Point(double x, double y);
    Point(const Point& other);
    explicit Point(const zel::aip::Point& impl);  // PointFromImpl (for the public-object bridge)

    virtual ~Point();
    virtual Point& operator=(const Point& other);
    virtual bool operator==(const Point& p) const;
    virtual bool operator!=(const Point& p) const;
    virtual Point operator+(const Point& p) const;
    virtual Point& operator+=(const Point& p);
    virtual Point operator-(const Point& p) const;
    virtual Point& operator-=(const Point& p);
    virtual Angle angleTo(const Point& p) const;
    virtual double distanceTo(const Point& p) const;
    virtual bool equalWithin(const Point& p, double tolerance) const;
    virtual double dot(const Point& p) const;
    virtual Point offset(double dx, double dy) const;
    virtual Point rotate(const Point& origin, const Angle& angle) const;
    virtual Point moved(double distance, const Angle& angle) const;
    virtual Point transform(const TransformMatrix& matrix) const;
    virtual bool isInPolygon(const std::vector<Point>& points) const;

    // Segment test on the lines this–p2 and e1–e2: false when they
    // count as parallel; otherwise `out` is their crossing and `onSegments` says
    // whether it lies on both segments (with the bounds -0.001 and 1.001).
    bool lineIntersection(const Point& p2, const Point& e1, const Point& e2, Point& out,
                          bool& onSegments) const;

    // Implementation accessor: writes x and y into the implementation
    // and returns it; the point keeps owning it.
    zel::aip::Point* impl() const;

private:
    void pull();

    zel::aip::Point* impl_;
};

// The relative-tolerance equality of points and sizes: a and b
// differ when |a - b| > max(|a|, |b|) × 2.220446049250313e-15.
bool relativelyEqual(double a, double b);

}  // namespace zel::core

// zel::geo::Point: the plain mathematics of a 2D point, y axis down.
#pragma once
#include <cstddef>

namespace zel::geo {

// The even-odd point-in-polygon test on any vertex type with x and y.
template <class Vertex>
bool evenOddTest(double px, double py, const Vertex* v, std::size_t n) {
    if (n == 0 || v == nullptr) return false;
    bool inside = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i == 0) ? n - 1 : i - 1;
        const double xi = v[i].x, yi = v[i].y, xj = v[j].x, yj = v[j].y;
        if ((py < yi) != (py < yj) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

class Point {
public:
    double x, y;

    Point();
    Point(double x, double y);
    Point(const Point& other);

    virtual ~Point();
    virtual Point& operator=(const Point& other);
    virtual Point operator+(const Point& p) const;
    virtual Point& operator+=(const Point& p);
    virtual Point operator-(const Point& p) const;
    virtual Point& operator-=(const Point& p);
    virtual Point offset(double dx, double dy) const;
    virtual bool isInPolygon(const Point* vertices, std::size_t count) const;
};

}  // namespace zel::geo

// zel::geo::Rect: an origin and a size, y axis down. Widths and
// heights may be negative or zero.
#pragma once

#include "core/geo/math/Point.h"
#include "core/geo/math/Size.h"

namespace zel::geo {

// Copies and assignment take origin and size together, and every derived point and test reads the
// public fields directly, so edits to them take effect at once.
class Rect {
public:
    Point origin;
    // Width and height may be negative, which puts the origin on the right or bottom edge.
    Size size;

    Rect();
    Rect(double x, double y, double width, double height);
    Rect(const Rect& other);

    virtual ~Rect();
    virtual Rect& operator=(const Rect& other);
    virtual Rect operator+(const Rect& r) const;
    virtual Rect& operator+=(const Rect& r);
    virtual Rect operator-(const Rect& r) const;
    virtual Rect& operator-=(const Rect& r);
    virtual void offsetBy(double dx, double dy);
    virtual void setSize(double width, double height);
    virtual Rect inset(double dx, double dy) const;
    virtual Point topLeft() const;
    virtual Point topCenter() const;
    virtual Point topRight() const;
    virtual Point leftCenter() const;
    virtual Point center() const;
    virtual Point rightCenter() const;
    virtual Point bottomLeft() const;
    virtual Point bottomCenter() const;
    virtual Point bottomRight() const;
    virtual double area() const;
    virtual double perimeter() const;
    virtual bool containsPoint(const Point& p) const;
    // Edges that only touch count as overlapping; containsPoint likewise includes points that lie
    // on the edges.
    virtual bool overlaps(const Rect& r) const;
    virtual bool containsX(double v) const;
    virtual bool containsY(double v) const;

    // The rules on plain numbers, shared with the artboard rectangles.
    static bool spanContains(double start, double length, double v);
    // Takes each rectangle as x, y, width and height, and sorts out the signs of the sizes
    // internally.
    static bool overlapTest(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                            double h2);
};

}  // namespace zel::geo

// zel::core::Rect: the public rectangle value. Its cached values are
// origin.x, origin.y, size.width and size.height (an embedded point and size,
// each with its own implementation); it owns one zel::aip::Rect.
#pragma once

#include "core/geo/Point.h"
#include "core/geo/Size.h"

namespace zel::aip {
class Rect;
}

namespace zel::core {

class Angle;

class Rect {
public:
    // Reference-point codes of referencePoint (anything else means top left).
    enum ReferencePoint {
        TopLeft = 1, TopCenter = 2, TopRight = 3, LeftCenter = 4, Center = 5,
        RightCenter = 6, BottomLeft = 7, BottomCenter = 8, BottomRight = 9
    };

    Point origin;
    Size size;

    Rect();
    Rect(double x, double y, double width, double height);
    Rect(const Rect& other);
    explicit Rect(const zel::aip::Rect& impl);  // RectFromImpl (for the public-object bridge)

    virtual ~Rect();
    virtual Rect& operator=(const Rect& r);
    virtual bool operator==(const Rect& r) const;
    virtual bool operator!=(const Rect& r) const;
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
    virtual Point referencePoint(int code) const;
    virtual double left() const;
    virtual double top() const;
    virtual double right() const;
    virtual double bottom() const;
    virtual void setLeft(double v);
    virtual void setTop(double v);
    virtual void setRight(double v);
    virtual void setBottom(double v);
    virtual double area() const;
    virtual double perimeter() const;
    virtual bool containsPoint(const Point& p) const;
    virtual bool overlaps(const Rect& r) const;
    virtual bool extendToInclude(const Point& p);
    virtual Rect united(const Rect& r) const;
    virtual Rect scaled(double sx, double sy) const;
    virtual bool intersection(const Rect& r, Rect& out) const;
    virtual double enclosingEllipse(double& outWidth, double& outHeight) const;
    virtual int lineIntersections(const Point& p1, const Point& p2, const Angle& angle, Point& out1,
                                  Point& out2) const;
    virtual int lineIntersections(const Point& p1, const Point& p2, Point& out1, Point& out2) const;

    // Implementation accessor: writes the four cached values into the
    // implementation and returns it; the rectangle keeps owning it.
    zel::aip::Rect* impl() const;

private:
    void pull();

    zel::aip::Rect* impl_;
};

}  // namespace zel::core

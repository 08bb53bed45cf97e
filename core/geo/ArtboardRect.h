// zel::core::ArtboardRect: the public rectangle in document
// coordinates (y down). Cached values origin.x, origin.y, size.width and
// size.height; every operation goes through the owned zel::aip::ArtboardRect.
#pragma once

#include "core/geo/ArtboardPoint.h"
#include "core/geo/Size.h"

namespace zel::aip {
// Declared only, so this header compiles without the implementation's definition; impl_ holds it
// by pointer.
class ArtboardRect;
}

namespace zel::core {

class Angle;

// Its operations are virtual, unlike impl() and pull().
class ArtboardRect {
public:
    // origin and size are public fields that callers may read and write directly; they sit beside
    // the owned implementation.
    ArtboardPoint origin;
    Size size;

    ArtboardRect();
    ArtboardRect(const ArtboardPoint& p1, const ArtboardPoint& p2);    // ArtboardRectFromPoints
    // Explicit, so an implementation rectangle never converts into the public type by accident.
    explicit ArtboardRect(const zel::aip::ArtboardRect& impl);         // ArtboardRectFromImpl
    ArtboardRect(const ArtboardRect& other);                           // copies the implementation
    ArtboardRect(double x, double y, double width, double height);

    virtual ~ArtboardRect();
    virtual ArtboardRect& operator=(const ArtboardRect& r);
    virtual bool operator==(const ArtboardRect& r) const;
    virtual bool operator!=(const ArtboardRect& r) const;
    virtual double left() const;
    virtual double top() const;
    virtual double right() const;
    virtual double bottom() const;
    virtual void setLeft(double v);
    virtual void setTop(double v);
    virtual void setRight(double v);
    virtual void setBottom(double v);
    virtual ArtboardRect inset(double dx, double dy) const;
    virtual ArtboardPoint topLeft() const;
    virtual ArtboardPoint topCenter() const;
    virtual ArtboardPoint topRight() const;
    virtual ArtboardPoint leftCenter() const;
    virtual ArtboardPoint center() const;
    virtual ArtboardPoint rightCenter() const;
    virtual ArtboardPoint bottomLeft() const;
    virtual ArtboardPoint bottomCenter() const;
    virtual ArtboardPoint bottomRight() const;
    virtual ArtboardPoint referencePoint(int code) const;
    virtual double area() const;
    virtual double perimeter() const;
    virtual bool equalWithin(const ArtboardRect& r, double tolerance) const;
    virtual bool containsPoint(const ArtboardPoint& p) const;
    virtual bool overlaps(const ArtboardRect& r) const;
    // Returns a bool and, unlike the const operations, may change this rectangle.
    virtual bool extendToInclude(const ArtboardPoint& p);
    virtual ArtboardRect united(const ArtboardRect& r) const;
    virtual ArtboardRect scaled(double sx, double sy) const;
    // Reports success as a bool and writes the resulting rectangle into out.
    virtual bool intersection(const ArtboardRect& r, ArtboardRect& out) const;
    // Returns a double and passes the ellipse's width and height back through the two references.
    virtual double enclosingEllipse(double& outWidth, double& outHeight) const;
    virtual int lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, const Angle& angle,
                                  ArtboardPoint& out1, ArtboardPoint& out2) const;
    virtual int lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, ArtboardPoint& out1,
                                  ArtboardPoint& out2) const;

    // Implementation accessor (the rectangle form).
    zel::aip::ArtboardRect* impl() const;

private:
    void pull();

    // Owned by this object, as the header note says; the copy constructor makes a new
    // implementation instead of sharing this one.
    zel::aip::ArtboardRect* impl_;
};

}  // namespace zel::core

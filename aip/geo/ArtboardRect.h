// zel::aip::ArtboardRect: a rectangle in document coordinates (y
// axis down), converting to and from the host's y-up real rectangle by negating
// every vertical value; a host rectangle's height is top − bottom.
#pragma once
#include <sdk/ai_types.h>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/Size.h"

namespace zel::geo {
class Angle;
}

namespace zel::aip {

class ArtboardRect {
public:
    ArtboardPoint origin;
    Size size;

    ArtboardRect();
    ArtboardRect(const ArtboardRect& other);
    explicit ArtboardRect(const AIRealRect& r);                        // ArtboardRectFromAIRealRect
    ArtboardRect(const ArtboardPoint& origin, const zel::geo::Size& size);
    ArtboardRect(double x1, double y1, double x2, double y2);           // from two corners
    static ArtboardRect fromPoints(const ArtboardPoint& p1, const ArtboardPoint& p2);

    virtual ~ArtboardRect();
    virtual ArtboardRect& operator=(const AIRealRect& r);
    virtual AIRealRect asAIRealRect() const;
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
    virtual bool equalWithin(const ArtboardRect& r, double tolerance) const;
    virtual bool extendToInclude(const ArtboardPoint& p);
    virtual ArtboardRect united(const ArtboardRect& r) const;
    virtual ArtboardRect scaled(double sx, double sy) const;
    virtual bool intersection(const ArtboardRect& r, ArtboardRect& out) const;
    virtual double enclosingEllipse(double& outWidth, double& outHeight) const;
    virtual int lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, const zel::geo::Angle& angle,
                                  ArtboardPoint& out1, ArtboardPoint& out2) const;
    virtual int lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, ArtboardPoint& out1,
                                  ArtboardPoint& out2) const;

    ArtboardRect& operator=(const ArtboardRect& other);

    // The zel::geo::Rect rules on this rectangle's values: |w × h|,
    // |2w| + |2h|, the inclusive containment and the overlap test.
    double area() const;
    double perimeter() const;
    bool containsPoint(const ArtboardPoint& p) const;
    bool overlaps(const ArtboardRect& r) const;
};

}  // namespace zel::aip

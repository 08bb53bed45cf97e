/*
 * Implements a y-down rectangle stored as a top-left origin and a signed size: left and top read
 * the origin, while right and bottom add the size. Conversion from the host negates top for the
 * origin and takes top − bottom as the height, and asAIRealRect negates top and bottom back.
 * Setters, union, scaling, intersection, the enclosing ellipse and line crossings are delegated to
 * the zel::geo rectangle algorithms. The corner and centre points, inset, area and perimeter are
 * computed here.
 */
#include "aip/geo/ArtboardRect.h"

#include <cmath>

#include "core/geo/math/Angle.h"
#include "core/geo/math/Rect.h"
#include "core/geo/math/RectAlgorithms.h"

namespace zel::aip {

ArtboardRect::ArtboardRect() = default;
ArtboardRect::ArtboardRect(const ArtboardRect& o) : origin(o.origin), size(o.size) {}
// Host rect left 10, top 50, right 30, bottom 20 gives origin (10, -50) and size (20, 30);
// bottom() is then -20, which asAIRealRect turns back into 20.
ArtboardRect::ArtboardRect(const AIRealRect& r) : origin(r.left, -r.top), size(r.right - r.left, r.top - r.bottom) {}
ArtboardRect::ArtboardRect(const ArtboardPoint& o, const zel::geo::Size& s) : origin(o), size(s) {}
// Corners given right-to-left or bottom-to-top leave a negative width or height; area and
// perimeter take absolute values.
ArtboardRect::ArtboardRect(double x1, double y1, double x2, double y2) : origin(x1, y1), size(x2 - x1, y2 - y1) {}
ArtboardRect ArtboardRect::fromPoints(const ArtboardPoint& p1, const ArtboardPoint& p2) {
    // p1 becomes the origin and p2 − p1 the size, signs kept.
    return ArtboardRect(p1, Size(p2.x - p1.x, p2.y - p1.y));
}
ArtboardRect::~ArtboardRect() = default;

ArtboardRect& ArtboardRect::operator=(const ArtboardRect& o) {
    origin = o.origin;
    size = o.size;
    return *this;
}

ArtboardRect& ArtboardRect::operator=(const AIRealRect& r) {
    origin.x = r.left;
    origin.y = -r.top;
    size.width = r.right - r.left;
    size.height = r.top - r.bottom;
    return *this;
}

AIRealRect ArtboardRect::asAIRealRect() const {
    AIRealRect r;
    r.left = left();
    r.top = -top();
    r.right = right();
    r.bottom = -bottom();
    return r;
}

double ArtboardRect::left() const { return origin.x; }
double ArtboardRect::top() const { return origin.y; }
double ArtboardRect::right() const { return origin.x + size.width; }
double ArtboardRect::bottom() const { return origin.y + size.height; }

void ArtboardRect::setLeft(double v) { zel::geo::setRectLeft(*this, v); }
void ArtboardRect::setTop(double v) { zel::geo::setRectTop(*this, v); }
void ArtboardRect::setRight(double v) { zel::geo::setRectRight(*this, v); }
void ArtboardRect::setBottom(double v) { zel::geo::setRectBottom(*this, v); }

ArtboardRect ArtboardRect::inset(double dx, double dy) const {
    // Each side moves in by dx or dy, so the size shrinks by twice that: width 20 inset by 3 gives
    // 14, and a negative inset grows the rectangle.
    return ArtboardRect(ArtboardPoint(origin.x + dx, origin.y + dy),
                        Size(size.width - 2 * dx, size.height - 2 * dy));
}

ArtboardPoint ArtboardRect::topLeft() const { return ArtboardPoint(origin.x, origin.y); }
ArtboardPoint ArtboardRect::topCenter() const { return ArtboardPoint(origin.x + size.width * 0.5, origin.y); }
ArtboardPoint ArtboardRect::topRight() const { return ArtboardPoint(origin.x + size.width, origin.y); }
ArtboardPoint ArtboardRect::leftCenter() const { return ArtboardPoint(origin.x, origin.y + size.height * 0.5); }
ArtboardPoint ArtboardRect::center() const {
    return ArtboardPoint(origin.x + size.width * 0.5, origin.y + size.height * 0.5);
}
ArtboardPoint ArtboardRect::rightCenter() const {
    return ArtboardPoint(origin.x + size.width, origin.y + size.height * 0.5);
}
ArtboardPoint ArtboardRect::bottomLeft() const { return ArtboardPoint(origin.x, origin.y + size.height); }
ArtboardPoint ArtboardRect::bottomCenter() const {
    return ArtboardPoint(origin.x + size.width * 0.5, origin.y + size.height);
}
ArtboardPoint ArtboardRect::bottomRight() const {
    return ArtboardPoint(origin.x + size.width, origin.y + size.height);
}

ArtboardPoint ArtboardRect::referencePoint(int code) const {
    // Codes 1 to 9 go through the nine handles in reading order, top-left to bottom-right; 1 and
    // any code outside 2 to 9 give the top-left.
    switch (code) {
        case 2: return topCenter();
        case 3: return topRight();
        case 4: return leftCenter();
        case 5: return center();
        case 6: return rightCenter();
        case 7: return bottomLeft();
        case 8: return bottomCenter();
        case 9: return bottomRight();
        default: return topLeft();
    }
}

bool ArtboardRect::equalWithin(const ArtboardRect& r, double tolerance) const {
    // Compares two opposite corners, so a difference in either origin or size shows up in one of
    // them.
    return topLeft().equalWithin(r.topLeft(), tolerance) && bottomRight().equalWithin(r.bottomRight(), tolerance);
}

bool ArtboardRect::extendToInclude(const ArtboardPoint& p) {
    // The per-axis containment is worked out here and handed to the extending algorithm along with
    // the point.
    return zel::geo::extendRectToInclude(*this, p.x, p.y, zel::geo::Rect::spanContains(origin.x, size.width, p.x),
                                         zel::geo::Rect::spanContains(origin.y, size.height, p.y));
}

ArtboardRect ArtboardRect::united(const ArtboardRect& r) const { return zel::geo::uniteRects(*this, r); }

ArtboardRect ArtboardRect::scaled(double sx, double sy) const { return zel::geo::scaleRect(*this, sx, sy); }

bool ArtboardRect::intersection(const ArtboardRect& r, ArtboardRect& out) const {
    return zel::geo::intersectRects(*this, r, out);
}

double ArtboardRect::enclosingEllipse(double& outWidth, double& outHeight) const {
    return zel::geo::enclosingEllipseOf(*this, outWidth, outHeight);
}

int ArtboardRect::lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, const zel::geo::Angle& angle,
                                    ArtboardPoint& out1, ArtboardPoint& out2) const {
    return zel::geo::rectLineIntersections(*this, p1, p2, angle, out1, out2);
}

int ArtboardRect::lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, ArtboardPoint& out1,
                                    ArtboardPoint& out2) const {
    // Forwards with a default-constructed Angle.
    return lineIntersections(p1, p2, zel::geo::Angle(), out1, out2);
}

double ArtboardRect::area() const { return std::fabs(size.width * size.height); }
// A 20 by -30 rectangle has area 600 and perimeter 40 + 60 = 100.
double ArtboardRect::perimeter() const { return std::fabs(2 * size.width) + std::fabs(2 * size.height); }

bool ArtboardRect::containsPoint(const ArtboardPoint& p) const {
    // Both axes must contain the point, using zel::geo::Rect's span test on origin and signed
    // extent.
    return zel::geo::Rect::spanContains(origin.x, size.width, p.x) &&
           zel::geo::Rect::spanContains(origin.y, size.height, p.y);
}

bool ArtboardRect::overlaps(const ArtboardRect& r) const {
    return zel::geo::Rect::overlapTest(origin.x, origin.y, size.width, size.height, r.origin.x, r.origin.y,
                                       r.size.width, r.size.height);
}

}  // namespace zel::aip

#include "aip/geo/ArtboardRect.h"

#include <cfloat>
#include <cmath>

#include "core/geo/math/Angle.h"
#include "core/geo/math/Numeric.h"
#include "core/geo/math/Rect.h"

namespace zel::aip {

using zel::geo::maxOf;
using zel::geo::minOf;

ArtboardRect::ArtboardRect() = default;
ArtboardRect::ArtboardRect(const ArtboardRect& o) : origin(o.origin), size(o.size) {}
ArtboardRect::ArtboardRect(const AIRealRect& r) : origin(r.left, -r.top), size(r.right - r.left, r.top - r.bottom) {}
ArtboardRect::ArtboardRect(const ArtboardPoint& o, const zel::geo::Size& s) : origin(o), size(s) {}
ArtboardRect::ArtboardRect(double x1, double y1, double x2, double y2) : origin(x1, y1), size(x2 - x1, y2 - y1) {}
ArtboardRect ArtboardRect::fromPoints(const ArtboardPoint& p1, const ArtboardPoint& p2) {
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

void ArtboardRect::setLeft(double v) {
    size.width = origin.x - v + size.width;
    origin.x = v;
}

void ArtboardRect::setTop(double v) {
    size.height = origin.y - v + size.height;
    origin.y = v;
}

void ArtboardRect::setRight(double v) { size.width = v - origin.x; }
void ArtboardRect::setBottom(double v) { size.height = v - origin.y; }

ArtboardRect ArtboardRect::inset(double dx, double dy) const {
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
    return topLeft().equalWithin(r.topLeft(), tolerance) && bottomRight().equalWithin(r.bottomRight(), tolerance);
}

bool ArtboardRect::extendToInclude(const ArtboardPoint& p) {
    const bool inX = zel::geo::Rect::spanContains(origin.x, size.width, p.x);
    const bool inY = zel::geo::Rect::spanContains(origin.y, size.height, p.y);
    if (inX && inY) return false;
    if (!inX) {
        const double d1 = std::fabs(p.x - origin.x);
        const double d2 = std::fabs(p.x - right());
        if (d2 > d1) setLeft(p.x);
        else setRight(p.x);
    }
    if (!inY) {
        const double d1 = std::fabs(p.y - origin.y);
        const double d2 = std::fabs(p.y - bottom());
        if (d2 > d1) setTop(p.y);
        else setBottom(p.y);
    }
    return true;
}

ArtboardRect ArtboardRect::united(const ArtboardRect& r) const {
    const double l = minOf(origin.x, r.origin.x, DBL_MAX);
    const double t = minOf(origin.y, r.origin.y, DBL_MAX);
    const double rr = maxOf(right(), r.right(), -DBL_MAX);
    const double bb = maxOf(bottom(), r.bottom(), -DBL_MAX);
    return ArtboardRect(ArtboardPoint(l, t), Size(rr - l, bb - t));
}

ArtboardRect ArtboardRect::scaled(double sx, double sy) const {
    ArtboardRect copy(*this);
    copy.size.width = size.width * sx;
    copy.size.height = size.height * sy;
    return copy;
}

bool ArtboardRect::intersection(const ArtboardRect& r, ArtboardRect& out) const {
    // Read both rectangles before `out` (which may be one of them) is reset.
    const ArtboardRect a(*this);
    const ArtboardRect b(r);
    out.origin = ArtboardPoint(0, 0);
    out.size = Size(0, 0);
    if (!a.overlaps(b)) return false;
    const double l = maxOf(a.origin.x, b.origin.x, -DBL_MAX);
    const double t = maxOf(a.origin.y, b.origin.y, -DBL_MAX);
    const double rr = minOf(a.right(), b.right(), DBL_MAX);
    const double bb = minOf(a.bottom(), b.bottom(), DBL_MAX);
    out.origin = ArtboardPoint(l, t);
    out.size = Size(rr - l, bb - t);
    return true;
}

double ArtboardRect::enclosingEllipse(double& outWidth, double& outHeight) const {
    outWidth = std::fabs(2 * size.width) / 1.4142135623730951;
    outHeight = std::fabs(2 * size.height) / 1.4142135623730951;
    return outHeight;
}

int ArtboardRect::lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, const zel::geo::Angle& angle,
                                    ArtboardPoint& out1, ArtboardPoint& out2) const {
    const ArtboardPoint c = center();
    const ArtboardPoint A = topLeft().rotate(c, angle);
    const ArtboardPoint B = topRight().rotate(c, angle);
    const ArtboardPoint C = bottomLeft().rotate(c, angle);
    const ArtboardPoint D = bottomRight().rotate(c, angle);
    const ArtboardPoint* edges[4][2] = {{&A, &C}, {&A, &B}, {&B, &D}, {&C, &D}};
    bool found = false;
    for (int i = 0; i < 4; ++i) {
        ArtboardPoint q;
        bool onSegments = false;
        if (!p1.lineIntersection(p2, *edges[i][0], *edges[i][1], q, onSegments) || !onSegments) continue;
        if (i == 0) {
            out1 = q;
            found = true;
            continue;
        }
        if (q.equalWithin(out1, 0.001)) continue;
        if (found) {
            out2 = q;
            return 2;
        }
        out1 = q;
        found = true;
    }
    return found ? 1 : 0;
}

int ArtboardRect::lineIntersections(const ArtboardPoint& p1, const ArtboardPoint& p2, ArtboardPoint& out1,
                                    ArtboardPoint& out2) const {
    return lineIntersections(p1, p2, zel::geo::Angle(), out1, out2);
}

double ArtboardRect::area() const { return std::fabs(size.width * size.height); }
double ArtboardRect::perimeter() const { return std::fabs(2 * size.width) + std::fabs(2 * size.height); }

bool ArtboardRect::containsPoint(const ArtboardPoint& p) const {
    return zel::geo::Rect::spanContains(origin.x, size.width, p.x) &&
           zel::geo::Rect::spanContains(origin.y, size.height, p.y);
}

bool ArtboardRect::overlaps(const ArtboardRect& r) const {
    return zel::geo::Rect::overlapTest(origin.x, origin.y, size.width, size.height, r.origin.x, r.origin.y,
                                       r.size.width, r.size.height);
}

}  // namespace zel::aip

/*
 * Implements the public document point as cached x and y fields over one owned
 * zel::aip::ArtboardPoint. Before every forwarded operation, impl() writes the cached fields into
 * the owned point. After each operation that changes it, pull() copies the result back, so callers
 * may assign x and y directly. Operations returning a new point wrap the implementation result
 * through the explicit constructor. Macros generate the comparison, arithmetic and
 * compound-assignment operators, and each follows this push-operate-pull pattern.
 */
#include "core/geo/ArtboardPoint.h"

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/TransformMatrix.h"
#include "core/geo/Angle.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"
#include "core/geo/math/Point.h"

namespace zel::core {

// Each constructor ends with pull so the public fields start equal to the implementation point.
ArtboardPoint::ArtboardPoint() : impl_(new zel::aip::ArtboardPoint()) { pull(); }
ArtboardPoint::ArtboardPoint(double x_, double y_) : impl_(new zel::aip::ArtboardPoint(x_, y_)) { pull(); }
ArtboardPoint::ArtboardPoint(const ArtboardPoint& other) : impl_(new zel::aip::ArtboardPoint(*other.impl())) {
    pull();
}
ArtboardPoint::ArtboardPoint(const zel::aip::ArtboardPoint& impl) : impl_(new zel::aip::ArtboardPoint(impl)) {
    pull();
}
ArtboardPoint::~ArtboardPoint() { delete impl_; }

// Const, yet it writes through the pointer: this push is what keeps direct edits of x and y
// visible to every operation.
zel::aip::ArtboardPoint* ArtboardPoint::impl() const {
    impl_->x = x;
    impl_->y = y;
    return impl_;
}

void ArtboardPoint::pull() {
    x = impl_->x;
    y = impl_->y;
}

bool ArtboardPoint::equalWithin(const ArtboardPoint& p, double tolerance) const {
    // Both points are pushed before the call, so direct edits to the other point count too.
    zel::aip::ArtboardPoint* other = p.impl();
    return impl()->equalWithin(*other, tolerance);
}

double ArtboardPoint::dot(const ArtboardPoint& p) const {
    zel::aip::ArtboardPoint* other = p.impl();
    return impl()->dot(*other);
}

ArtboardPoint ArtboardPoint::offset(double dx, double dy) const { return ArtboardPoint(impl()->offset(dx, dy)); }

ArtboardPoint ArtboardPoint::rotate(const ArtboardPoint& origin, const Angle& angle) const {
    zel::aip::ArtboardPoint* o = origin.impl();
    return ArtboardPoint(impl()->rotate(*o, *angle.impl()));
}

ArtboardPoint ArtboardPoint::moved(double distance, const Angle& angle) const {
    return ArtboardPoint(impl()->moved(distance, *angle.impl()));
}

ArtboardPoint ArtboardPoint::transform(const TransformMatrix& matrix) const {
    zel::aip::TransformMatrix* m = matrix.impl();
    return ArtboardPoint(impl()->transform(*m));
}

bool ArtboardPoint::isInPolygon(const std::vector<ArtboardPoint>& points) const {
    // An empty vertex list contains nothing.
    if (points.empty()) return false;
    std::vector<zel::aip::ArtboardPoint> vertices;
    vertices.reserve(points.size());
    // Each vertex is pushed and copied into a plain array for the even-odd test.
    for (const ArtboardPoint& p : points) vertices.push_back(*p.impl());
    const zel::aip::ArtboardPoint* self = impl();
    return zel::geo::evenOddTest(self->x, self->y, vertices.data(), vertices.size());
}

// Only the cached fields are copied; the next impl() call pushes them into this point's own
// implementation object.
ArtboardPoint& ArtboardPoint::operator=(const ArtboardPoint& other) {
    if (this != &other) {
        x = other.x;
        y = other.y;
    }
    return *this;
}

#define ZEL_AP_COMPARE(OP)                                           \
    bool ArtboardPoint::operator OP(const ArtboardPoint& p) const { \
        zel::aip::ArtboardPoint* other = p.impl();                   \
        return *impl() OP * other;                                   \
    }
ZEL_AP_COMPARE(==)
ZEL_AP_COMPARE(!=)
ZEL_AP_COMPARE(<)
ZEL_AP_COMPARE(<=)
ZEL_AP_COMPARE(>)
ZEL_AP_COMPARE(>=)
#undef ZEL_AP_COMPARE

#define ZEL_AP_ARITH(OP)                                                           \
    ArtboardPoint ArtboardPoint::operator OP(const ArtboardPoint& p) const {      \
        zel::aip::ArtboardPoint* other = p.impl();                                 \
        return ArtboardPoint(*impl() OP * other);                                  \
    }                                                                              \
    ArtboardPoint ArtboardPoint::operator OP(double s) const { return ArtboardPoint(*impl() OP s); }
ZEL_AP_ARITH(+)
ZEL_AP_ARITH(-)
ZEL_AP_ARITH(*)
ZEL_AP_ARITH(/)
#undef ZEL_AP_ARITH

#define ZEL_AP_ASSIGN(OP)                                                  \
    ArtboardPoint& ArtboardPoint::operator OP(const ArtboardPoint& p) {   \
        zel::aip::ArtboardPoint* other = p.impl();                         \
        *impl() OP * other;                                                \
        pull();                                                            \
        return *this;                                                      \
    }                                                                      \
    ArtboardPoint& ArtboardPoint::operator OP(double s) {                 \
        *impl() OP s;                                                      \
        pull();                                                            \
        return *this;                                                      \
    }
ZEL_AP_ASSIGN(+=)
ZEL_AP_ASSIGN(-=)
ZEL_AP_ASSIGN(*=)
ZEL_AP_ASSIGN(/=)
#undef ZEL_AP_ASSIGN

Angle ArtboardPoint::angleTo(const ArtboardPoint& p) const {
    // The result wraps the implementation angle through Angle's explicit constructor.
    zel::aip::ArtboardPoint* other = p.impl();
    return Angle(impl()->angleTo(*other));
}

double ArtboardPoint::distanceTo(const ArtboardPoint& p) const {
    // Both points are pushed first, as for every binary operation.
    zel::aip::ArtboardPoint* other = p.impl();
    return impl()->distanceTo(*other);
}

}  // namespace zel::core

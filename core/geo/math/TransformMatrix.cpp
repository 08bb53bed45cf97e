/*
 * A 2D affine matrix whose compound steps all pass through product. translate, rotate, reflect and
 * scale each build a small matrix and concat it after the current one, so every new step applies
 * after the steps already held. The set* methods instead overwrite only the entries they name and
 * leave the rest, so setScale on a rotated matrix keeps its b and c. Both translation paths store
 * dy negated in ty.
 */
#include "core/geo/math/TransformMatrix.h"

#include "core/geo/math/Angle.h"
#include "core/geo/math/Numeric.h"

namespace zel::geo {

namespace {
constexpr double kTrigTolerance = 0.0000000001;
}

TransformMatrix::TransformMatrix() : a(1), b(0), c(0), d(1), tx(0), ty(0) {}
TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
TransformMatrix::TransformMatrix(const TransformMatrix& o)
    : a(o.a), b(o.b), c(o.c), d(o.d), tx(o.tx), ty(o.ty) {}
TransformMatrix::~TransformMatrix() = default;

void TransformMatrix::setValues(double a_, double b_, double c_, double d_, double tx_, double ty_) {
    a = a_;
    b = b_;
    c = c_;
    d = d_;
    tx = tx_;
    ty = ty_;
}

// For example, the translation (1,0,0,1,5,0) followed by the scale (2,0,0,2,0,0) gives
// (2,0,0,2,10,0): the offset is scaled because the scale comes second.
TransformMatrix TransformMatrix::product(const TransformMatrix& l, const TransformMatrix& m) {
    return TransformMatrix(l.a * m.a + l.b * m.c, l.a * m.b + l.b * m.d,
                           l.c * m.a + l.d * m.c, l.c * m.b + l.d * m.d,
                           l.tx * m.a + l.ty * m.c + m.tx, l.tx * m.b + l.ty * m.d + m.ty);
}

void TransformMatrix::setIdentity() { setValues(1, 0, 0, 1, 0, 0); }

bool TransformMatrix::isIdentity() const { return *this == TransformMatrix(); }

void TransformMatrix::setTranslation(double dx, double dy) {
    tx = dx;
    // Stored negated, as translate does, so setTranslation(0, 3) leaves ty = -3.
    ty = -dy;
}

void TransformMatrix::setRotation(const Angle& angle) {
    const double cs = angle.cos(kTrigTolerance);
    const double sn = angle.sin(kTrigTolerance);
    a = cs;
    d = cs;
    b = sn;
    c = -sn;
}

void TransformMatrix::setReflection(const Angle& angle) {
    // A reflection across the line through the origin at angle θ uses cos 2θ and sin 2θ; θ = 0
    // gives (1,0,0,-1), which maps (x, y) to (x, -y).
    const Angle phi(2 * angle.radians(), Angle::Radians);
    const double cs = phi.cos(kTrigTolerance);
    const double sn = phi.sin(kTrigTolerance);
    a = cs;
    b = sn;
    c = sn;
    d = -cs;
}

void TransformMatrix::setScale(double sx, double sy) {
    a = sx;
    d = sy;
}

void TransformMatrix::translate(double dx, double dy) {
    concat(TransformMatrix(1, 0, 0, 1, dx, -dy));
}

void TransformMatrix::rotate(const Angle& angle) {
    const double cs = angle.cos(kTrigTolerance);
    const double sn = angle.sin(kTrigTolerance);
    concat(TransformMatrix(cs, sn, -sn, cs, 0, 0));
}

void TransformMatrix::reflect(const Angle& angle) {
    const Angle phi(2 * angle.radians(), Angle::Radians);
    const double cs = phi.cos(kTrigTolerance);
    const double sn = phi.sin(kTrigTolerance);
    concat(TransformMatrix(cs, sn, sn, -cs, 0, 0));
}

void TransformMatrix::scale(double sx, double sy) { concat(TransformMatrix(sx, 0, 0, sy, 0, 0)); }

void TransformMatrix::concat(const TransformMatrix& m) {
    // The whole product is built before any entry changes, because every new entry reads the old
    // ones.
    const TransformMatrix r = product(*this, m);
    setValues(r.a, r.b, r.c, r.d, r.tx, r.ty);
}

double TransformMatrix::determinant() const { return d * a - c * b; }

// The tolerance is absolute: a determinant of 1e-7 counts as singular even when the matrix is tiny
// by design.
bool TransformMatrix::isSingular() const { return equalWithin(determinant(), 0, 0.000001); }

bool TransformMatrix::invert(TransformMatrix& o) const {
    // Read everything first: `o` may be this very matrix.
    const TransformMatrix m(*this);
    // Set before the check, so a failed inversion leaves `o` as the identity.
    o.setValues(1, 0, 0, 1, 0, 0);
    if (m.isSingular()) return false;
    const double D = m.determinant();
    // For example, the translation (1,0,0,1,5,0) has D = 1 and gives tx = (0·0 − 5·1)/1 = −5, and
    // the scale (2,0,0,4,0,0) gives (0.5,0,0,0.25,0,0).
    o.setValues(m.d / D, -m.b / D, -m.c / D, m.a / D, (m.ty * m.c - m.tx * m.d) / D,
                (m.tx * m.b - m.ty * m.a) / D);
    return true;
}

bool TransformMatrix::operator==(const TransformMatrix& m) const {
    // The comparison is exact with no tolerance, and isIdentity relies on it.
    return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
}

bool TransformMatrix::operator!=(const TransformMatrix& m) const { return !(*this == m); }

TransformMatrix& TransformMatrix::operator=(const TransformMatrix& m) {
    setValues(m.a, m.b, m.c, m.d, m.tx, m.ty);
    return *this;
}

TransformMatrix TransformMatrix::operator*(const TransformMatrix& m) const { return product(*this, m); }

TransformMatrix& TransformMatrix::operator*=(const TransformMatrix& m) {
    concat(m);
    return *this;
}

}  // namespace zel::geo

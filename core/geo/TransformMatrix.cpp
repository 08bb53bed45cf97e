/*
 * Implements the public affine matrix as six cached coefficients a, b, c, d, tx and ty beside one
 * owned zel::aip::TransformMatrix. impl() pushes the six values in with setValues before each use,
 * and every setter or in-place operation calls pull() afterwards, so the public fields show the
 * implementation's result. Rotation and reflection pass along the angle's own implementation.
 */
#include "core/geo/TransformMatrix.h"

#include "aip/geo/TransformMatrix.h"
#include "core/geo/Angle.h"
#include "core/geo/math/Angle.h"

namespace zel::core {

TransformMatrix::TransformMatrix() : impl_(new zel::aip::TransformMatrix()) { pull(); }

TransformMatrix::TransformMatrix(const TransformMatrix& other)
    : impl_(new zel::aip::TransformMatrix(*other.impl())) {
    pull();
}

TransformMatrix::TransformMatrix(const zel::aip::TransformMatrix& impl)
    : impl_(new zel::aip::TransformMatrix(impl)) {
    pull();
}

TransformMatrix::~TransformMatrix() { delete impl_; }

zel::aip::TransformMatrix* TransformMatrix::impl() const {
    impl_->setValues(a, b, c, d, tx, ty);
    return impl_;
}

void TransformMatrix::pull() {
    a = impl_->a;
    b = impl_->b;
    c = impl_->c;
    d = impl_->d;
    tx = impl_->tx;
    ty = impl_->ty;
}

void TransformMatrix::setIdentity() {
    // pull() replaces all six cached values; without it, the next impl() would push the old
    // coefficients back over the identity.
    impl()->setIdentity();
    pull();
}

bool TransformMatrix::isIdentity() const { return impl()->isIdentity(); }

void TransformMatrix::setTranslation(double dx, double dy) {
    impl()->setTranslation(dx, dy);
    pull();
}

void TransformMatrix::setRotation(const Angle& angle) {
    impl()->setRotation(*angle.impl());
    pull();
}

void TransformMatrix::setReflection(const Angle& angle) {
    impl()->setReflection(*angle.impl());
    pull();
}

void TransformMatrix::setScale(double sx, double sy) {
    impl()->setScale(sx, sy);
    pull();
}

void TransformMatrix::translate(double dx, double dy) {
    impl()->translate(dx, dy);
    pull();
}

void TransformMatrix::rotate(const Angle& angle) {
    impl()->rotate(*angle.impl());
    pull();
}

void TransformMatrix::reflect(const Angle& angle) {
    impl()->reflect(*angle.impl());
    pull();
}

void TransformMatrix::scale(double sx, double sy) {
    impl()->scale(sx, sy);
    pull();
}

void TransformMatrix::concat(const TransformMatrix& m) {
    zel::aip::TransformMatrix* other = m.impl();
    impl()->concat(*other);
    pull();
}

double TransformMatrix::determinant() const { return impl()->determinant(); }

bool TransformMatrix::isSingular() const { return impl()->isSingular(); }

bool TransformMatrix::invert(TransformMatrix& out) const {
    // self is synced first, but out.impl_ is written directly without first pushing out's cached
    // fields.
    const zel::aip::TransformMatrix* self = impl();
    // The output's fields are refreshed only on success.
    const bool ok = self->invert(*out.impl_);
    if (ok) out.pull();
    return ok;
}

bool TransformMatrix::operator==(const TransformMatrix& m) const {
    zel::aip::TransformMatrix* other = m.impl();
    return *impl() == *other;
}

bool TransformMatrix::operator!=(const TransformMatrix& m) const { return !(*this == m); }

TransformMatrix& TransformMatrix::operator=(const TransformMatrix& m) {
    if (this != &m) {
        *impl_ = *m.impl();
        pull();
    }
    return *this;
}

TransformMatrix TransformMatrix::operator*(const TransformMatrix& m) const {
    zel::aip::TransformMatrix* other = m.impl();
    // Builds a new matrix from the implementation's product; neither operand changes.
    return TransformMatrix(zel::aip::TransformMatrix(*impl() * *other));
}

TransformMatrix& TransformMatrix::operator*=(const TransformMatrix& m) {
    // Same as concat, so the multiplication follows the implementation's concat order.
    concat(m);
    return *this;
}

}  // namespace zel::core

/*
 * Implements the public angle as a thin owner of one heap zel::geo::Angle, created in every
 * constructor and freed in the destructor. Comparisons, arithmetic, conversions and wrapping
 * forward to the owned angle. Results come back by value through the explicit constructor, which
 * copies the returned implementation angle. Scalar multiply and divide work on the radian value
 * and rebuild the angle in radians.
 */
#include "core/geo/Angle.h"

#include "core/geo/math/Angle.h"

namespace zel::core {

// Default construction leaves the value to the implementation angle's default constructor.
Angle::Angle() : impl_(new zel::geo::Angle()) {}
Angle::Angle(double value, int unit) : impl_(new zel::geo::Angle(value, unit)) {}
// Copies by rebuilding from the radian value in Radians rather than copying the implementation
// object.
Angle::Angle(const Angle& other) : impl_(new zel::geo::Angle(other.impl_->radians(), Radians)) {}
Angle::Angle(const zel::geo::Angle& impl) : impl_(new zel::geo::Angle(impl)) {}
Angle::~Angle() { delete impl_; }

bool Angle::equalWithin(const Angle& other, const Angle& tolerance) const {
    // tolerance is itself an angle, compared through the implementation.
    return impl_->equalWithin(*other.impl_, *tolerance.impl_);
}
bool Angle::operator==(const Angle& other) const { return *impl_ == *other.impl_; }
bool Angle::operator!=(const Angle& other) const { return *impl_ != *other.impl_; }
bool Angle::operator<(const Angle& other) const { return *impl_ < *other.impl_; }
bool Angle::operator<=(const Angle& other) const { return *impl_ <= *other.impl_; }
bool Angle::operator>(const Angle& other) const { return *impl_ > *other.impl_; }
bool Angle::operator>=(const Angle& other) const { return *impl_ >= *other.impl_; }
// The implementation result is a temporary; the explicit constructor takes its own heap copy.
Angle Angle::operator-(const Angle& other) const { return Angle(*impl_ - *other.impl_); }
Angle Angle::operator-() const { return Angle(-*impl_); }
Angle Angle::operator+(const Angle& other) const { return Angle(*impl_ + *other.impl_); }
// The factor scales the radian value: half a right angle, about 0.7854 rad, times 2 gives about
// 1.5708 rad.
Angle Angle::operator*(double factor) const { return Angle(impl_->radians() * factor, Radians); }
Angle Angle::operator*(const Angle& other) const { return Angle(*impl_ * *other.impl_); }
// Division scales the radian value in the same way as operator*.
Angle Angle::operator/(double divisor) const { return Angle(impl_->radians() / divisor, Radians); }
Angle Angle::operator/(const Angle& other) const { return Angle(*impl_ / *other.impl_); }

Angle& Angle::operator=(const Angle& other) {
    // The self check skips assigning an implementation angle to itself; both sides keep their own
    // objects.
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

Angle& Angle::operator+=(const Angle& other) {
    *impl_ += *other.impl_;
    return *this;
}
Angle& Angle::operator-=(const Angle& other) {
    *impl_ -= *other.impl_;
    return *this;
}
Angle& Angle::operator*=(double factor) {
    // Scales in place via setValue in Radians, keeping the same owned object.
    impl_->setValue(impl_->radians() * factor, Radians);
    return *this;
}
Angle& Angle::operator*=(const Angle& other) {
    *impl_ *= *other.impl_;
    return *this;
}
Angle& Angle::operator/=(double divisor) {
    impl_->setValue(impl_->radians() / divisor, Radians);
    return *this;
}
Angle& Angle::operator/=(const Angle& other) {
    *impl_ /= *other.impl_;
    return *this;
}

double Angle::radians() const { return impl_->radians(); }
double Angle::degrees() const { return impl_->degrees(); }
double Angle::gradians() const { return impl_->gradians(); }
double Angle::turns() const { return impl_->turns(); }
// unit takes the codes of Angle::Unit, 1 to 4.
double Angle::valueInUnit(int unit) const { return impl_->valueInUnit(unit); }
void Angle::setValue(double value, int unit) { impl_->setValue(value, unit); }
Angle Angle::normalized() const { return Angle(impl_->normalized()); }
Angle Angle::normalizedSigned() const { return Angle(impl_->normalizedSigned()); }
Angle Angle::snappedTo45Degrees() const { return Angle(impl_->snappedTo45Degrees()); }
Angle Angle::wrappedZeroToPi() const { return Angle(impl_->wrappedZeroToPi()); }
Angle Angle::wrappedHalfPiToThreeHalvesPi() const { return Angle(impl_->wrappedHalfPiToThreeHalvesPi()); }
Angle Angle::wrappedPiToTwoPi() const { return Angle(impl_->wrappedPiToTwoPi()); }
Angle Angle::wrappedMinusHalfPiToHalfPi() const { return Angle(impl_->wrappedMinusHalfPiToHalfPi()); }
Angle Angle::bisector(const Angle& other) const { return Angle(impl_->bisector(*other.impl_)); }
Angle Angle::difference(const Angle& other) const { return Angle(impl_->difference(*other.impl_)); }
bool Angle::isInFirstQuadrant() const { return impl_->isInFirstQuadrant(); }
bool Angle::isInSecondQuadrant() const { return impl_->isInSecondQuadrant(); }
bool Angle::isInThirdQuadrant() const { return impl_->isInThirdQuadrant(); }
bool Angle::isInFourthQuadrant() const { return impl_->isInFourthQuadrant(); }
int Angle::quadrant() const { return impl_->quadrant(); }
// tolerance is passed on unchanged; how it is used is up to the implementation angle.
double Angle::sin(double tolerance) const { return impl_->sin(tolerance); }
double Angle::cos(double tolerance) const { return impl_->cos(tolerance); }
double Angle::tan(double tolerance) const { return impl_->tan(tolerance); }

}  // namespace zel::core

// zel::core::Angle: the public angle value, a facade that owns one
// zel::geo::Angle and forwards every operation to it.
#pragma once

namespace zel::geo {
// Forward declaration only, so users of the public angle need not include the implementation
// header.
class Angle;
}

namespace zel::core {

// All operations are virtual, so callers can override any of them. Because the copy constructor is
// user-declared, moves fall back to copying, and each copy allocates a new implementation angle.
class Angle {
public:
    // Unit codes: 1 radians, 2 degrees, 3 gradians, 4 turns.
    enum Unit { Radians = 1, Degrees = 2, Gradians = 3, Turns = 4 };

    Angle();
    // unit is one of the Unit codes, and value is read in that unit.
    Angle(double value, int unit);
    Angle(const Angle& other);
    // Explicit so an implementation angle never turns into a public one implicitly.
    explicit Angle(const zel::geo::Angle& impl);  // AngleFromImpl: owns a copy

    virtual ~Angle();
    virtual bool equalWithin(const Angle& other, const Angle& tolerance) const;
    virtual bool operator==(const Angle& other) const;
    virtual bool operator!=(const Angle& other) const;
    virtual bool operator<(const Angle& other) const;
    virtual bool operator<=(const Angle& other) const;
    virtual bool operator>(const Angle& other) const;
    virtual bool operator>=(const Angle& other) const;
    virtual Angle operator-(const Angle& other) const;
    virtual Angle operator-() const;
    virtual Angle operator+(const Angle& other) const;
    virtual Angle operator*(double factor) const;
    virtual Angle operator*(const Angle& other) const;
    virtual Angle operator/(double divisor) const;
    virtual Angle operator/(const Angle& other) const;
    // Copies the value into the existing implementation object instead of replacing it.
    virtual Angle& operator=(const Angle& other);
    virtual Angle& operator+=(const Angle& other);
    virtual Angle& operator-=(const Angle& other);
    virtual Angle& operator*=(double factor);
    virtual Angle& operator*=(const Angle& other);
    virtual Angle& operator/=(double divisor);
    virtual Angle& operator/=(const Angle& other);
    virtual double radians() const;
    virtual double degrees() const;
    virtual double gradians() const;
    virtual double turns() const;
    virtual double valueInUnit(int unit) const;
    // Replaces the value in place, read in the given unit.
    virtual void setValue(double value, int unit);
    virtual Angle normalized() const;
    virtual Angle normalizedSigned() const;
    virtual Angle snappedTo45Degrees() const;
    virtual Angle wrappedZeroToPi() const;
    virtual Angle wrappedHalfPiToThreeHalvesPi() const;
    virtual Angle wrappedPiToTwoPi() const;
    virtual Angle wrappedMinusHalfPiToHalfPi() const;
    virtual Angle bisector(const Angle& other) const;
    virtual Angle difference(const Angle& other) const;
    virtual bool isInFirstQuadrant() const;
    virtual bool isInSecondQuadrant() const;
    virtual bool isInThirdQuadrant() const;
    virtual bool isInFourthQuadrant() const;
    virtual int quadrant() const;
    virtual double sin(double tolerance) const;
    virtual double cos(double tolerance) const;
    virtual double tan(double tolerance) const;

    // The implementation angle (for the public-object bridge and the other values).
    zel::geo::Angle* impl() const { return impl_; }

private:
    // Owned and non-null from construction to destruction; the pointer returned by impl() stays
    // valid only while this angle lives.
    zel::geo::Angle* impl_;
};

}  // namespace zel::core

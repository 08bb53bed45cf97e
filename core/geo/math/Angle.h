// zel::geo::Angle: an angle in radians with units, tolerant
// wrap-around comparison, folding, bisector, difference and 45-degree snapping.
#pragma once

namespace zel::geo {

// Holds one radian value; copies, assignment and arithmetic carry it raw, and reduction happens
// only inside the comparison, folding and quadrant methods.
class Angle {
public:
    // Unit codes: 1 radians, 2 degrees, 3 gradians, 4 turns; any other code is radians.
    enum Unit { Radians = 1, Degrees = 2, Gradians = 3, Turns = 4 };

    static constexpr double kFullTurn = 6.283185307179586;
    static constexpr double kHalfTurn = 3.141592653589793;
    static constexpr double kQuarterTurn = 1.5707963267948966;
    static constexpr double kThreeQuarters = 4.71238898038469;
    // The relative tolerance used by == and by the normal forms' snap to exactly a full or half
    // turn.
    static constexpr double kRelativeTolerance = 2.220446049250313e-15;

    Angle();
    Angle(double value, int unit);
    Angle(const Angle& other);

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
    virtual Angle operator*(const Angle& other) const;
    virtual Angle operator/(const Angle& other) const;
    virtual Angle& operator=(const Angle& other);
    virtual Angle& operator+=(const Angle& other);
    virtual Angle& operator-=(const Angle& other);
    virtual Angle& operator*=(const Angle& other);
    virtual Angle& operator/=(const Angle& other);
    virtual double radians() const;
    virtual double degrees() const;
    virtual double gradians() const;
    virtual double turns() const;
    virtual double valueInUnit(int unit) const;
    virtual void setValue(double value, int unit);

    // normalized gives [0, 2π] and normalizedSigned gives [-π, π]; a positive multiple of a full
    // turn lands on 2π, a negative one on 0.
    Angle normalized() const;
    Angle normalizedSigned() const;
    Angle wrappedZeroToPi() const;
    Angle wrappedMinusHalfPiToHalfPi() const;
    Angle wrappedHalfPiToThreeHalvesPi() const;
    Angle wrappedPiToTwoPi() const;
    Angle bisector(const Angle& other) const;
    Angle difference(const Angle& other) const;
    Angle snappedTo45Degrees() const;
    // Returns 1 to 4, or 0 for a NaN or infinite angle.
    int quadrant() const;
    bool isInFirstQuadrant() const;
    bool isInSecondQuadrant() const;
    bool isInThirdQuadrant() const;
    bool isInFourthQuadrant() const;
    // A result whose magnitude is below |tolerance| comes back as 0; a zero tolerance only turns
    // -0.0 into 0.
    double cos(double tolerance) const;
    double sin(double tolerance) const;
    double tan(double tolerance) const;

    // The raw normal forms as numbers.
    static double normalizeValue(double radians);
    static double normalizeSignedValue(double radians);
    static double toRadians(double value, int unit);
    static double fromRadians(double radians, int unit);

private:
    // Folds into [lo, hi] for the four public wrapped methods.
    double wrapped(double lo, double hi) const;

    // Stored exactly as given; it is never reduced on construction or assignment.
    double radians_;
};

}  // namespace zel::geo

/*
 * Keeps an angle as raw radians and converts to other units only on the way in and out. Every
 * comparison, folding and quadrant method first reduces the stored value through normalizeValue or
 * normalizeSignedValue, while addition, subtraction and assignment work on raw radians without
 * reducing. Multiplication and division instead work in turns on the normal forms. Tolerant
 * comparisons come from the shared numeric helpers, and the trigonometric accessors pass the raw
 * value to the guarded, zero-snapping helpers.
 */
#include "core/geo/math/Angle.h"

#include <algorithm>
#include <cmath>

#include "core/geo/math/Numeric.h"

namespace zel::geo {

namespace {

constexpr double kTwoPi = Angle::kFullTurn;
constexpr double kPi = Angle::kHalfTurn;

// Beyond this many full turns the loops of the normal forms would take too long;
// the value is first brought near the range with fmod (a far-out case).
constexpr double kLoopLimit = 4194304.0 * kTwoPi;

// fmod keeps the sign of v and leaves its magnitude below a full turn, so the reduction loops that
// follow run at most a few times; below the limit v passes through unchanged.
double reduceHuge(double v) {
    if (std::fabs(v) > kLoopLimit) return std::fmod(v, kTwoPi);
    return v;
}

}  // namespace

// Multiplies by a fixed factor per unit; any code outside Degrees, Gradians and Turns, Radians
// included, returns the value unchanged, so an unknown unit is read as radians.
double Angle::toRadians(double value, int unit) {
    switch (unit) {
        case Degrees: return value * 0.017453292519943295;
        case Gradians: return value * 0.015707963267948967;
        case Turns: return value * 6.283185307179586;
        default: return value;
    }
}

double Angle::fromRadians(double radians, int unit) {
    switch (unit) {
        case Degrees: return radians * 57.29577951308232;
        case Gradians: return radians * 63.66197723675813;
        case Turns: return radians * 0.15915494309189535;
        default: return radians;
    }
}

// Brings v into [0, 2π]: negatives climb by full turns, larger values drop by full turns, and a
// value within relative tolerance of 2π is returned as exactly 2π rather than 0. Exact zero stays
// 0, infinity becomes NaN and NaN passes through untouched. Example: -1 gives about 5.283, 7 gives
// about 0.717, 4π gives 2π while -2π gives 0.
double Angle::normalizeValue(double v) {
    if (v == 0) return 0;
    if (std::isinf(v)) return NAN;  // it must end somewhere defined
    v = reduceHuge(v);
    while (v < 0) v += kTwoPi;
    if (std::fabs(v - kTwoPi) <= kRelativeTolerance * std::max(kTwoPi, std::fabs(v))) return kTwoPi;
    while (v > kTwoPi) v -= kTwoPi;
    return v;
}

// Same scheme for [-π, π]: values below -π climb by full turns, a value within tolerance of π
// becomes exactly π, and larger ones drop. Example: -4 gives about 2.283 and 4 gives about -2.283,
// while -π itself stays -π.
double Angle::normalizeSignedValue(double v) {
    if (v == 0) return 0;
    if (std::isinf(v)) return NAN;
    v = reduceHuge(v);
    while (v < -kPi) v += kTwoPi;
    if (std::fabs(v - kPi) <= kRelativeTolerance * std::max(kPi, std::fabs(v))) return kPi;
    while (v > kPi) v -= kTwoPi;
    return v;
}

Angle::Angle() : radians_(0) {}
// Converts once on construction; only radians are stored, never the unit.
Angle::Angle(double value, int unit) : radians_(toRadians(value, unit)) {}
Angle::Angle(const Angle& other) : radians_(other.radians_) {}
Angle::~Angle() = default;

// Compares the normal forms, and also each shifted by a full turn, so angles on either side of
// zero can match. Example with tolerance 0.01: 0.001 and 2π-0.001 differ by 0.002 once b+2π is
// tried, so they are equal. The helper's test is strict, below |tolerance|, and becomes exact
// equality for a zero tolerance.
bool Angle::equalWithin(const Angle& other, const Angle& tolerance) const {
    const double b = normalizeValue(radians_);
    const double c = normalizeValue(other.radians_);
    const double t = tolerance.radians_;
    return zel::geo::equalWithin(b, c, t) || zel::geo::equalWithin(b + kTwoPi, c, t) ||
           zel::geo::equalWithin(b - kTwoPi, c, t) || zel::geo::equalWithin(b, c + kTwoPi, t) ||
           zel::geo::equalWithin(b, c - kTwoPi, t);
}

// The tolerance scales with the larger normal form, and a difference of one full turn also counts
// as equal, so Angle() equals a 360-degree angle, whose normal form is 2π.
bool Angle::operator==(const Angle& other) const {
    const double a = normalizeValue(radians_);
    const double b = normalizeValue(other.radians_);
    const double t = kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= t || std::fabs(a - b - kTwoPi) <= t || std::fabs(a - b + kTwoPi) <= t;
}

bool Angle::operator!=(const Angle& other) const { return !(*this == other); }

// Orders the normal forms without wrap-around, so -0.1 rad, with a normal form of about 6.18, is
// greater than 0.1 rad, and 0 < 2π holds even though the two are ==.
bool Angle::operator<(const Angle& other) const {
    return normalizeValue(radians_) < normalizeValue(other.radians_);
}

bool Angle::operator<=(const Angle& other) const { return *this < other || *this == other; }

bool Angle::operator>(const Angle& other) const {
    return normalizeValue(radians_) > normalizeValue(other.radians_);
}

bool Angle::operator>=(const Angle& other) const { return *this > other || *this == other; }

// Subtraction, negation and addition keep raw radians without reducing, so the stored value can
// grow past a full turn.
Angle Angle::operator-(const Angle& other) const { return Angle(radians_ - other.radians_, Radians); }
Angle Angle::operator-() const { return Angle(-radians_, Radians); }
Angle Angle::operator+(const Angle& other) const { return Angle(radians_ + other.radians_, Radians); }

// Works in turns on the normal forms: 180° × 180° is 0.5 × 0.5 = 0.25 turn, a right angle.
// Division takes the same path, so 90° / 180° gives 0.5 turn.
Angle Angle::operator*(const Angle& other) const {
    const double a = fromRadians(normalizeValue(radians_), Turns);
    const double b = fromRadians(normalizeValue(other.radians_), Turns);
    return Angle(a * b, Turns);
}

Angle Angle::operator/(const Angle& other) const {
    const double a = fromRadians(normalizeValue(radians_), Turns);
    const double b = fromRadians(normalizeValue(other.radians_), Turns);
    return Angle(a / b, Turns);
}

Angle& Angle::operator=(const Angle& other) {
    radians_ = other.radians_;
    return *this;
}

Angle& Angle::operator+=(const Angle& other) { return *this = *this + other; }
Angle& Angle::operator-=(const Angle& other) { return *this = *this - other; }
Angle& Angle::operator*=(const Angle& other) { return *this = *this * other; }
Angle& Angle::operator/=(const Angle& other) { return *this = *this / other; }

double Angle::radians() const { return radians_; }
double Angle::degrees() const { return fromRadians(radians_, Degrees); }
double Angle::gradians() const { return fromRadians(radians_, Gradians); }
double Angle::turns() const { return fromRadians(radians_, Turns); }
double Angle::valueInUnit(int unit) const { return fromRadians(radians_, unit); }
void Angle::setValue(double value, int unit) { radians_ = toRadians(value, unit); }

Angle Angle::normalized() const { return Angle(normalizeValue(radians_), Radians); }
Angle Angle::normalizedSigned() const { return Angle(normalizeSignedValue(radians_), Radians); }

// Folds the normal form into [lo, hi] in steps of the span hi - lo. A span within 1e-5 of a
// quarter, half or full turn is replaced by that exact constant, and a value within 1e-5 of either
// bound returns the bound itself. Example for [0, π]: 3π/2 lies above π, so one step gives π/2.
double Angle::wrapped(double lo, double hi) const {
    double c = normalizeValue(radians_);
    double w = hi - lo;
    if (zel::geo::equalWithin(w, kQuarterTurn, 0.00001)) w = kQuarterTurn;
    else if (zel::geo::equalWithin(w, kPi, 0.00001)) w = kPi;
    else if (zel::geo::equalWithin(w, kTwoPi, 0.00001)) w = kTwoPi;
    if (zel::geo::equalWithin(c, lo, 0.00001)) return lo;
    while (c < lo) c += w;
    if (zel::geo::equalWithin(c, hi, 0.00001)) return hi;
    while (c > hi) c -= w;
    return c;
}

Angle Angle::wrappedZeroToPi() const { return Angle(wrapped(0, kPi), Radians); }
Angle Angle::wrappedMinusHalfPiToHalfPi() const {
    return Angle(wrapped(-kQuarterTurn, kQuarterTurn), Radians);
}
Angle Angle::wrappedHalfPiToThreeHalvesPi() const {
    return Angle(wrapped(kQuarterTurn, kThreeQuarters), Radians);
}
Angle Angle::wrappedPiToTwoPi() const { return Angle(wrapped(kPi, kTwoPi), Radians); }

// Averages the normal forms and turns the mean by half a turn when they lie more than π apart, so
// the result points into the smaller arc. Example: 10° and 350° average to 180°, and their gap of
// about 340° exceeds 180°, so the result is 2π. The result is not reduced and can exceed 2π.
Angle Angle::bisector(const Angle& other) const {
    const double a = normalizeValue(radians_);
    const double b = normalizeValue(other.radians_);
    double r = (a + b) / 2;
    const double gap = std::fabs(b - a);
    if (gap > kPi && gap < kTwoPi) r += kPi;
    return Angle(r, Radians);
}

// Gives the unsigned shortest gap in [0, π]: the difference of the normal forms is pulled back by
// a full turn when it passes ±π. Example: from 350° to 10° the difference is -340°, and adding
// 360° gives 20°.
Angle Angle::difference(const Angle& other) const {
    double d = normalizeValue(other.radians_) - normalizeValue(radians_);
    if (d > kPi) d -= kTwoPi;
    else if (d < -kPi) d += kTwoPi;
    return Angle(std::fabs(d), Radians);
}

// Works on the signed normal form, split into bands bounded by e1 to e7. Each boundary value
// belongs to the band nearer zero, and anything beyond ±e7 keeps the default π.
Angle Angle::snappedTo45Degrees() const {
    constexpr double e1 = 0.39269908169872414;
    constexpr double e3 = 1.1780972450961724;
    constexpr double e5 = 1.9634954084936207;
    constexpr double e7 = 2.748893571891069;
    const double s = normalizeSignedValue(radians_);
    double r = kPi;
    // Exactly -pi/8 (a boundary case) joins the band of 0.
    if (s >= -e1 && s <= e1) r = 0;
    else if (s > e1 && s <= e3) r = kPi / 4;
    else if (s > e3 && s <= e5) r = kQuarterTurn;
    else if (s > e5 && s <= e7) r = 3 * kPi / 4;
    else if (s >= -e3 && s < -e1) r = -kPi / 4;
    else if (s >= -e5 && s < -e3) r = -kQuarterTurn;
    else if (s >= -e7 && s < -e5) r = -3 * kPi / 4;
    return Angle(r, Radians);
}

// The quadrants split [0, 2π] at π/2, π and 3π/2, and each boundary opens the next quadrant; 2π,
// and values within 1e-4 of it, fall in the fourth.
bool Angle::isInFirstQuadrant() const {
    const double v = normalizeValue(radians_);
    return zel::geo::equalWithin(v, 0, 0.0001) || (v >= 0 && v < kQuarterTurn);
}

bool Angle::isInSecondQuadrant() const {
    const double v = normalizeValue(radians_);
    return v >= kQuarterTurn && v < kPi;
}

bool Angle::isInThirdQuadrant() const {
    const double v = normalizeValue(radians_);
    return v >= kPi && v < kThreeQuarters;
}

bool Angle::isInFourthQuadrant() const {
    const double v = normalizeValue(radians_);
    return zel::geo::equalWithin(v, kTwoPi, 0.0001) || (v >= kThreeQuarters && v <= kTwoPi);
}

// A NaN or infinite angle has a NaN normal form that fails every test, and only that case gives 0.
int Angle::quadrant() const {
    if (isInFirstQuadrant()) return 1;
    if (isInSecondQuadrant()) return 2;
    if (isInThirdQuadrant()) return 3;
    if (isInFourthQuadrant()) return 4;
    return 0;
}

// Passes raw radians to the guarded helpers: NaN is read as 0 and infinities as ±DBL_MAX, and a
// result whose magnitude is below |tolerance| comes back as 0. For example, cos of π/2 with
// tolerance 1e-12 returns exactly 0.
double Angle::cos(double tolerance) const { return cosSnapped(radians_, tolerance); }
double Angle::sin(double tolerance) const { return sinSnapped(radians_, tolerance); }
double Angle::tan(double tolerance) const { return tanSnapped(radians_, tolerance); }

}  // namespace zel::geo

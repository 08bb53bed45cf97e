// Angles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geo/Angle.h"
#include "core/geo/math/Angle.h"

using zel::core::Angle;

namespace {
const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;
// Shorthands that build an Angle from a value in one unit.
Angle deg(double v) { return Angle(v, Angle::Degrees); }
Angle rad(double v) { return Angle(v, Angle::Radians); }
}  // namespace

TEST(AngleUnits, FourUnitsAndUnknownCode) {
    EXPECT_TRUE(deg(180) == rad(kPi));
    EXPECT_TRUE(Angle(200, Angle::Gradians) == rad(kPi));
    EXPECT_TRUE(Angle(0.5, Angle::Turns) == rad(kPi));
    EXPECT_EQ(Angle(1.25, 7).radians(), 1.25);  // code 7: radians
    Angle a = rad(kPi);
    EXPECT_DOUBLE_EQ(a.degrees(), 180);
    EXPECT_DOUBLE_EQ(a.gradians(), 200);
    EXPECT_DOUBLE_EQ(a.turns(), 0.5);
    // Unit code 2 gives degrees here, and the unknown code 9 gives radians, matching how the
    // constructor treats code 7.
    EXPECT_DOUBLE_EQ(a.valueInUnit(2), 180);
    EXPECT_EQ(a.valueInUnit(9), kPi);
    a.setValue(90, Angle::Degrees);
    // The stored radians equal exactly 90 times the degree factor, so EXPECT_EQ can compare them
    // without tolerance.
    EXPECT_EQ(a.radians(), 90 * 0.017453292519943295);
    // Raw values are not normalised.
    EXPECT_DOUBLE_EQ(deg(720).degrees(), 720);
}

TEST(AngleNormalising, FullAndSignedTurn) {
    // Equality compares normalised values, so a full turn equals zero.
    EXPECT_TRUE(rad(0) == rad(kTwoPi));
    EXPECT_DOUBLE_EQ(rad(-kPi / 2).normalized().radians(), 3 * kPi / 2);
    // normalized maps a positive whole number of turns to a full turn rather than to 0, while 0
    // itself stays 0; negative values gain turns, so -pi/2 becomes 3pi/2.
    EXPECT_EQ(rad(4 * kPi).normalized().radians(), kTwoPi);
    EXPECT_EQ(rad(kTwoPi).normalized().radians(), kTwoPi);
    EXPECT_EQ(rad(0).normalized().radians(), 0);
    // normalizedSigned keeps both ends, -pi and pi, as they are; 270 degrees comes out as -90, and
    // so does -450.
    EXPECT_EQ(rad(-kPi).normalizedSigned().radians(), -kPi);
    EXPECT_EQ(rad(kPi).normalizedSigned().radians(), kPi);
    EXPECT_DOUBLE_EQ(deg(270).normalizedSigned().degrees(), -90);
    EXPECT_DOUBLE_EQ(deg(-450).normalizedSigned().degrees(), -90);
    // Huge and infinite values end (the result is open for them).
    (void)rad(1e300).normalized();
    (void)rad(std::numeric_limits<double>::infinity()).normalized();
    (void)rad(-std::numeric_limits<double>::infinity()).wrappedZeroToPi();
    (void)rad(1e12).normalizedSigned();
}

TEST(AngleComparing, OnNormalisedValues) {
    EXPECT_TRUE(deg(-90) > deg(10));  // 270 against 10
    EXPECT_TRUE(deg(10) < deg(350));
    // A full turn and zero compare as equal under <= and >= alike.
    EXPECT_TRUE(deg(360) <= deg(0));
    EXPECT_TRUE(deg(0) >= deg(360));
    EXPECT_FALSE(deg(10) != deg(370));
    // equalWithin accepts a difference up to the tolerance: 2 degrees apart passes at a tolerance
    // of 3, while 4 apart fails.
    EXPECT_TRUE(deg(10).equalWithin(deg(12), deg(3)));
    EXPECT_FALSE(deg(10).equalWithin(deg(14), deg(3)));
    EXPECT_TRUE(deg(359).equalWithin(deg(1), deg(3)));  // across the full turn
    EXPECT_TRUE(deg(10).equalWithin(deg(10), deg(0)));
}

TEST(AngleArithmetic, TurnsProductsAndRawSums) {
    // Angle times Angle multiplies in turns: 0.25 turn times 0.25 turn is 0.0625 turn, which is
    // 22.5 degrees.
    EXPECT_DOUBLE_EQ((deg(90) * deg(90)).degrees(), 22.5);
    // Division also works in turns: 0.25 turn over 0.125 turn is 2 turns, which is 720 degrees.
    EXPECT_DOUBLE_EQ((deg(90) / deg(45)).degrees(), 720);
    EXPECT_DOUBLE_EQ((deg(350) + deg(20)).degrees(), 370);  // raw
    EXPECT_DOUBLE_EQ((deg(10) - deg(20)).degrees(), -10);
    EXPECT_DOUBLE_EQ((-deg(30)).degrees(), -30);
    EXPECT_DOUBLE_EQ((deg(30) * 2.0).degrees(), 60);
    EXPECT_DOUBLE_EQ((deg(30) / 2.0).degrees(), 15);
    Angle a = deg(10);
    a += deg(5);
    EXPECT_DOUBLE_EQ(a.degrees(), 15);
    a -= deg(10);
    EXPECT_DOUBLE_EQ(a.degrees(), 5);
    a *= 3.0;
    EXPECT_DOUBLE_EQ(a.degrees(), 15);
    a /= 3.0;
    EXPECT_DOUBLE_EQ(a.degrees(), 5);
    Angle b = deg(90);
    b *= deg(90);
    EXPECT_DOUBLE_EQ(b.degrees(), 22.5);
    b /= deg(45);
    // 22.5 degrees is 0.0625 turn; divided by 0.125 turn that gives 0.5 turn, which is 180
    // degrees.
    EXPECT_DOUBLE_EQ(b.degrees(), 180);
    Angle c;
    c = b;
    EXPECT_DOUBLE_EQ(c.degrees(), 180);
    Angle copy(c);
    copy.setValue(1, Angle::Radians);
    EXPECT_DOUBLE_EQ(c.degrees(), 180);  // own implementation
}

TEST(AngleFolding, IntoHalfTurnRanges) {
    // wrappedZeroToPi removes a half turn, so 270 becomes 90.
    EXPECT_DOUBLE_EQ(deg(270).wrappedZeroToPi().degrees(), 90);
    EXPECT_NEAR(deg(180).wrappedMinusHalfPiToHalfPi().degrees(), 0, 1e-12);
    EXPECT_DOUBLE_EQ(deg(300).wrappedMinusHalfPiToHalfPi().degrees(), -60);
    // Both ranges that begin a half turn above 30 degrees add a half turn to it, giving 210.
    EXPECT_DOUBLE_EQ(deg(30).wrappedHalfPiToThreeHalvesPi().degrees(), 210);
    EXPECT_DOUBLE_EQ(deg(30).wrappedPiToTwoPi().degrees(), 210);
    EXPECT_EQ(deg(0).wrappedZeroToPi().radians(), 0);  // within 0.00001 of the low end
    EXPECT_EQ(rad(kPi - 0.000001).wrappedZeroToPi().radians(), kPi);  // within 0.00001 of the high end
}

TEST(AngleDirections, BisectorAndDifference) {
    // difference takes the shorter way round and is symmetric: 10 and 350 are 20 apart, not 340.
    EXPECT_TRUE(deg(10).difference(deg(350)) == deg(20));
    EXPECT_NEAR(deg(10).difference(deg(350)).degrees(), 20, 1e-12);
    EXPECT_NEAR(deg(350).difference(deg(10)).degrees(), 20, 1e-12);
    EXPECT_DOUBLE_EQ(deg(10).difference(deg(100)).degrees(), 90);
    const Angle b = deg(10).bisector(deg(350));
    // The bisector of 10 and 350 is taken across zero; it comes out as a full turn in raw radians,
    // which still equals 0 degrees.
    EXPECT_DOUBLE_EQ(b.radians(), kTwoPi);
    EXPECT_TRUE(b == deg(0));
    EXPECT_DOUBLE_EQ(deg(10).bisector(deg(100)).degrees(), 55);
    EXPECT_DOUBLE_EQ(deg(0).bisector(deg(180)).degrees(), 90);  // exactly a half turn apart: no flip
}

TEST(AngleSnapping, FortyFiveDegrees) {
    // A value exactly on a band edge goes to the band nearer zero: 22.5 gives exactly 0, and 67.5
    // gives 45.
    EXPECT_EQ(deg(22.5).snappedTo45Degrees().radians(), 0);
    EXPECT_DOUBLE_EQ(deg(23).snappedTo45Degrees().degrees(), 45);
    EXPECT_DOUBLE_EQ(deg(-100).snappedTo45Degrees().degrees(), -90);
    EXPECT_EQ(deg(170).snappedTo45Degrees().radians(), kPi);
    // -170 gives +pi, not -pi, so the top of the signed range is where pi lands.
    EXPECT_EQ(deg(-170).snappedTo45Degrees().radians(), kPi);
    EXPECT_DOUBLE_EQ(deg(67.5).snappedTo45Degrees().degrees(), 45);
    EXPECT_DOUBLE_EQ(deg(112).snappedTo45Degrees().degrees(), 90);
    EXPECT_DOUBLE_EQ(deg(150).snappedTo45Degrees().degrees(), 135);
    EXPECT_DOUBLE_EQ(deg(-30).snappedTo45Degrees().degrees(), -45);
    EXPECT_DOUBLE_EQ(deg(-140).snappedTo45Degrees().degrees(), -135);
    EXPECT_DOUBLE_EQ(deg(315).snappedTo45Degrees().degrees(), -45);  // signed normal form
    // NaN snaps to pi.
    EXPECT_EQ(rad(std::nan("")).snappedTo45Degrees().radians(), kPi);
    // Exactly -pi/8 is a boundary case; it joins the band of 0.
    EXPECT_EQ(rad(-0.39269908169872414).snappedTo45Degrees().radians(), 0);
}

TEST(AngleQuadrants, Quadrants) {
    // An angle on a quadrant boundary belongs to the next quadrant: pi/2 is in quadrant 2 and
    // 3pi/2 in quadrant 4.
    EXPECT_EQ(rad(kPi / 2).quadrant(), 2);
    EXPECT_EQ(rad(3 * kPi / 2).quadrant(), 4);
    // A full turn counts as quadrant 4 while 0 counts as quadrant 1, in line with normalized
    // keeping a full turn apart from 0.
    EXPECT_EQ(rad(kTwoPi).quadrant(), 4);
    EXPECT_EQ(rad(0).quadrant(), 1);
    EXPECT_EQ(deg(200).quadrant(), 3);
    // NaN lies in no quadrant and gives 0.
    EXPECT_EQ(rad(std::nan("")).quadrant(), 0);
    EXPECT_TRUE(deg(45).isInFirstQuadrant());
    EXPECT_TRUE(deg(100).isInSecondQuadrant());
    EXPECT_TRUE(deg(181).isInThirdQuadrant());
    EXPECT_TRUE(deg(300).isInFourthQuadrant());
    EXPECT_FALSE(deg(300).isInFirstQuadrant());
}

TEST(AngleTrigonometry, SnappedBelowTolerance) {
    // A result within the tolerance of 0 is set to exactly 0; with a tolerance of 0, the cosine of
    // 90 degrees keeps its rounding error.
    EXPECT_EQ(deg(90).cos(1e-10), 0.0);
    EXPECT_NE(deg(90).cos(0), 0.0);
    EXPECT_EQ(deg(90).sin(1e-10), 1.0);
    EXPECT_EQ(deg(180).tan(1e-10), 0.0);
    EXPECT_DOUBLE_EQ(deg(45).tan(1e-10), 1.0);
    // Converting from the geo Angle keeps the radian value exactly.
    EXPECT_EQ(Angle(zel::geo::Angle(2, zel::geo::Angle::Radians)).radians(), 2);
}

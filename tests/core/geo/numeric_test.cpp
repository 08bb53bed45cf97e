// Numeric helpers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/geo/math/Numeric.h"

namespace geo = zel::geo;

namespace {
// Quiet NaN used by the rounding, choosing, clamping, list and trig cases. Any comparison with it
// is false, and several expectations below depend on that.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// This is the result every rounding helper gives for NaN, infinities and doubles outside the
// 64-bit range. Results are compared with it instead of with a literal.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
}  // namespace

// Ties go outward, so 2.5 gives 3 and -2.5 gives -3. Anything short of a half, such as 2.4999 or
// -0.4, goes to the nearer integer, and -0.0 gives plain 0.
TEST(NumericRounding, HalfAwayFromZero) {
    EXPECT_EQ(geo::roundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(geo::roundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(geo::roundHalfAwayFromZero(2.4999), 2);
    EXPECT_EQ(geo::roundHalfAwayFromZero(-0.4), 0);
    EXPECT_EQ(geo::roundHalfAwayFromZero(0.5), 1);
    EXPECT_EQ(geo::roundHalfAwayFromZero(-0.5), -1);
    EXPECT_EQ(geo::roundHalfAwayFromZero(-0.0), 0);
    // Built from floor(x + 0.5): the addition rounds up in floating point.
    EXPECT_EQ(geo::roundHalfAwayFromZero(0.49999999999999994), 1);
}

TEST(NumericRounding, AwayFromZeroAndTruncate) {
    EXPECT_EQ(geo::roundAwayFromZero(2.1), 3);
    EXPECT_EQ(geo::roundAwayFromZero(-2.1), -3);
    EXPECT_EQ(geo::roundAwayFromZero(2.0), 2);
    EXPECT_EQ(geo::roundAwayFromZero(-0.2), -1);
    EXPECT_EQ(geo::roundAwayFromZero(0.0), 0);
    EXPECT_EQ(geo::truncateToInt(2.9), 2);
    EXPECT_EQ(geo::truncateToInt(-2.9), -2);
    EXPECT_EQ(geo::truncateToInt(-0.7), 0);
}

TEST(NumericRounding, NaNAndOutOfRangeGiveSmallest64BitInteger) {
    // 9223372036854775808.0 is 2^63, one past the largest int64, and -9223372036854777856.0 is the
    // next double below -2^63. Both already count as out of range, so the failure value starts
    // right at these limits.
    for (double x : {kNaN, 1e300, -1e300, kInf, -kInf, 9223372036854775808.0, -9223372036854777856.0}) {
        EXPECT_EQ(geo::roundHalfAwayFromZero(x), kMin64) << x;
        EXPECT_EQ(geo::roundAwayFromZero(x), kMin64) << x;
        EXPECT_EQ(geo::truncateToInt(x), kMin64) << x;
    }
    // The largest doubles inside the range convert normally.
    EXPECT_EQ(geo::truncateToInt(9223372036854774784.0), 9223372036854774784LL);
    // -2^63 itself is in range and converts to kMin64 as a real value. From the result alone it
    // cannot be told apart from the failure value.
    EXPECT_EQ(geo::truncateToInt(-9223372036854775808.0), kMin64);
    // A 32-bit caller keeps the low 32 bits: 0 for NaN.
    EXPECT_EQ(static_cast<std::int32_t>(geo::roundHalfAwayFromZero(kNaN)), 0);
}

// The result is a unless b compares strictly better. A NaN in a therefore comes back as is, and a
// NaN in b loses to 1 because every comparison with NaN is false.
TEST(NumericChoosing, MinMaxDouble) {
    EXPECT_EQ(geo::minDouble(3, 2), 2);
    EXPECT_EQ(geo::maxDouble(3, 4), 4);
    EXPECT_TRUE(std::isnan(geo::minDouble(kNaN, 1)));
    EXPECT_EQ(geo::minDouble(1, kNaN), 1);
    EXPECT_TRUE(std::isnan(geo::maxDouble(kNaN, 1)));
    EXPECT_EQ(geo::maxDouble(1, kNaN), 1);
    // a on a tie: -0 stays -0
    EXPECT_TRUE(std::signbit(geo::minDouble(-0.0, 0.0)));
}

// The bounds may come in either order: (10, 0) and (0, 10) both clamp 12 to 10. INT32_MIN is
// lifted to the lower bound 0 without overflow.
TEST(NumericClamp, IntBoundsInEitherOrder) {
    EXPECT_EQ(geo::clampInt(5, 10, 0), 5);
    EXPECT_EQ(geo::clampInt(-3, 10, 0), 0);
    EXPECT_EQ(geo::clampInt(12, 10, 0), 10);
    EXPECT_EQ(geo::clampInt(12, 0, 10), 10);
    EXPECT_EQ(geo::clampInt(INT32_MIN, INT32_MAX, 0), 0);
}

TEST(NumericClamp, DoubleWithNaN) {
    EXPECT_EQ(geo::clampDouble(5, 10, 0), 5);
    EXPECT_EQ(geo::clampDouble(-1, 10, 0), 0);
    EXPECT_EQ(geo::clampDouble(11, 0, 10), 10);
    // A NaN value comes back unchanged.
    EXPECT_TRUE(std::isnan(geo::clampDouble(kNaN, 0, 10)));
    // A NaN bound: no swap, and the NaN side clamps nothing.
    EXPECT_EQ(geo::clampDouble(-5, kNaN, 10), -5);
    // With a NaN lower bound only the upper bound 10 applies, so 50 comes down to 10 while -5
    // passes through.
    EXPECT_EQ(geo::clampDouble(50, kNaN, 10), 10);
    // With a NaN upper bound 50 passes through, but -5 is still raised to the lower bound 0.
    EXPECT_EQ(geo::clampDouble(50, 0, kNaN), 50);
    EXPECT_EQ(geo::clampDouble(-5, 0, kNaN), 0);
}

// replaceInfinity keeps the sign, so -infinity becomes -2 for a replacement of 2. replaceZero
// treats -0.0 and 0.0 alike, and a NaN, equal to nothing, is left alone.
TEST(NumericReplace, NaNInfinityZero) {
    EXPECT_EQ(geo::replaceNaN(kNaN, 3), 3);
    EXPECT_EQ(geo::replaceNaN(2, 3), 2);
    EXPECT_EQ(geo::replaceInfinity(kInf, 2), 2);
    EXPECT_EQ(geo::replaceInfinity(-kInf, 2), -2);
    EXPECT_EQ(geo::replaceInfinity(5, 2), 5);
    EXPECT_EQ(geo::replaceZero(-0.0, 7), 7);
    EXPECT_EQ(geo::replaceZero(0.0, 7), 7);
    EXPECT_TRUE(std::isnan(geo::replaceZero(kNaN, 7)));
}

// Only the ten ASCII digits count. '/' and ':' are the characters just before and just after them.
TEST(NumericDigits, IsDigit) {
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(geo::isDigit(c));
    EXPECT_FALSE(geo::isDigit('/'));
    EXPECT_FALSE(geo::isDigit(':'));
    EXPECT_FALSE(geo::isDigit('a'));
    EXPECT_FALSE(geo::isDigit(static_cast<char>(0xB2)));  // a UTF-8 byte
}

// maxOf ends its list at -DBL_MAX and minOf ends at DBL_MAX. A NaN first value stays the running
// result because nothing compares greater than it. A NaN later in the list is skipped for the same
// reason.
TEST(NumericLists, SentinelEnded) {
    EXPECT_EQ(geo::maxOf(3, 7, -DBL_MAX), 7);
    EXPECT_TRUE(std::isnan(geo::maxOf(kNaN, 7, -DBL_MAX)));
    EXPECT_EQ(geo::maxOf(3, kNaN, -DBL_MAX), 3);
    EXPECT_EQ(geo::minOf(3, 7, DBL_MAX), 3);
    EXPECT_EQ(geo::minOf(3, -7, 2, DBL_MAX), -7);
    // The sentinel ends the list: later values are not read.
    EXPECT_EQ(geo::maxOf(3, -DBL_MAX, 100), 3);
    // The first value is never tested against the sentinel.
    EXPECT_EQ(geo::maxOf(-DBL_MAX, -DBL_MAX), -DBL_MAX);
    // Without the trailing sentinel the list ends with the arguments.
    EXPECT_EQ(geo::maxOf(1, 2, 9), 9);
}

// The test is strict: a difference of exactly 0.5 against a tolerance of 0.5 fails. A negative
// tolerance acts as its magnitude, so 0.25 within -0.5 passes. A zero tolerance demands exact
// equality, and NaN values are unequal even to themselves.
TEST(NumericEqualWithin, StrictAndExact) {
    EXPECT_TRUE(geo::equalWithin(1.0, 1.25, 0.5));
    EXPECT_FALSE(geo::equalWithin(1.0, 1.5, 0.5));
    EXPECT_TRUE(geo::equalWithin(1.0, 1.25, -0.5));
    EXPECT_TRUE(geo::equalWithin(4.2, 4.2, 0));
    EXPECT_FALSE(geo::equalWithin(4.2, 4.2000001, 0));
    EXPECT_FALSE(geo::equalWithin(kNaN, kNaN, 0));
    EXPECT_FALSE(geo::equalWithin(kNaN, 1, 0.5));
    EXPECT_TRUE(geo::equalWithin(2, 2, kNaN));  // NaN tolerance: exact
}

// Results within the tolerance of zero become +0.0; cos(pi/2) is about 6.1e-17, so a tolerance of
// 1e-10 snaps it. A NaN angle gives the values at zero: sin 0 and cos 1.
TEST(NumericTrig, Snapped) {
    const double halfPi = 1.5707963267948966;
    const double c = geo::cosSnapped(halfPi, 1e-10);
    EXPECT_EQ(c, 0.0);
    EXPECT_FALSE(std::signbit(c));
    EXPECT_EQ(geo::sinSnapped(kNaN, 1e-10), 0.0);
    EXPECT_EQ(geo::cosSnapped(kNaN, 1e-10), 1.0);
    // Without tolerance only exact zeros are snapped, and -0 becomes +0.
    EXPECT_NE(geo::cosSnapped(halfPi, 0), 0.0);
    const double s = geo::sinSnapped(-0.0, 0);
    EXPECT_EQ(s, 0.0);
    EXPECT_FALSE(std::signbit(s));
    // tan(pi) is about -1.2e-16 and snaps to 0. tan(pi/4) lands next to 1 and is left as computed.
    EXPECT_EQ(geo::tanSnapped(3.141592653589793, 1e-10), 0.0);
    EXPECT_DOUBLE_EQ(geo::tanSnapped(0.7853981633974483, 1e-10), 1.0);
    // Infinities are read as +-DBL_MAX: finite results.
    EXPECT_TRUE(std::isfinite(geo::sinSnapped(kInf, 1e-10)));
    // Equal results for infinity and DBL_MAX pin each infinity to the largest finite double of the
    // same sign.
    EXPECT_EQ(geo::sinSnapped(kInf, 1e-10), geo::sinSnapped(DBL_MAX, 1e-10));
    EXPECT_EQ(geo::cosSnapped(-kInf, 1e-10), geo::cosSnapped(-DBL_MAX, 1e-10));
}

TEST(NumericRandom, UnitAndBetween) {
    for (int i = 0; i < 1000; ++i) {
        const double u = geo::randomUnit();
        EXPECT_GE(u, 0.0);
        EXPECT_LE(u, 1.0);
        // rand() / 32767.0 takes only 32768 values.
        const double k = u * 32767.0;
        EXPECT_NEAR(k, std::round(k), 1e-6);
    }
    // Equal bounds give the bound itself, with 1e-10 of floating-point slack above it.
    const double same = geo::randomBetween(5, 5);
    EXPECT_GE(same, 5.0);
    EXPECT_LE(same, 5.0 + 1e-10);
    for (int i = 0; i < 1000; ++i) {
        // Bounds given in reverse order still draw from [0, 10].
        const double v = geo::randomBetween(10, 0);
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 10.0 + 1e-10);
    }
}

// Durations.
#include <gtest/gtest.h>

#include <win32/testing.h>

#include <cstdlib>
#include <ctime>

#include "core/time/Duration.h"
#include "zel_plat/Sources/time/Duration.h"

namespace {
using CoreDuration = zel::core::Duration;
using PlatDuration = zel::plat::Duration;

// Checks the two stored fields, which the constructor does not normalise against each other.
void expectFields(const PlatDuration& d, std::int64_t s, std::int32_t us) {
    EXPECT_EQ(d.wholeSeconds(), s);
    EXPECT_EQ(d.microseconds(), us);
}
// Reaches the core type's fields through impl().
void expectFields(const CoreDuration& d, std::int64_t s, std::int32_t us) { expectFields(*d.impl(), s, us); }

// Overwrites TZ and calls tzset, so a default core Duration sees the new zone.
void useZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

// 2024-01-15 12:00:00 UTC (winter) and 2024-07-15 12:00:00 UTC (summer).
constexpr std::int64_t kWinterUs = 1705320000LL * 1000000;
constexpr std::int64_t kSummerUs = 1721044800LL * 1000000;
}  // namespace

// Readers return totals in their unit, so 36 hours is 1.5 days and 90 seconds is 1.5 minutes. A
// core Duration(n) holds n whole days.
TEST(DurationValue, Readers) {
    EXPECT_EQ(PlatDuration(2, 250000).seconds(), 2.25);
    EXPECT_EQ(PlatDuration(90, 0).minutes(), 1.5);
    EXPECT_EQ(PlatDuration(36 * 3600, 0).days(), 1.5);
    EXPECT_EQ(PlatDuration(36 * 3600, 0).hours(), 36);
    EXPECT_EQ(PlatDuration(365 * 86400, 0).years(), 1);
    expectFields(PlatDuration(), 0, 0);
    expectFields(CoreDuration(2), 172800, 0);  // 2 days
    expectFields(CoreDuration(-1), -86400, 0);
}

// Results are recomputed from the total seconds and split again, so both fields take the total's
// sign. 1 minus 2.5 is -1 s and -500000 us, and 1.2 times 2.5 is exactly 3 s.
TEST(DurationValue, ArithmeticNormalisesThroughTheTotal) {
    const PlatDuration d = PlatDuration(1, 0) - PlatDuration(2, 500000);
    expectFields(d, -1, -500000);
    expectFields(-d, 1, 500000);
    expectFields(PlatDuration(1, 200000) * 2.5, 3, 0);
    expectFields(PlatDuration(10, 0) / 4, 2, 500000);
    expectFields(PlatDuration(0, 1500000) + PlatDuration(0, 0), 1, 500000);
    PlatDuration c(1, 0);
    c += PlatDuration(0, 250000);
    expectFields(c, 1, 250000);
    c -= PlatDuration(3, 0);
    expectFields(c, -1, -750000);
    c *= -2;
    expectFields(c, 3, 500000);
    c /= 7;
    expectFields(c, 0, 500000);
    // Constructors store what they are given.
    expectFields(PlatDuration(5, -3), 5, -3);
}

// == compares the stored fields, so 0 s plus 1000000 us differs from 1 s. Ordering compares
// totals, under which the two are equal.
TEST(DurationValue, EqualityLooksAtFieldsOrderingAtTotals) {
    const CoreDuration a = CoreDuration::fromSeconds(0, 1000000);
    const CoreDuration b = CoreDuration::fromSeconds(1, 0);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(CoreDuration::fromSeconds(1, 0) < CoreDuration::fromSeconds(1, 1));
}

TEST(DurationValue, PublicOperations) {
    CoreDuration a = CoreDuration::fromSeconds(1, 0);
    const CoreDuration b = CoreDuration::fromSeconds(2, 500000);
    expectFields(a - b, -1, -500000);
    expectFields(-(a - b), 1, 500000);
    expectFields(a + b, 3, 500000);
    expectFields(b * 2, 5, 0);
    expectFields(b / 2, 1, 250000);
    a += b;
    expectFields(a, 3, 500000);
    a -= b;
    expectFields(a, 1, 0);
    a *= 1.5;
    expectFields(a, 1, 500000);
    // Dividing by 0.5 doubles the total, so 1.5 s becomes 3 s.
    a /= 0.5;
    expectFields(a, 3, 0);
    CoreDuration copy(a);
    a = b;
    expectFields(copy, 3, 0);
    expectFields(a, 2, 500000);
    EXPECT_DOUBLE_EQ(b.days(), 2.5 / 86400);
}

// Covers a product far past int64 seconds, a non-zero and a zero total divided by zero, and
// negation of the most negative fields.
TEST(DurationValue, HugeAndNaNTotalsStayDefined) {
    // No defined result, but no undefined behaviour either.
    (void)(PlatDuration(1, 0) * 1e300);
    (void)(PlatDuration(1, 0) / 0.0);
    (void)(PlatDuration(0, 0) / 0.0);
    (void)(-PlatDuration(INT64_MIN, INT32_MIN));
}

// A default core Duration holds the local UTC offset at the manual clock's instant, which is +3600
// s for Berlin in January.
TEST(DurationLocalOffset, UtcPlusOneWithoutDaylightSaving) {
    win32::testing::useManualClock(kWinterUs);
    useZone("Europe/Berlin");
    expectFields(CoreDuration(), 3600, 0);
}

TEST(DurationLocalOffset, UtcPlusOneWithDaylightSaving) {
    win32::testing::useManualClock(kSummerUs);
    useZone("Europe/Berlin");
    expectFields(CoreDuration(), 7200, 0);
}

TEST(DurationLocalOffset, UtcMinusFiveInWinter) {
    win32::testing::useManualClock(kWinterUs);
    useZone("America/New_York");
    expectFields(CoreDuration(), -18000, 0);
}

// POSIX zone strings work as well. IST-5:30 is five and a half hours east, or 19800 s. The CET
// rule string gives +7200 in summer and +3600 in winter for the same text.
TEST(DurationLocalOffset, PosixZoneStringsAndUtc) {
    win32::testing::useManualClock(kSummerUs);
    useZone("UTC");
    expectFields(CoreDuration(), 0, 0);
    useZone("IST-5:30");
    expectFields(CoreDuration(), 19800, 0);
    useZone("CET-1CEST,M3.5.0,M10.5.0/3");
    expectFields(CoreDuration(), 7200, 0);
    win32::testing::useManualClock(kWinterUs);
    expectFields(CoreDuration(), 3600, 0);
}

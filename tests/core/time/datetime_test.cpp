// Date-times, and "now" through the win32 stand-in's clock.
#include <gtest/gtest.h>

#include <win32/testing.h>

#include <boost/date_time/gregorian/greg_year.hpp>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/time/Date.h"
#include "core/time/DateTime.h"
#include "core/time/Duration.h"
#include "core/time/Time.h"
#include "zel_plat/Sources/time/DateTime.h"
#include "zel_plat/Sources/time/Duration.h"
#include "core/format_case_name.h"

using zel::plat::DateTime;

namespace {
// Duration of s seconds and us microseconds.
zel::core::Duration seconds(std::int64_t s, std::int32_t us = 0) { return zel::core::Duration::fromSeconds(s, us); }

// Builds a core DateTime through the platform field constructor, narrowing all fields but
// microseconds to int16_t.
zel::core::DateTime at(int y, int mo, int d, int h, int mi, int s = 0, int us = 0) {
    return zel::core::DateTime(DateTime(static_cast<std::int16_t>(y), static_cast<std::int16_t>(mo),
                                        static_cast<std::int16_t>(d), static_cast<std::int16_t>(h),
                                        static_cast<std::int16_t>(mi), static_cast<std::int16_t>(s), us));
}

// Reads date() and time() once each, then checks all seven fields.
void expectDateTime(const zel::core::DateTime& dt, int y, int mo, int d, int h, int mi, int s, int us) {
    const zel::core::Date date = dt.date();
    const zel::core::Time time = dt.time();
    EXPECT_EQ(date.year(), y);
    EXPECT_EQ(date.month(), mo);
    EXPECT_EQ(date.day(), d);
    EXPECT_EQ(time.hour(), h);
    EXPECT_EQ(time.minute(), mi);
    EXPECT_EQ(time.second(), s);
    EXPECT_EQ(time.microsecond(), us);
}

// Overwrites TZ and calls tzset, so the C library's local-time conversion uses the new zone at
// once.
void useZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

// Message carried by std::out_of_range when a value passes the end of 9999.
const std::string kRangeError = "Year is out of valid range: 1400..9999";
}  // namespace

// POSIX seconds as a double: 1709650800.25 gives 15:00:00 and 250000 microseconds. A negative
// value keeps only its time of day on 1970-01-01: -1.0 gives 23:59:59, and -0.5, whose fraction is
// negative, gives midnight. 86399.9999996 truncates to 999999 microseconds rather than carrying
// into the next day.
TEST(DateTimeFromPosix, Seconds) {
    expectDateTime(zel::core::DateTime(DateTime(0.0)), 1970, 1, 1, 0, 0, 0, 0);
    expectDateTime(zel::core::DateTime(DateTime(1709650800.25)), 2024, 3, 5, 15, 0, 0, 250000);
    expectDateTime(zel::core::DateTime(DateTime(86399.9999996)), 1970, 1, 1, 23, 59, 59, 999999);
    expectDateTime(zel::core::DateTime(DateTime(-1.0)), 1970, 1, 1, 23, 59, 59, 0);
    expectDateTime(zel::core::DateTime(DateTime(-0.5)), 1970, 1, 1, 0, 0, 0, 0);  // the fraction is negative
    expectDateTime(zel::core::DateTime(DateTime(253402300799.0)), 9999, 12, 31, 23, 59, 59, 0);
    expectDateTime(zel::core::DateTime(DateTime(951782400.0)), 2000, 2, 29, 0, 0, 0, 0);
}

// Only the upper end raises std::out_of_range with kRangeError. Before 1400, NaN, huge values and
// negative infinity raise boost's bad_year instead, so callers must be ready for both types.
TEST(DateTimeFromPosix, RangeErrorOutside1400To9999) {
    try {
        DateTime tooLate(253402300800.0);  // 10000-01-01
        FAIL() << "no range error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(e.what(), kRangeError);
    }
    EXPECT_THROW(DateTime(-17987443201.0), boost::gregorian::bad_year);  // 1399-12-31 23:59:59
    EXPECT_NO_THROW(DateTime(-17987443200.0));                            // 1400-01-01 00:00:00
    EXPECT_THROW(DateTime{std::numeric_limits<double>::quiet_NaN()}, boost::gregorian::bad_year);
    EXPECT_THROW(DateTime(1e300), boost::gregorian::bad_year);
    EXPECT_THROW(DateTime(-std::numeric_limits<double>::infinity()), boost::gregorian::bad_year);
}

// Each part is clamped on its own: hour 25 and minute 70 become 23 and 59. A year before 1970 or
// an impossible day resets only the date to 1970-01-01 and keeps the time. A default DateTime is
// midnight on 1970-01-01.
TEST(DateTimeFields, ConstructorClampsEachPart) {
    expectDateTime(at(1969, 5, 5, 25, 70), 1970, 1, 1, 23, 59, 0, 0);
    expectDateTime(at(2024, 2, 30, 12, 0), 1970, 1, 1, 12, 0, 0, 0);
    expectDateTime(zel::core::DateTime(DateTime()), 1970, 1, 1, 0, 0, 0, 0);
}

// Sums carry through the date in both directions. A duration whose two fields are both negative
// borrows as one total: 12:00 minus 86400 + 3661.5 seconds is 10:58:58.5 on the day before.
TEST(DateTimeArithmetic, CarriesAcrossMidnight) {
    expectDateTime(at(2024, 3, 5, 23, 30) + seconds(45 * 60), 2024, 3, 6, 0, 15, 0, 0);
    expectDateTime(at(2024, 3, 1, 0, 15) - seconds(30 * 60), 2024, 2, 29, 23, 45, 0, 0);
    // The clock time wraps to 23:30, while the date stays clamped at 1970-01-01.
    expectDateTime(at(1970, 1, 1, 0, 30) - seconds(3600), 1970, 1, 1, 23, 30, 0, 0);
    expectDateTime(at(2024, 3, 5, 10, 20, 30) + zel::core::Duration(36525), 2124, 3, 6, 10, 20, 30, 0);  // exactly 36,525 days later (2100 is no leap year)
    // One microsecond past the last instant of 2024 carries through every field up to the year.
    expectDateTime(at(2024, 12, 31, 23, 59, 59, 999999) + seconds(0, 1), 2025, 1, 1, 0, 0, 0, 0);
    expectDateTime(at(2024, 3, 5, 12, 0) + seconds(-86400 - 3661, -500000), 2024, 3, 4, 10, 58, 58, 500000);
    expectDateTime(at(2024, 3, 5, 12, 0) - seconds(-86400 - 3661, -500000), 2024, 3, 6, 13, 1, 1, 500000);
    zel::core::DateTime dt = at(2024, 3, 5, 12, 0);
    dt += seconds(90061, 250000);  // 1 day, 1 hour, 1 minute, 1.25 seconds
    expectDateTime(dt, 2024, 3, 6, 13, 1, 1, 250000);
    dt -= seconds(90061, 250000);
    expectDateTime(dt, 2024, 3, 5, 12, 0, 0, 0);
}

// Passing the end of 9999 throws out_of_range with kRangeError. Falling below 1400 or overflowing
// much further throws bad_year. Landing in 1400..1969 clamps the date to 1970-01-01 without an
// error.
TEST(DateTimeArithmetic, SumLeavingTheRangeRaisesRangeError) {
    try {
        (void)(at(9999, 12, 31, 23, 0) + seconds(3600));
        FAIL() << "no range error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(e.what(), kRangeError);
    }
    // 3599 seconds reaches 9999-12-31 23:59:59, the last allowed second.
    EXPECT_NO_THROW((void)(at(9999, 12, 31, 23, 0) + seconds(3599)));
    EXPECT_THROW((void)(at(1970, 1, 1, 0, 0) - zel::core::Duration(210000)), boost::gregorian::bad_year);
    EXPECT_THROW((void)(at(2024, 1, 1, 0, 0) + zel::core::Duration(100000000)), boost::gregorian::bad_year);
    EXPECT_THROW((void)(at(2024, 1, 1, 0, 0) - seconds(INT64_MIN)), boost::gregorian::bad_year);
    zel::core::DateTime dt = at(2024, 1, 1, 0, 0);
    // 3000000 days from 2024 overshoots 9999 by a few centuries, and the compound form reports it
    // as out_of_range.
    EXPECT_THROW(dt += zel::core::Duration(3000000), std::out_of_range);
    expectDateTime(dt, 2024, 1, 1, 0, 0, 0, 0);  // unchanged
    // Before 1970 (but after 1400) the date becomes 1970-01-01, without an error.
    expectDateTime(at(1970, 1, 2, 6, 0) - zel::core::Duration(365), 1970, 1, 1, 6, 0, 0, 0);
}

// Subtracting DateTimes gives a Duration, so 22:00 to 10:00 the next day is 12 hours. A
// one-microsecond difference makes two values unequal.
TEST(DateTimeArithmetic, DifferenceAndComparisons) {
    const zel::core::Duration d = at(2024, 3, 5, 10, 0) - at(2024, 3, 4, 22, 0);
    EXPECT_EQ(d.hours(), 12);
    EXPECT_TRUE(at(2024, 3, 4, 23, 0) < at(2024, 3, 5, 1, 0));
    EXPECT_TRUE(at(2024, 3, 5, 1, 0) > at(2024, 3, 5, 0, 59));
    EXPECT_TRUE(at(2024, 3, 5, 1, 0) >= at(2024, 3, 5, 1, 0));
    EXPECT_TRUE(at(2024, 3, 5, 1, 0) <= at(2024, 3, 5, 1, 0));
    EXPECT_TRUE(at(2024, 3, 5, 1, 0) == at(2024, 3, 5, 1, 0));
    EXPECT_TRUE(at(2024, 3, 5, 1, 0) != at(2024, 3, 5, 1, 0, 0, 1));
    zel::core::DateTime a = at(2000, 1, 1, 0, 0);
    a = at(2001, 2, 3, 4, 5);
    expectDateTime(a, 2001, 2, 3, 4, 5, 0, 0);
    // date and time give independent copies.
    zel::core::Date date = a.date();
    date.setYear(2020);
    expectDateTime(a, 2001, 2, 3, 4, 5, 0, 0);
}

// One table row: the fields passed to at(), a pattern and the expected output.
struct DateTimeFormatCase {
    int y, mo, d, h, mi, s, us;
    const char* format;
    const char* expected;
};

// Labels each case by date, hour, minute and pattern through zel_test::safeText; seconds and
// microseconds are not in the label.
void PrintTo(const DateTimeFormatCase& c, std::ostream* os) {
    *os << zel_test::safeText(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d) + " " +
                              std::to_string(c.h) + ":" + std::to_string(c.mi) + " " + c.format);
}

class DateTimeFormatTable : public ::testing::TestWithParam<DateTimeFormatCase> {};

TEST_P(DateTimeFormatTable, Letters) {
    const DateTimeFormatCase& c = GetParam();
    EXPECT_EQ(at(c.y, c.mo, c.d, c.h, c.mi, c.s, c.us).format(c.format), c.expected);
}

// Time letters: G and H give the 24-hour hour unpadded and padded. g and h give the 12-hour hour,
// where both 0 and 12 show as 12. A and a give the upper- and lower-case marker, with noon as PM.
// i and s are padded minutes and seconds, and u is six-digit microseconds.
INSTANTIATE_TEST_SUITE_P(
    TagPluginAndAllLetters, DateTimeFormatTable,
    ::testing::Values(
        // The tag plug-in's formats at 2024-03-05 15:07:09.
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "M d, Y", "Mar 05, 2024"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "d M, Y", "05 Mar, 2024"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, ", g:i A", ", 3:07 PM"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "l, F d, Y, g:i a", "Tuesday, March 05, 2024, 3:07 pm"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "M d, Y, g:i A", "Mar 05, 2024, 3:07 PM"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "Y-m-d", "2024-03-05"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "Y-m-d\\TH:i:s", "2024-03-05T15:07:09"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "\\s\\T", "sT"},
        DateTimeFormatCase{2024, 3, 5, 15, 7, 9, 0, "i\\", "07"},
        // Midnight and noon for "g" and "A".
        DateTimeFormatCase{2024, 1, 1, 0, 0, 0, 0, "l, F d, Y, g:i a", "Monday, January 01, 2024, 12:00 am"},
        DateTimeFormatCase{2024, 1, 1, 0, 5, 0, 0, ", g:i A", ", 12:05 AM"},
        DateTimeFormatCase{2024, 1, 1, 12, 0, 0, 0, ", g:i A", ", 12:00 PM"},
        DateTimeFormatCase{2024, 1, 1, 11, 59, 0, 0, ", g:i A", ", 11:59 AM"},
        DateTimeFormatCase{2024, 1, 1, 23, 59, 0, 0, "g h G H A a", "11 11 23 23 PM pm"},
        // Every letter at once, on the last day of a leap year and a leap day.
        DateTimeFormatCase{2024, 12, 31, 22, 4, 5, 6,
                           "D l N W Y y d j m n t z F M | A a G g H h i s u",
                           "Tue Tuesday 2 1 2024 24 31 31 12 12 31 366 December Dec | PM pm 22 10 22 10 04 05 000006"},
        DateTimeFormatCase{2024, 2, 29, 9, 30, 0, 0, "z t D, g:i a", "60 29 Thu, 9:30 am"},
        DateTimeFormatCase{2023, 12, 31, 0, 0, 0, 0, "z N W", "365 7 52"},
        DateTimeFormatCase{2023, 1, 1, 12, 0, 0, 0, "z N W g A", "1 7 52 12 PM"}));

// The manual clock counts microseconds since 1970. DateTime(false) reads UTC now with the fraction
// zeroed, and DateTime(true) keeps it only to whole milliseconds, so 123456 becomes 123000.
// Time::current and Date::today read the same clock.
TEST(DateTimeNow, UtcFromTheStandInClock) {
    // 2024-03-05 15:07:09.123 UTC
    win32::testing::useManualClock(1709651229123456LL);
    const zel::core::DateTime now(false);
    expectDateTime(now, 2024, 3, 5, 15, 7, 9, 0);
    const zel::core::DateTime precise(true);
    expectDateTime(precise, 2024, 3, 5, 15, 7, 9, 123000);  // whole milliseconds
    expectDateTime(zel::core::DateTime(false) , 2024, 3, 5, 15, 7, 9, 0);
    const zel::core::Time t = zel::core::Time::current(true);
    EXPECT_EQ(t.hour(), 15);
    EXPECT_EQ(t.microsecond(), 123000);
    EXPECT_EQ(zel::core::Time::current(false).microsecond(), 0);
    const zel::core::Date today = zel::core::Date::today();
    EXPECT_EQ(today.format("Y-m-d"), "2024-03-05");
    // Nine hours on, 15:07:09 becomes 00:07:09, so today() moves to 2024-03-06.
    win32::testing::advanceClock(9 * 3600 * 1000);
    EXPECT_EQ(zel::core::Date::today().format("Y-m-d"), "2024-03-06");
    EXPECT_EQ(zel::core::Time::current(false).format("H:i:s"), "00:07:09");
}

// A default Duration holds the local UTC offset at the current instant, so adding it turns UTC now
// into local time. The offset follows daylight saving, so July and January differ by an hour.
TEST(DateTimeNow, LocalTimeInZoneWithDaylightSaving) {
    // Summer in Berlin: UTC+2. The tag plug-in's local time: now + default duration.
    win32::testing::useManualClock(1721052429000000LL);  // 2024-07-15 14:07:09 UTC
    useZone("Europe/Berlin");
    const zel::core::DateTime local = zel::core::DateTime(false) + zel::core::Duration();
    EXPECT_EQ(local.format("M d, Y, g:i A"), "Jul 15, 2024, 4:07 PM");
    // Winter in Berlin: UTC+1.
    win32::testing::useManualClock(1705327629000000LL);  // 2024-01-15 14:07:09 UTC
    const zel::core::DateTime winter = zel::core::DateTime(false) + zel::core::Duration();
    EXPECT_EQ(winter.format("M d, Y, g:i A"), "Jan 15, 2024, 3:07 PM");
}

// A negative offset can move local time to the previous date: 02:30 UTC minus five hours is 21:30
// on March 4.
TEST(DateTimeNow, LocalTimeInZoneWestOfUtcAcrossMidnight) {
    // 2024-03-05 02:30 UTC is still 2024-03-04 in New York (UTC-5 in winter).
    win32::testing::useManualClock(1709605800000000LL);
    useZone("America/New_York");
    const zel::core::DateTime utc(false);
    EXPECT_EQ(utc.format("Y-m-d H:i"), "2024-03-05 02:30");
    const zel::core::DateTime local = utc + zel::core::Duration();
    EXPECT_EQ(local.format("l, F d, Y, g:i a"), "Monday, March 04, 2024, 9:30 pm");
    // And under a zone without daylight saving.
    useZone("Asia/Tokyo");
    EXPECT_EQ((zel::core::DateTime(false) + zel::core::Duration()).format("d M, Y H:i"), "05 Mar, 2024 11:30");
}

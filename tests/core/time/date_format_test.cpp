// Dates and date formats.
#include <gtest/gtest.h>

#include <string>

#include "core/time/Date.h"
#include "core/time/Duration.h"
#include "zel_plat/Sources/time/Date.h"
#include "zel_plat/Sources/time/Duration.h"
#include "core/format_case_name.h"

using zel::core::Date;

namespace {
// Builds a core Date by way of the platform Date, narrowing each field to int16_t. Every input
// used here, up to 32767, fits that type, so the constructor sees it unchanged.
Date makeDate(int y, int m, int d) {
    return Date(zel::plat::Date(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m),
                                static_cast<std::int16_t>(d)));
}
// Duration of s whole seconds plus us microseconds.
zel::core::Duration seconds(std::int64_t s, std::int32_t us = 0) { return zel::core::Duration::fromSeconds(s, us); }
// Duration of n days, which may be fractional or negative, built from a total of n * 86400
// seconds; days(1.5) is 129600 seconds.
zel::core::Duration days(double n) { return zel::core::Duration(zel::plat::Duration::fromTotalSeconds(n * 86400)); }

// Checks all three fields, so a failure shows which part differs.
void expectDate(const Date& d, int y, int m, int day) {
    EXPECT_EQ(d.year(), y);
    EXPECT_EQ(d.month(), m);
    EXPECT_EQ(d.day(), day);
}
}  // namespace

// The numeric constructor falls back in two ways. A year below 1970, or a day the month lacks
// (2023-02-29, 2024-04-31), resets the whole date to 1970-01-01. Out-of-range month and day
// numbers clamp: 13 and 40 become 12 and 31, and 0 becomes 1. Any year above 9999 gives
// 9999-12-31.
TEST(DateConstruct, FromNumbersClamps) {
    expectDate(Date(), 1970, 1, 1);
    expectDate(makeDate(1969, 12, 31), 1970, 1, 1);
    expectDate(makeDate(1400, 6, 6), 1970, 1, 1);
    expectDate(makeDate(10000, 1, 1), 9999, 12, 31);
    expectDate(makeDate(32767, 1, 1), 9999, 12, 31);
    expectDate(makeDate(-5, 1, 1), 1970, 1, 1);
    expectDate(makeDate(2023, 2, 29), 1970, 1, 1);
    expectDate(makeDate(2024, 2, 29), 2024, 2, 29);
    expectDate(makeDate(2024, 13, 40), 2024, 12, 31);
    expectDate(makeDate(2024, 0, 0), 2024, 1, 1);
    expectDate(makeDate(2024, 4, 31), 1970, 1, 1);
    expectDate(makeDate(9999, 12, 31), 9999, 12, 31);
}

// Text accepts '-', '/', '.', ',' and whitespace as separators, and surrounding whitespace is
// ignored. Months may be numbers or full or three-letter names in any case. Any failure gives
// 1970-01-01. Unlike the numeric path, a parsed year from 1400 up to 1969 is kept, while 1399 and
// 10000 are rejected.
TEST(DateConstruct, FromTextAndFallbacks) {
    expectDate(Date("2024-03-05"), 2024, 3, 5);
    expectDate(Date("2024/3/5"), 2024, 3, 5);
    expectDate(Date("2024  Mar   5"), 2024, 3, 5);
    expectDate(Date(" 2024.MARCH.05 "), 2024, 3, 5);
    expectDate(Date("\t2024,march,5\r\n"), 2024, 3, 5);
    expectDate(Date("2024-dec-31"), 2024, 12, 31);
    expectDate(Date("05-03-2024"), 1970, 1, 1);  // year 5 is out of range
    // Two fields are not enough, because the day is required.
    expectDate(Date("2024-03"), 1970, 1, 1);
    expectDate(Date(""), 1970, 1, 1);
    expectDate(Date("   "), 1970, 1, 1);
    // An impossible day and month 13 fail outright here instead of clamping as the numeric path
    // does.
    expectDate(Date("2024-02-30"), 1970, 1, 1);
    expectDate(Date("2024-13-01"), 1970, 1, 1);
    expectDate(Date("2024-Marz-01"), 1970, 1, 1);
    expectDate(Date("2024-03-0x"), 1970, 1, 1);
    expectDate(Date("10000-01-01"), 1970, 1, 1);
    expectDate(Date("1399-12-31"), 1970, 1, 1);
    expectDate(Date("1960-05-05"), 1960, 5, 5);  // a parsed year before 1970 stays
    expectDate(Date("1400-01-01"), 1400, 1, 1);
    // Every field must be there, be plain digits (or a month name) and nothing may be left over.
    for (const char* text : {"2024-03-05-07", "2024-03-05 x", "+2024-03-05", "2024-+3-05", "2024-03- 5x",
                             "&0000061-00", "99999999999-01-01", "2024-03-0000000000005"})
        expectDate(Date(text), 1970, 1, 1);
    expectDate(Date("2024--03//05"), 2024, 3, 5);  // a run of separators is one
    // Leading zeros are allowed in every field, so 02024 reads as 2024.
    expectDate(Date("02024-003-005"), 2024, 3, 5);
}

// Setters clamp first: setDay to at most 31, setYear to 1970..9999 and setMonth to 1..12. They
// then keep the old value when the result would be an impossible date with the current other
// fields.
TEST(DateSetters, ClampOrStay) {
    Date d = makeDate(2024, 4, 15);
    d.setDay(31);
    expectDate(d, 2024, 4, 15);
    d.setDay(40);  // clamped to 31, which April lacks
    expectDate(d, 2024, 4, 15);
    d.setDay(30);
    expectDate(d, 2024, 4, 30);
    Date leap = makeDate(2024, 2, 29);
    // 2023 has no February 29, so the year stays 2024.
    leap.setYear(2023);
    expectDate(leap, 2024, 2, 29);
    leap.setYear(2028);
    expectDate(leap, 2028, 2, 29);
    Date may = makeDate(2024, 5, 1);
    // Unlike the constructor, an early year here only clamps the year to 1970 and keeps month and
    // day.
    may.setYear(1800);
    expectDate(may, 1970, 5, 1);
    may.setYear(12000);
    expectDate(may, 9999, 5, 1);
    may.setMonth(14);
    expectDate(may, 9999, 12, 1);
    may.setMonth(0);
    expectDate(may, 9999, 1, 1);
    Date jan31 = makeDate(2024, 1, 31);
    // January 31 cannot become February 31, so the month stays 1.
    jan31.setMonth(2);
    expectDate(jan31, 2024, 1, 31);
}

// The net offset is floored to whole days before moving the date. 23 hours floors to 0 days, minus
// one second to -1, plus 1.5 days to +1, and minus 1.5 days or plus -1.5 days to -2. This yields
// the rounding the comments below describe.
TEST(DateArithmetic, RoundingOfDays) {
    const Date d = makeDate(2024, 3, 5);
    expectDate(d + seconds(23 * 3600), 2024, 3, 5);
    expectDate(d - seconds(1), 2024, 3, 4);
    expectDate(d + days(1.5), 2024, 3, 6);
    expectDate(d - days(1.5), 2024, 3, 3);
    expectDate(d + days(-1.5), 2024, 3, 3);  // negative days round away from zero
    expectDate(d - days(-1.5), 2024, 3, 6);  // and toward zero when subtracted
    expectDate(d - seconds(0), 2024, 3, 5);
    expectDate(d + seconds(-1), 2024, 3, 4);
    // Duration(n) counts n whole days, so 365 days from 2024-03-05 lands on 2025-03-05.
    expectDate(d + zel::core::Duration(365), 2025, 3, 5);
    expectDate(makeDate(2024, 2, 28) + zel::core::Duration(1), 2024, 2, 29);
    expectDate(makeDate(2023, 2, 28) + zel::core::Duration(1), 2023, 3, 1);
}

// Results past either end clamp to 1970-01-01 or 9999-12-31 instead of wrapping, even for ten
// million days or the int64 extremes of seconds.
TEST(DateArithmetic, ClampsAtTheEnds) {
    expectDate(makeDate(1970, 1, 2) - zel::core::Duration(2), 1970, 1, 1);
    expectDate(makeDate(9999, 12, 30) + zel::core::Duration(3), 9999, 12, 31);
    expectDate(makeDate(2000, 1, 1) + zel::core::Duration(10000000), 9999, 12, 31);
    expectDate(makeDate(2000, 1, 1) - zel::core::Duration(10000000), 1970, 1, 1);
    expectDate(makeDate(2000, 1, 1) - zel::core::Duration(-10000000), 9999, 12, 31);
    expectDate(makeDate(2000, 1, 1) + zel::core::Duration(-10000000), 1970, 1, 1);
    expectDate(makeDate(2000, 1, 1) + seconds(INT64_MAX), 9999, 12, 31);
    // INT64_MIN seconds has no positive counterpart in 64 bits, yet subtracting it still clamps to
    // the upper end.
    expectDate(makeDate(2000, 1, 1) - seconds(INT64_MIN), 9999, 12, 31);
    Date d = makeDate(2024, 1, 1);
    d += zel::core::Duration(31);
    expectDate(d, 2024, 2, 1);
    // Going back 32 days from 2024-02-01 crosses into the previous year.
    d -= zel::core::Duration(32);
    expectDate(d, 2023, 12, 31);
}

// Date minus Date gives a Duration in seconds: 47482 days times 86400 is 4102444800, with no
// microseconds. An earlier date minus a later one is negative.
TEST(DateArithmetic, DateMinusDate) {
    const zel::core::Duration d = makeDate(2100, 1, 1) - makeDate(1970, 1, 1);
    EXPECT_EQ(d.impl()->wholeSeconds(), 4102444800LL);
    EXPECT_EQ(d.impl()->microseconds(), 0);
    EXPECT_EQ(d.days(), 47482);
    EXPECT_EQ((makeDate(1970, 1, 1) - makeDate(1970, 1, 3)).days(), -2);
}

// Comparisons follow calendar order, and a copy is independent, so changing the source after
// copying leaves the copy alone.
TEST(DateCompare, Ordering) {
    EXPECT_TRUE(makeDate(2024, 3, 5) == Date("2024-03-05"));
    EXPECT_TRUE(makeDate(2024, 3, 5) != makeDate(2024, 3, 6));
    EXPECT_TRUE(makeDate(2023, 12, 31) < makeDate(2024, 1, 1));
    EXPECT_TRUE(makeDate(2024, 2, 1) > makeDate(2024, 1, 31));
    EXPECT_TRUE(makeDate(2024, 2, 1) >= makeDate(2024, 2, 1));
    EXPECT_TRUE(makeDate(2024, 2, 1) <= makeDate(2024, 2, 2));
    EXPECT_FALSE(makeDate(2024, 2, 2) <= makeDate(2024, 2, 1));
    Date a;
    a = makeDate(2024, 2, 1);
    expectDate(a, 2024, 2, 1);
    Date copy(a);
    a.setDay(5);
    expectDate(copy, 2024, 2, 1);
}

// weekday() numbers Sunday 0, while format letter N gives Sunday 7. weekNumber follows ISO weeks,
// so 2021-01-03 falls in week 53 and 2024-12-30 in week 1. A century year is a leap year only when
// divisible by 400, hence 2100 has 28 days in February and 2000 has 29.
TEST(DateReaders, WeekdaysWeeksAndLengths) {
    const Date sunday = makeDate(2024, 3, 10);
    EXPECT_EQ(sunday.weekday(), 0);
    EXPECT_EQ(sunday.format("N"), "7");
    EXPECT_EQ(makeDate(2021, 1, 3).weekNumber(), 53);
    EXPECT_EQ(makeDate(2024, 12, 30).weekNumber(), 1);
    EXPECT_EQ(makeDate(2024, 2, 1).daysInMonth(), 29);
    EXPECT_EQ(makeDate(2023, 2, 1).daysInMonth(), 28);
    EXPECT_EQ(makeDate(2100, 2, 1).daysInMonth(), 28);
    EXPECT_EQ(makeDate(2000, 2, 1).daysInMonth(), 29);
    EXPECT_EQ(makeDate(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(makeDate(2024, 1, 1).dayOfYear(), 1);
}

// Y-m-d output parses back to an equal date. This includes a year before 1970, which only the text
// path keeps.
TEST(DateFormat, RoundTripThroughText) {
    const Date d = makeDate(2024, 3, 5);
    const std::string text = d.format("Y-m-d");
    EXPECT_EQ(text, "2024-03-05");
    EXPECT_TRUE(Date(text) == d);
    const Date early("1960-05-05");
    EXPECT_TRUE(Date(early.format("Y-m-d")) == early);
}

// One table row: a date as Y-m-d text, a format pattern and its expected output.
struct DateFormatCase {
    const char* date;
    const char* format;
    const char* expected;
};

// Gives gtest a readable case label made of the date and pattern, passed through
// zel_test::safeText.
void PrintTo(const DateFormatCase& c, std::ostream* os) {
    *os << zel_test::safeText(std::string(c.date) + " " + c.format);
}

class DateFormatTable : public ::testing::TestWithParam<DateFormatCase> {};

TEST_P(DateFormatTable, Letters) {
    const DateFormatCase& c = GetParam();
    // The date comes from text, so the assertion first proves it round-trips. Otherwise a silent
    // fallback to 1970-01-01 would make the format check meaningless.
    const Date d(c.date);
    ASSERT_EQ(d.format("Y-m-d"), c.date) << "the test date must parse";
    EXPECT_EQ(d.format(c.format), c.expected);
}

// Letters covered: D and l for weekday names, N for the ISO weekday with Monday 1, M and F for
// month names, d and m padded, j and n unpadded, Y and y for the year, t for days in month, z for
// day of year from 1 and W for ISO week. For a Date, time letters such as g, i and a come out as
// plain text. A backslash makes the next byte literal, a trailing backslash is dropped and other
// bytes pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    AllLetters, DateFormatTable,
    ::testing::Values(
        // A full pattern, letter by letter (a Tuesday).
        DateFormatCase{"2024-03-05", "D l N", "Tue Tuesday 2"}, DateFormatCase{"2024-03-05", "M F", "Mar March"},
        DateFormatCase{"2024-03-05", "d j m n", "05 5 03 3"}, DateFormatCase{"2024-03-05", "Y y", "2024 24"},
        DateFormatCase{"2024-03-05", "t z", "31 65"}, DateFormatCase{"2024-03-05", "W", "10"},
        // The tag plug-in's formats.
        DateFormatCase{"2024-03-05", "M d, Y", "Mar 05, 2024"}, DateFormatCase{"2024-03-05", "d M, Y", "05 Mar, 2024"},
        DateFormatCase{"2024-03-05", "l, F d, Y, g:i a", "Tuesday, March 05, 2024, g:i a"},
        DateFormatCase{"2024-03-05", "Y-m-d", "2024-03-05"},
        // Every weekday name and number.
        DateFormatCase{"2024-03-10", "D l N", "Sun Sunday 7"}, DateFormatCase{"2024-03-11", "D l N", "Mon Monday 1"},
        DateFormatCase{"2024-03-13", "D l N", "Wed Wednesday 3"},
        DateFormatCase{"2024-03-14", "D l N", "Thu Thursday 4"}, DateFormatCase{"2024-03-15", "D l N", "Fri Friday 5"},
        DateFormatCase{"2024-03-16", "D l N", "Sat Saturday 6"},
        // Every month name.
        DateFormatCase{"2024-01-15", "M F t", "Jan January 31"}, DateFormatCase{"2024-02-15", "M F t", "Feb February 29"},
        DateFormatCase{"2024-04-15", "M F t", "Apr April 30"}, DateFormatCase{"2024-05-15", "M F t", "May May 31"},
        DateFormatCase{"2024-06-15", "M F t", "Jun June 30"}, DateFormatCase{"2024-07-15", "M F t", "Jul July 31"},
        DateFormatCase{"2024-08-15", "M F t", "Aug August 31"},
        DateFormatCase{"2024-09-15", "M F t", "Sep September 30"},
        DateFormatCase{"2024-10-15", "M F t", "Oct October 31"},
        DateFormatCase{"2024-11-15", "M F t", "Nov November 30"},
        DateFormatCase{"2024-12-15", "M F t", "Dec December 31"},
        // First and last days of years; "z" counts from 1; ISO weeks across years.
        DateFormatCase{"2024-01-01", "z W N D", "1 1 1 Mon"}, DateFormatCase{"2024-12-31", "z W N D", "366 1 2 Tue"},
        DateFormatCase{"2023-01-01", "z W N", "1 52 7"}, DateFormatCase{"2023-12-31", "z W N", "365 52 7"},
        DateFormatCase{"2020-12-31", "z W", "366 53"}, DateFormatCase{"2021-01-03", "z W", "3 53"},
        DateFormatCase{"2024-12-30", "W", "1"}, DateFormatCase{"1970-01-01", "D z W y", "Thu 1 1 70"},
        DateFormatCase{"9999-12-31", "Y y z W l", "9999 99 365 52 Friday"},
        DateFormatCase{"1400-01-01", "Y y l", "1400 00 Wednesday"},
        // Leap days.
        DateFormatCase{"2024-02-29", "D j n t z", "Thu 29 2 29 60"}, DateFormatCase{"2023-02-28", "t z", "28 59"},
        DateFormatCase{"2000-02-29", "t z y", "29 60 00"}, DateFormatCase{"2100-02-28", "t z", "28 59"},
        // Escapes and other bytes.
        DateFormatCase{"2024-03-05", "\\Y\\m\\d", "Ymd"}, DateFormatCase{"2024-03-05", "Y\\", "2024"},
        DateFormatCase{"2024-03-05", "\\\\d", "\\05"}, DateFormatCase{"2024-03-05", "", ""},
        DateFormatCase{"2024-03-05", "[x] k 9", "[x] k 9"},
        DateFormatCase{"2024-03-05", "d. M \xE2\x80\x93 Y", "05. Mar \xE2\x80\x93 2024"}));

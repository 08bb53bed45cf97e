// Times and time formats.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/time/Duration.h"
#include "core/time/Time.h"
#include "zel_plat/Sources/time/Duration.h"
#include "zel_plat/Sources/time/Time.h"
#include "core/format_case_name.h"

using zel::plat::Time;

namespace {
// Builds a public time from a platform time, casting hour, minute and second to the 16-bit fields
// the platform constructor takes; second and microsecond default to zero so ordering cases can
// give only the leading fields.
zel::core::Time coreTime(int h, int m, int s = 0, int us = 0) {
    return zel::core::Time(Time(static_cast<std::int16_t>(h), static_cast<std::int16_t>(m),
                                static_cast<std::int16_t>(s), us));
}
// Wraps Duration::fromSeconds so arithmetic cases read in whole seconds with an optional
// microsecond part.
zel::core::Duration seconds(std::int64_t s, std::int32_t us = 0) { return zel::core::Duration::fromSeconds(s, us); }

// Checks all four fields through the public getters, so each case states the full expected clock
// value.
void expectTime(const zel::core::Time& t, int h, int m, int s, int us) {
    EXPECT_EQ(t.hour(), h);
    EXPECT_EQ(t.minute(), m);
    EXPECT_EQ(t.second(), s);
    EXPECT_EQ(t.microsecond(), us);
}
}  // namespace

TEST(TimeValue, FieldsAreClamped) {
    // Each field clamps into its own range with no carry: 25 becomes 23, 70 becomes 59, -3 becomes
    // 0 and 2,000,000 becomes 999999.
    expectTime(zel::core::Time(Time(25, 70, -3, 2000000)), 23, 59, 0, 999999);
    expectTime(zel::core::Time(Time()), 0, 0, 0, 0);
    // Negative fields clamp to 0, and 60 seconds clamps to 59 rather than carrying into the
    // minute.
    expectTime(zel::core::Time(Time(-1, -1, 60, -1)), 0, 0, 59, 0);
}

TEST(TimeValue, FromSecondsSinceMidnight) {
    // A negative count of seconds since midnight reads as midnight.
    expectTime(zel::core::Time(Time(-5.0)), 0, 0, 0, 0);
    // 3723.25 seconds splits as 3600 for one hour, 120 for two minutes, 3 whole seconds and 0.25 s
    // as 250000 microseconds, and reads back unchanged.
    expectTime(zel::core::Time(Time(3723.25)), 1, 2, 3, 250000);
    EXPECT_EQ(Time(3723.25).secondsSinceMidnight(), 3723.25);
    // A microsecond part that rounds to 1,000,000 carries into the next second.
    expectTime(zel::core::Time(Time(59.9999996)), 0, 1, 0, 0);
    // A value that is not a number reads as midnight.
    expectTime(zel::core::Time(Time(std::numeric_limits<double>::quiet_NaN())), 0, 0, 0, 0);
    // Infinity is expected to read as midnight, like NaN.
    expectTime(zel::core::Time(Time(std::numeric_limits<double>::infinity())), 0, 0, 0, 0);
}

TEST(TimeValue, TwentyFourHoursIsTheNextMidnight) {
    // 86400 seconds shows the same four fields as midnight but is kept apart from a plain
    // midnight.
    const zel::core::Time end(Time(86400.0));
    const zel::core::Time midnight(Time(0, 0, 0, 0));
    expectTime(end, 0, 0, 0, 0);
    // It compares unequal to midnight, yet none of <, >, <= or >= holds, so this value sits
    // outside the usual ordering.
    EXPECT_FALSE(end == midnight);
    EXPECT_TRUE(end != midnight);
    EXPECT_FALSE(end < midnight);
    EXPECT_FALSE(end > midnight);
    EXPECT_FALSE(end <= midnight);
    EXPECT_FALSE(end >= midnight);
}

TEST(TimeValue, Setters) {
    zel::core::Time t = coreTime(10, 20, 30, 40);
    // Each setter clamps only its own field: 30 hours becomes 23 and the other fields stay.
    t.setHour(30);
    expectTime(t, 23, 20, 30, 40);
    t.setMinute(-4);
    expectTime(t, 23, 0, 30, 40);
    t.setSecond(15);
    expectTime(t, 23, 0, 15, 40);
    // 1234567 clamps to 999999 instead of carrying into the seconds.
    t.setMicrosecond(1234567);
    expectTime(t, 23, 0, 15, 999999);
    // Setting seconds since midnight replaces all four fields at once: 61.5 gives 0:01:01 and
    // 500000 microseconds.
    t.setSecondsSinceMidnight(61.5);
    expectTime(t, 0, 1, 1, 500000);
    EXPECT_EQ(t.secondsSinceMidnight(), 61.5);
}

TEST(TimeValue, Ordering) {
    // Comparison goes hour, then minute, second and microsecond; each pair differs only in the
    // last field given.
    EXPECT_TRUE(coreTime(1, 0) < coreTime(2, 0));
    EXPECT_TRUE(coreTime(1, 5) < coreTime(1, 6));
    EXPECT_TRUE(coreTime(1, 5, 1) < coreTime(1, 5, 2));
    EXPECT_TRUE(coreTime(1, 5, 1, 1) < coreTime(1, 5, 1, 2));
    // 3:00 is after 2:59:59.999999, the last microsecond before it.
    EXPECT_TRUE(coreTime(3, 0) > coreTime(2, 59, 59, 999999));
    EXPECT_TRUE(coreTime(3, 0) >= coreTime(3, 0));
    EXPECT_TRUE(coreTime(3, 0) <= coreTime(3, 0));
    EXPECT_TRUE(coreTime(3, 0) == coreTime(3, 0));
    zel::core::Time a = coreTime(1, 2);
    // Assignment and copying give independent values: changing a after the copy leaves the copy at
    // 4:05.
    a = coreTime(4, 5);
    expectTime(a, 4, 5, 0, 0);
    zel::core::Time copy(a);
    a.setHour(9);
    expectTime(copy, 4, 5, 0, 0);
}

TEST(TimeArithmetic, WrapsAroundMidnight) {
    // Adding wraps modulo one day: 23:00 plus two hours shows as 1:00.
    expectTime(coreTime(23, 0) + seconds(2 * 3600), 1, 0, 0, 0);
    expectTime(coreTime(1, 0) - seconds(2 * 3600), 23, 0, 0, 0);
    // A Duration built from a bare integer leaves the time unchanged whether it is added or
    // subtracted.
    expectTime(coreTime(13, 14, 15, 16) - zel::core::Duration(1), 13, 14, 15, 16);
    expectTime(coreTime(13, 14, 15, 16) + zel::core::Duration(3), 13, 14, 15, 16);
    // One microsecond before midnight wraps to 23:59:59.999999.
    expectTime(coreTime(0, 0) - seconds(0, 1), 23, 59, 59, 999999);
    // The five whole days drop out modulo 86400, so 12:00 moved back by the extra minute lands at
    // 11:59.
    expectTime(coreTime(12, 0) + seconds(-86400 * 5 - 60), 11, 59, 0, 0);
    zel::core::Time t = coreTime(22, 30);
    t += seconds(3600);
    expectTime(t, 23, 30, 0, 0);
    // 22:30 plus one hour is 23:30; taking away a day and half an hour wraps back to 23:00.
    t -= seconds(24 * 3600 + 1800);
    expectTime(t, 23, 0, 0, 0);
}

TEST(TimeArithmetic, TimeMinusTimeHasNoWrap) {
    // Subtracting two times gives a signed duration with no wrap: 1:00 minus 23:00 is -22 hours,
    // -79200 seconds, not +2 hours.
    const zel::core::Duration d = coreTime(1, 0) - coreTime(23, 0);
    EXPECT_EQ(d.hours(), -22);
    EXPECT_EQ(d.impl()->wholeSeconds(), -79200);
    // The fraction is kept apart as microseconds next to the whole seconds.
    const zel::core::Duration e = coreTime(0, 0, 1, 500000) - coreTime(0, 0, 0, 0);
    EXPECT_EQ(e.impl()->wholeSeconds(), 1);
    EXPECT_EQ(e.impl()->microseconds(), 500000);
}

// One table row: the clock fields to build the time from, the format string, and the text both
// time classes must give.
struct TimeFormatCase {
    int hour, minute, second, micro;
    const char* format;
    const char* expected;
};

// Names each row by hour, minute and format, passed through zel_test::safeText before gtest prints
// it, so a failing row can be told apart.
void PrintTo(const TimeFormatCase& c, std::ostream* os) {
    *os << zel_test::safeText(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " " + c.format);
}

class TimeFormatTable : public ::testing::TestWithParam<TimeFormatCase> {};

// The same time is formatted through the platform class and the public wrapper, so both must agree
// on every row.
TEST_P(TimeFormatTable, Letters) {
    const TimeFormatCase& c = GetParam();
    const Time t(static_cast<std::int16_t>(c.hour), static_cast<std::int16_t>(c.minute),
                 static_cast<std::int16_t>(c.second), c.micro);
    EXPECT_EQ(t.format(c.format), c.expected);
    EXPECT_EQ(zel::core::Time(t).format(c.format), c.expected);
}

// A and a give upper and lower meridiem; G and H the 24-hour hour without and with a leading zero;
// g and h the 12-hour hour, where 0 and 12 both print 12; i, s and u two-digit minutes, two-digit
// seconds and six-digit microseconds. A backslash prints the next character as is, a lone trailing
// backslash prints nothing, and other characters, multibyte ones too, pass through.
INSTANTIATE_TEST_SUITE_P(
    AllLetters, TimeFormatTable,
    ::testing::Values(
        // "A" and "a" at midnight, before noon, at noon and in the evening
        TimeFormatCase{0, 0, 0, 0, "A a", "AM am"}, TimeFormatCase{11, 59, 59, 999999, "A a", "AM am"},
        TimeFormatCase{12, 0, 0, 0, "A a", "PM pm"}, TimeFormatCase{23, 59, 0, 0, "A a", "PM pm"},
        // "G" and "H"
        TimeFormatCase{0, 0, 0, 0, "G H", "0 00"}, TimeFormatCase{9, 0, 0, 0, "G H", "9 09"},
        TimeFormatCase{15, 0, 0, 0, "G H", "15 15"},
        // "g" and "h": midnight and noon
        TimeFormatCase{0, 30, 0, 0, "g:i A", "12:30 AM"}, TimeFormatCase{12, 30, 0, 0, "g:i A", "12:30 PM"},
        TimeFormatCase{13, 5, 0, 0, "g:i A", "1:05 PM"}, TimeFormatCase{0, 0, 0, 0, "g h", "12 12"},
        TimeFormatCase{1, 0, 0, 0, "g h", "1 01"}, TimeFormatCase{9, 0, 0, 0, "g h", "9 09"},
        TimeFormatCase{10, 0, 0, 0, "g h", "10 10"}, TimeFormatCase{12, 0, 0, 0, "g h", "12 12"},
        TimeFormatCase{13, 5, 0, 0, "h", "01"}, TimeFormatCase{21, 0, 0, 0, "g h", "9 09"},
        TimeFormatCase{22, 0, 0, 0, "g h", "10 10"}, TimeFormatCase{23, 0, 0, 0, "g h", "11 11"},
        // "i", "s", "u"
        TimeFormatCase{8, 7, 6, 5, "i s u", "07 06 000005"}, TimeFormatCase{8, 59, 59, 250, "u", "000250"},
        TimeFormatCase{8, 59, 59, 999999, "i:s.u", "59:59.999999"},
        // the tag plug-in's suffix and escapes
        TimeFormatCase{15, 7, 9, 0, ", g:i A", ", 3:07 PM"}, TimeFormatCase{15, 7, 0, 0, "H\\hi", "15h07"},
        TimeFormatCase{15, 7, 0, 0, "\\\\H", "\\15"}, TimeFormatCase{15, 7, 0, 0, "H\\", "15"},
        TimeFormatCase{15, 7, 0, 0, "", ""}, TimeFormatCase{15, 7, 0, 0, "Y-m-d x", "Y-m-d x"},
        TimeFormatCase{15, 7, 0, 0, "H\xC3\xA4i", "15\xC3\xA4" "07"}));

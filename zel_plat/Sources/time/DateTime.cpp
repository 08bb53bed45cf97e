/*
 * Combines a Date and a Time into one value and reads the system clock and time zone. Sums with a
 * duration, and construction from POSIX seconds, go through a count since 1970-01-01 that is split
 * by floor division into a day and a time of day, then rebuilt through the numeric constructors.
 * Both paths check the day against 1400..9999 in epochPlusDays and throw the library's range error
 * outside it. daysFromCivil turns the stored date and the clock's fields into day counts without
 * the library.
 */
#include "zel_plat/Sources/time/DateTime.h"

#include <windows.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "core/geo/math/Numeric.h"
#include "zel_plat/Sources/time/Duration.h"
#include "zel_plat/Sources/time/FormatWalker.h"

namespace zel::plat {

namespace {

namespace pt = boost::posix_time;
namespace bg = boost::gregorian;

// Floor division of seconds into days and the second of the day.
void splitSeconds(std::int64_t s, std::int64_t& days, std::int64_t& secondOfDay) {
    // C++ division truncates toward zero, so a negative remainder is moved into the previous day:
    // -1 gives day -1 and second 86399.
    days = s / 86400;
    secondOfDay = s % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        days -= 1;
    }
}

// 1970-01-01 plus `days` days, as a library date; the library's range error when
// the day falls outside the years 1400..9999 (checked first, so that no count can
// wrap inside the library).
bg::date epochPlusDays(std::int64_t days) {
    const std::int64_t epoch = bg::date(1970, 1, 1).day_number();
    const std::int64_t first = bg::date(1400, 1, 1).day_number();
    const std::int64_t last = bg::date(9999, 12, 31).day_number();
    // The bounds are compared as day offsets from the epoch before any library duration is built.
    if (days < first - epoch || days > last - epoch) throw bg::bad_year();
    return bg::date(1970, 1, 1) + bg::date_duration(days);
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March so that the leap day ends it; each 400-year era holds 146097
    // days, and 719468 moves the count from 0000-03-01 to 1970-01-01. For 1970-01-01 the steps
    // give year 1969, era 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

DateTime::DateTime() = default;
DateTime::DateTime(const DateTime& other) : date(other.date), time(other.time) {}

DateTime::DateTime(std::int16_t y, std::int16_t mo, std::int16_t d, std::int16_t h, std::int16_t mi, std::int16_t s,
                   std::int32_t us)
    : date(y, mo, d), time(h, mi, s, us) {}

DateTime::DateTime(double x) {
    const std::int64_t s = zel::geo::truncateToInt(x);
    std::int64_t days = 0, secondOfDay = 0;
    splitSeconds(s, days, secondOfDay);
    // A year from 1400 to 1969 passes this check, but the numeric Date constructor turns it into
    // 1970-01-01.
    const bg::date p = epochPlusDays(days);  // may throw the library's range error
    date = Date(static_cast<std::int16_t>(p.year()), static_cast<std::int16_t>(p.month().as_number()),
                static_cast<std::int16_t>(p.day().as_number()));
    // The fraction keeps the sign of x, so a negative input with a fraction gives a negative
    // microsecond, which Time clamps to 0.
    const std::int64_t us = zel::geo::roundHalfAwayFromZero((x - static_cast<double>(s)) * 1000000.0);
    // The microsecond keeps its low 32 bits before the time constructor clamps it.
    time = Time(static_cast<std::int16_t>(secondOfDay / 3600), static_cast<std::int16_t>(secondOfDay / 60 % 60),
                static_cast<std::int16_t>(secondOfDay % 60), static_cast<std::int32_t>(us));
}

DateTime::~DateTime() = default;

DateTime& DateTime::operator=(const DateTime& other) {
    if (this != &other) {
        date = other.date;
        time = other.time;
    }
    return *this;
}

bool DateTime::operator==(const DateTime& other) const { return date == other.date && time == other.time; }
bool DateTime::operator!=(const DateTime& other) const { return !(*this == other); }

DateTime DateTime::shifted(const Duration& dur, bool add) const {
    using zel::geo::roundHalfAwayFromZero;
    using zel::geo::truncateToInt;
    // Each unit is what remains after the larger ones are taken out of the same total; e.g. 1.5
    // days gives n 1 and h 12, with m and s 0.
    const std::int64_t n = truncateToInt(dur.days());
    // More days than the library's whole range always leaves it (all parts of the
    // split share the sign of the duration); stop before any product can overflow.
    if (n > 3660000 || n < -3660000) throw bg::bad_year();
    const std::int64_t h = truncateToInt(dur.hours() - static_cast<double>(n * 24));
    const std::int64_t m = truncateToInt(dur.minutes() - static_cast<double>(n * 1440) - static_cast<double>(h * 60));
    const std::int64_t s = truncateToInt(dur.seconds() - static_cast<double>(n * 86400) -
                                         static_cast<double>(h * 3600) - static_cast<double>(m * 60));
    const std::int64_t us =
        roundHalfAwayFromZero((dur.seconds() - static_cast<double>(truncateToInt(dur.seconds()))) * 1000000.0);

    // p: this date at this time, as microseconds since 1970-01-01 00:00.
    const std::int64_t dayOfThis = daysFromCivil(date.year(), date.month(), date.day());
    // The time part is the stored instant minus the midnight of its own day, that is, the time of
    // day in microseconds.
    std::int64_t p = dayOfThis * 86400000000LL + (time.value() - pt::ptime(time.value().date())).total_microseconds();
    // With n bounded, p stays far inside 64 bits: 3660000 days are about 3.2e17 microseconds.
    const std::int64_t span = ((h * 60 + m) * 60 + s) * 1000000LL + us;
    if (add) {
        p += n * 86400000000LL;
        p += span;
    } else {
        p -= n * 86400000000LL;
        p -= span;
    }
    std::int64_t days = 0, microOfDay = 0;
    // The same floor split as splitSeconds, in microseconds.
    days = p / 86400000000LL;
    microOfDay = p % 86400000000LL;
    if (microOfDay < 0) {
        microOfDay += 86400000000LL;
        days -= 1;
    }
    const bg::date day = epochPlusDays(days);  // the library's range error outside 1400..9999
    const std::int64_t secs = microOfDay / 1000000;
    // Rebuilt through the numeric constructors, so a year before 1970 lands on 1970-01-01, as in
    // the POSIX-seconds constructor.
    return DateTime(static_cast<std::int16_t>(day.year()), static_cast<std::int16_t>(day.month().as_number()),
                    static_cast<std::int16_t>(day.day().as_number()), static_cast<std::int16_t>(secs / 3600),
                    static_cast<std::int16_t>(secs / 60 % 60), static_cast<std::int16_t>(secs % 60),
                    static_cast<std::int32_t>(microOfDay % 1000000));
}

DateTime DateTime::operator-(const Duration& d) const { return shifted(d, false); }

// The day difference plus the time-of-day difference, summed through the duration's double total.
Duration DateTime::operator-(const DateTime& other) const { return (date - other.date) + (time - other.time); }

DateTime& DateTime::operator-=(const Duration& d) { return *this = *this - d; }
DateTime DateTime::operator+(const Duration& d) const { return shifted(d, true); }
DateTime& DateTime::operator+=(const Duration& d) { return *this = *this + d; }

std::string DateTime::format(const std::string& fmt) const {
    return walkFormat(fmt, [this](char letter, std::string& out) {
        // The time's letters are tried first; the two letter sets in this code do not overlap.
        return time.appendLetter(letter, out) || date.appendLetter(letter, out);
    });
}

double currentPosixSeconds(bool withFraction) {
    SYSTEMTIME st = {};
    GetSystemTime(&st);
    // GetSystemTime fills in UTC fields, so the day count needs no zone adjustment.
    const std::int64_t days = daysFromCivil(st.wYear, st.wMonth, st.wDay);
    double x = static_cast<double>(days * 86400 + st.wHour * 3600 + st.wMinute * 60 + st.wSecond);
    if (withFraction) {
        FILETIME ft = {};
        if (SystemTimeToFileTime(&st, &ft)) {
            const std::int64_t units =
                static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
            // FILETIME counts 100-nanosecond units since 1601-01-01, and the constant is the span
            // to 1970-01-01 in those units; dividing by 10 gives microseconds, and only the part
            // below one second is added. When the conversion fails, only the whole seconds are
            // returned.
            const std::int64_t micros = (units - 116444736000000000LL) / 10;
            x += static_cast<double>(micros % 1000000) / 1000000.0;
        }
    }
    return x;
}

std::int64_t currentUtcOffsetSeconds() {
    // The zone as it is now: daylight time when the system says it is in effect.
    TIME_ZONE_INFORMATION tzi = {};
    const DWORD zone = GetTimeZoneInformation(&tzi);
    // Bias is in minutes, with UTC = local + bias, so the offset is its negation in seconds; e.g.
    // Bias -60 with StandardBias 0 gives 3600.
    const std::int64_t bias =
        static_cast<std::int64_t>(tzi.Bias) + (zone == TIME_ZONE_ID_DAYLIGHT ? tzi.DaylightBias : tzi.StandardBias);
    return -bias * 60;
}

}  // namespace zel::plat

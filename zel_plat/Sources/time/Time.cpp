/*
 * Keeps a time of day as a ptime on 1970-01-01 plus an offset and reads each field back from its
 * time-of-day microseconds. setFields clamps each field on its own, and setSecondsSinceMidnight
 * clamps the total. Sums with a duration wrap the total into one day before rebuilding. The format
 * letters are written by appendLetter, which date-times also use.
 */
#include "zel_plat/Sources/time/Time.h"

#include <cmath>

#include "core/geo/math/Numeric.h"
#include "zel_plat/Sources/time/Duration.h"
#include "zel_plat/Sources/time/FormatWalker.h"

namespace zel::plat {

namespace {

namespace pt = boost::posix_time;
namespace bg = boost::gregorian;

pt::ptime epoch() { return pt::ptime(bg::date(1970, 1, 1)); }

std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}

}  // namespace

Time::Time() : value_(epoch()) {}
Time::Time(const Time& other) : value_(other.value_) {}

Time::Time(std::int16_t h, std::int16_t m, std::int16_t s, std::int32_t us) : value_(epoch()) {
    setFields(h, m, s, us);
}

Time::Time(double x) : value_(epoch()) { setSecondsSinceMidnight(x); }

Time::~Time() = default;

void Time::setFields(std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t us) {
    // Each field is clamped alone, so (25, 70, -3, 0) becomes 23:59:00.000000.
    h = zel::geo::clampInt(h, 0, 23);
    m = zel::geo::clampInt(m, 0, 59);
    s = zel::geo::clampInt(s, 0, 59);
    us = zel::geo::clampInt(us, 0, 999999);
    const std::int64_t total = (static_cast<std::int64_t>(h) * 3600 + m * 60 + s) * 1000000 + us;
    value_ = epoch() + pt::microseconds(total);
}

std::int64_t Time::timeOfDayMicroseconds() const { return value_.time_of_day().total_microseconds(); }

Time& Time::operator=(const Time& other) {
    if (this != &other) value_ = other.value_;
    return *this;
}

// The whole stored instant is compared, including its day, not only the time of day.
bool Time::operator==(const Time& other) const { return value_ == other.value_; }
bool Time::operator!=(const Time& other) const { return !(*this == other); }

Time Time::shifted(double delta) const {
    double x = secondsSinceMidnight() + delta;
    // Negative totals gain a whole number of days counted by roundAwayFromZero of |x| / 86400, and
    // the rest lose the truncated day count; this brings the total back near 0..86400 before the
    // clamping constructor.
    if (x < 0) {
        x = x + static_cast<double>(zel::geo::roundAwayFromZero(std::fabs(x) / 86400)) * 86400;
    } else {
        x = x - static_cast<double>(zel::geo::truncateToInt(x / 86400)) * 86400;
    }
    return Time(x);
}

Time Time::operator-(const Duration& d) const { return shifted(-d.seconds()); }

Duration Time::operator-(const Time& other) const {
    return Duration::fromTotalSeconds(secondsSinceMidnight() - other.secondsSinceMidnight());
}

Time& Time::operator-=(const Duration& d) { return *this = *this - d; }
Time Time::operator+(const Duration& d) const { return shifted(d.seconds()); }
Time& Time::operator+=(const Duration& d) { return *this = *this + d; }

bool Time::appendLetter(char letter, std::string& out) const {
    const int h = hour();
    switch (letter) {
        case 'A': out += h < 12 ? "AM" : "PM"; return true;
        case 'a': out += h < 12 ? "am" : "pm"; return true;
        case 'G': out += std::to_string(h); return true;
        case 'H': out += twoDigits(h); return true;
        // Twelve-hour clock: hour 0 shows 12 and hour 13 shows 1.
        case 'g': out += std::to_string(h == 0 ? 12 : (h > 12 ? h - 12 : h)); return true;
        case 'h': out += twoDigits(h == 0 ? 12 : (h > 12 ? h - 12 : h)); return true;
        case 'i': out += twoDigits(minute()); return true;
        case 's': out += twoDigits(second()); return true;
        case 'u': {
            std::string digits = std::to_string(microsecond());
            // Zero-padded on the left to six digits, so 5000 is written "005000".
            out += std::string(digits.size() < 6 ? 6 - digits.size() : 0, '0') + digits;
            return true;
        }
        default: return false;
    }
}

std::string Time::format(const std::string& fmt) const {
    return walkFormat(fmt, [this](char letter, std::string& out) { return appendLetter(letter, out); });
}

std::int16_t Time::hour() const { return static_cast<std::int16_t>(timeOfDayMicroseconds() / 3600000000LL); }

std::int16_t Time::minute() const {
    // The minute is what is left after the whole hours, in whole minutes.
    return static_cast<std::int16_t>(timeOfDayMicroseconds() / 60000000LL - hour() * 60);
}

std::int16_t Time::second() const {
    const std::int64_t t = timeOfDayMicroseconds();
    return static_cast<std::int16_t>(t / 1000000 - (t / 60000000) * 60);
}

std::int32_t Time::microsecond() const { return static_cast<std::int32_t>(timeOfDayMicroseconds() % 1000000); }

void Time::setHour(std::int16_t v) { setFields(v, minute(), second(), microsecond()); }
void Time::setMinute(std::int16_t v) { setFields(hour(), v, second(), microsecond()); }
void Time::setSecond(std::int16_t v) { setFields(hour(), minute(), v, microsecond()); }
void Time::setMicrosecond(std::int32_t v) { setFields(hour(), minute(), second(), v); }

double Time::secondsSinceMidnight() const {
    // Rebuilt from the fields, so it reads the stored time of day and ignores the day part of the
    // instant.
    return static_cast<double>((hour() * 60 + minute()) * 60 + second()) + microsecond() / 1000000.0;
}

void Time::setSecondsSinceMidnight(double x) {
    // A value that is not a number is read as midnight (a value the callers never pass);
    // every other value is clamped into 0..86400 first.
    if (std::isnan(x)) x = 0;
    // An input of 86400 gives 24 hours, stored as the next day's midnight, whose time of day reads
    // 00:00:00.
    x = zel::geo::clampDouble(x, 0, 86400);
    // The steps peel off hours, minutes and seconds; e.g. 3725.5 gives 1 h, 2 min, 5 s and 500000
    // us.
    const std::int64_t h = zel::geo::truncateToInt(x / 3600);
    x = x - static_cast<double>(h) * 3600;
    const std::int64_t m = zel::geo::truncateToInt(x / 60);
    x = x - static_cast<double>(m) * 60;
    const std::int64_t s = zel::geo::truncateToInt(x);
    const std::int64_t us = zel::geo::roundHalfAwayFromZero((x - static_cast<double>(s)) * 1000000);
    value_ = epoch() + pt::hours(h) + pt::minutes(m) + pt::seconds(s) + pt::microseconds(us);
}

}  // namespace zel::plat

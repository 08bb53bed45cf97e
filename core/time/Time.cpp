/*
 * The public time of day owns one zel::plat::Time, allocated fresh for each object and copied into
 * on assignment. Time::current reads the clock through a whole DateTime and keeps only its time
 * part. Ordering compares hour, minute, second and then microsecond, while equality is the
 * implementation's. Arithmetic with a Duration happens in the implementation, and the result is
 * wrapped in a new Time.
 */
#include "core/time/Time.h"

#include "core/time/DateTime.h"
#include "core/time/Duration.h"
#include "zel_plat/Sources/time/Duration.h"
#include "zel_plat/Sources/time/Time.h"

namespace zel::core {

Time::Time(const zel::plat::Time& impl) : impl_(new zel::plat::Time(impl)) {}
Time::Time(const Time& other) : impl_(new zel::plat::Time(*other.impl_)) {}
Time::~Time() { delete impl_; }

// A whole DateTime is built only to take its time, and withMicroseconds reaches the clock read
// through it.
Time Time::current(bool withMicroseconds) { return DateTime(withMicroseconds).time(); }

Time& Time::operator=(const Time& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

bool Time::operator==(const Time& other) const { return *impl_ == *other.impl_; }
bool Time::operator!=(const Time& other) const { return *impl_ != *other.impl_; }

// One field at a time: 10:59:59.999999 < 11:00:00.000000 is settled by the hours, before any
// minute is read.
bool Time::operator<(const Time& o) const {
    if (hour() != o.hour()) return hour() < o.hour();
    if (minute() != o.minute()) return minute() < o.minute();
    if (second() != o.second()) return second() < o.second();
    return microsecond() < o.microsecond();
}

bool Time::operator>(const Time& o) const {
    if (hour() != o.hour()) return hour() > o.hour();
    if (minute() != o.minute()) return minute() > o.minute();
    if (second() != o.second()) return second() > o.second();
    return microsecond() > o.microsecond();
}

// These combine the implementation's equality with the field order here, so the two must agree on
// which times are equal.
bool Time::operator<=(const Time& o) const { return *this == o || *this < o; }
bool Time::operator>=(const Time& o) const { return *this == o || *this > o; }

Time Time::operator-(const Duration& d) const { return Time(*impl_ - *d.impl()); }
// The difference of two times is the implementation's difference wrapped in a new Duration.
Duration Time::operator-(const Time& other) const { return Duration(*impl_ - *other.impl_); }
Time& Time::operator-=(const Duration& d) {
    *impl_ -= *d.impl();
    return *this;
}
Time Time::operator+(const Duration& d) const { return Time(*impl_ + *d.impl()); }
Time& Time::operator+=(const Duration& d) {
    *impl_ += *d.impl();
    return *this;
}

std::string Time::format(const std::string& format) const { return impl_->format(format); }
std::int16_t Time::hour() const { return impl_->hour(); }
// Setters pass values on unchecked; any range handling belongs to the implementation.
void Time::setHour(std::int16_t v) { impl_->setHour(v); }
std::int16_t Time::minute() const { return impl_->minute(); }
void Time::setMinute(std::int16_t v) { impl_->setMinute(v); }
std::int16_t Time::second() const { return impl_->second(); }
void Time::setSecond(std::int16_t v) { impl_->setSecond(v); }
std::int32_t Time::microsecond() const { return impl_->microsecond(); }
void Time::setMicrosecond(std::int32_t v) { impl_->setMicrosecond(v); }
// This reads and sets the whole time of day as one double, through the implementation.
double Time::secondsSinceMidnight() const { return impl_->secondsSinceMidnight(); }
void Time::setSecondsSinceMidnight(double v) { impl_->setSecondsSinceMidnight(v); }

}  // namespace zel::core

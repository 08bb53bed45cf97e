/*
 * The public date-time owns one zel::plat::DateTime, built from the clock's POSIX seconds or
 * copied from an implementation value. Equality comes from the implementation. Ordering splits
 * each side into a Date and a Time and compares those. Arithmetic with a Duration runs in the
 * implementation, and the result is wrapped in a new DateTime.
 */
#include "core/time/DateTime.h"

#include "core/time/Date.h"
#include "core/time/Duration.h"
#include "core/time/Time.h"
#include "zel_plat/Sources/time/DateTime.h"
#include "zel_plat/Sources/time/Duration.h"

namespace zel::core {

DateTime::DateTime(bool withMicroseconds)
    : impl_(new zel::plat::DateTime(zel::plat::currentPosixSeconds(withMicroseconds))) {}
DateTime::DateTime(const zel::plat::DateTime& impl) : impl_(new zel::plat::DateTime(impl)) {}
DateTime::DateTime(const DateTime& other) : impl_(new zel::plat::DateTime(*other.impl_)) {}
DateTime::~DateTime() { delete impl_; }

DateTime& DateTime::operator=(const DateTime& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

bool DateTime::operator==(const DateTime& other) const { return *impl_ == *other.impl_; }
bool DateTime::operator!=(const DateTime& other) const { return *impl_ != *other.impl_; }

bool DateTime::operator<(const DateTime& other) const {
    // The date decides first, and the time counts only when the dates are equal: 2024-03-01 00:00
    // > 2024-02-29 23:59 by the date alone. Each call builds new Date and Time objects, and each
    // of those allocates its own implementation.
    const Date a = date(), b = other.date();
    return a < b || (a == b && time() < other.time());
}

bool DateTime::operator>(const DateTime& other) const {
    const Date a = date(), b = other.date();
    return a > b || (a == b && time() > other.time());
}

bool DateTime::operator<=(const DateTime& other) const { return *this == other || *this < other; }
bool DateTime::operator>=(const DateTime& other) const { return *this == other || *this > other; }

DateTime DateTime::operator-(const Duration& d) const { return DateTime(*impl_ - *d.impl()); }
Duration DateTime::operator-(const DateTime& other) const { return Duration(*impl_ - *other.impl_); }
DateTime& DateTime::operator-=(const Duration& d) {
    *impl_ -= *d.impl();
    return *this;
}
DateTime DateTime::operator+(const Duration& d) const { return DateTime(*impl_ + *d.impl()); }
DateTime& DateTime::operator+=(const Duration& d) {
    *impl_ += *d.impl();
    return *this;
}

std::string DateTime::format(const std::string& format) const { return impl_->format(format); }

// Both copy the implementation's date or time member into a new public object, so changing the
// result leaves this date-time unchanged.
Date DateTime::date() const { return Date(impl_->date); }
Time DateTime::time() const { return Time(impl_->time); }

}  // namespace zel::core

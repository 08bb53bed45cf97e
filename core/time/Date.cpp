/*
 * The public calendar date owns one zel::plat::Date and forwards fields, formatting and arithmetic
 * to it. Every constructor allocates a fresh implementation, and the destructor deletes it.
 * Equality is the implementation's, but ordering is decided here, one field at a time. Arithmetic
 * with a Duration passes that Duration's implementation to the implementation's operators and
 * wraps the result.
 */
#include "core/time/Date.h"

#include "core/time/DateTime.h"
#include "core/time/Duration.h"
#include "zel_plat/Sources/time/Date.h"
#include "zel_plat/Sources/time/Duration.h"

namespace zel::core {

Date::Date() : impl_(new zel::plat::Date()) {}
Date::Date(const std::string& text) : impl_(new zel::plat::Date(text)) {}
Date::Date(const zel::plat::Date& impl) : impl_(new zel::plat::Date(impl)) {}
Date::Date(const Date& other) : impl_(new zel::plat::Date(*other.impl_)) {}
Date::~Date() { delete impl_; }

Date Date::today() { return DateTime(false).date(); }

Date& Date::operator=(const Date& other) {
    // This copies into the owned object rather than replacing it, so a pointer from impl() taken
    // earlier still points at this date.
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

bool Date::operator==(const Date& other) const { return *impl_ == *other.impl_; }
bool Date::operator!=(const Date& other) const { return *impl_ != *other.impl_; }

// Year, then month, then day: 2023-12-31 < 2024-01-01 is settled by the years alone, and the
// months are never read.
bool Date::operator<(const Date& o) const {
    if (year() != o.year()) return year() < o.year();
    if (month() != o.month()) return month() < o.month();
    return day() < o.day();
}

bool Date::operator>(const Date& o) const {
    if (year() != o.year()) return year() > o.year();
    if (month() != o.month()) return month() > o.month();
    return day() > o.day();
}

// These mix the implementation's equality with the field order here, so the two must agree on
// which dates are equal.
bool Date::operator<=(const Date& o) const { return *this == o || *this < o; }
bool Date::operator>=(const Date& o) const { return *this == o || *this > o; }

Date Date::operator-(const Duration& d) const { return Date(*impl_ - *d.impl()); }
// The difference of two dates is the implementation's difference wrapped in a new Duration.
Duration Date::operator-(const Date& other) const { return Duration(*impl_ - *other.impl_); }
Date& Date::operator-=(const Duration& d) {
    *impl_ -= *d.impl();
    return *this;
}
Date Date::operator+(const Duration& d) const { return Date(*impl_ + *d.impl()); }
Date& Date::operator+=(const Duration& d) {
    *impl_ += *d.impl();
    return *this;
}

std::string Date::format(const std::string& format) const { return impl_->format(format); }
std::uint16_t Date::year() const { return impl_->year(); }
// Setters take a signed 16-bit value, but the getters return unsigned ones.
void Date::setYear(std::int16_t v) { impl_->setYear(v); }
std::uint16_t Date::month() const { return impl_->month(); }
void Date::setMonth(std::int16_t v) { impl_->setMonth(v); }
std::uint16_t Date::day() const { return impl_->day(); }
void Date::setDay(std::int16_t v) { impl_->setDay(v); }
std::uint16_t Date::weekday() const { return impl_->weekday(); }
std::uint16_t Date::weekNumber() const { return impl_->weekNumber(); }
std::uint16_t Date::daysInMonth() const { return impl_->daysInMonth(); }
std::uint16_t Date::dayOfYear() const { return impl_->dayOfYear(); }

}  // namespace zel::core

/*
 * The public span of time owns one zel::plat::Duration made of seconds and microseconds. Each
 * constructor allocates a fresh implementation that the destructor deletes, and assignment copies
 * into the existing one. Arithmetic runs in the implementation and is wrapped in a new Duration.
 * Ordering compares the implementation's seconds() values.
 */
#include "core/time/Duration.h"

#include "zel_plat/Sources/time/DateTime.h"
#include "zel_plat/Sources/time/Duration.h"

namespace zel::core {

// The default reads the current local UTC offset, so two default durations can differ if the
// offset changes between them.
Duration::Duration() : impl_(new zel::plat::Duration(zel::plat::currentUtcOffsetSeconds(), 0)) {}
Duration::Duration(std::int64_t days)
    : impl_(new zel::plat::Duration(static_cast<std::int64_t>(static_cast<std::uint64_t>(days) * 86400u), 0)) {}
Duration::Duration(const zel::plat::Duration& impl) : impl_(new zel::plat::Duration(impl)) {}
Duration::Duration(const Duration& other) : impl_(new zel::plat::Duration(*other.impl_)) {}
Duration::~Duration() { delete impl_; }

Duration Duration::fromSeconds(std::int64_t seconds, std::int32_t microseconds) {
    return Duration(zel::plat::Duration(seconds, microseconds));
}

Duration& Duration::operator=(const Duration& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

bool Duration::operator==(const Duration& other) const { return *impl_ == *other.impl_; }
bool Duration::operator!=(const Duration& other) const { return *impl_ != *other.impl_; }
// Ordering compares seconds(), but equality uses the implementation's own operator==, so the two
// are worked out separately.
bool Duration::operator<(const Duration& other) const { return impl_->seconds() < other.impl_->seconds(); }
bool Duration::operator<=(const Duration& other) const { return impl_->seconds() <= other.impl_->seconds(); }
bool Duration::operator>(const Duration& other) const { return impl_->seconds() > other.impl_->seconds(); }
bool Duration::operator>=(const Duration& other) const { return impl_->seconds() >= other.impl_->seconds(); }
Duration Duration::operator-(const Duration& other) const { return Duration(*impl_ - *other.impl_); }
// Negation is the implementation's unary minus, wrapped in a new Duration.
Duration Duration::operator-() const { return Duration(-*impl_); }
Duration& Duration::operator-=(const Duration& other) {
    *impl_ -= *other.impl_;
    return *this;
}
Duration Duration::operator+(const Duration& other) const { return Duration(*impl_ + *other.impl_); }
Duration& Duration::operator+=(const Duration& other) {
    *impl_ += *other.impl_;
    return *this;
}
// Scaling by a double happens in the implementation; the operand is left unchanged and a new
// Duration is returned.
Duration Duration::operator*(double factor) const { return Duration(*impl_ * factor); }
Duration& Duration::operator*=(double factor) {
    *impl_ *= factor;
    return *this;
}
Duration Duration::operator/(double divisor) const { return Duration(*impl_ / divisor); }
Duration& Duration::operator/=(double divisor) {
    *impl_ /= divisor;
    return *this;
}
// Each unit reading is the implementation's, returned as a double.
double Duration::years() const { return impl_->years(); }
double Duration::days() const { return impl_->days(); }
double Duration::hours() const { return impl_->hours(); }
double Duration::minutes() const { return impl_->minutes(); }
double Duration::seconds() const { return impl_->seconds(); }

}  // namespace zel::core

/*
 * Holds a signed span as whole seconds plus microseconds. Every arithmetic operator except
 * negation turns both sides into the double total from seconds(), computes in double, and rebuilds
 * the fields through fromTotalSeconds, so both fields take the sign of the total. Negation flips
 * the two fields directly.
 */
#include "zel_plat/Sources/time/Duration.h"

#include "core/geo/math/Numeric.h"

namespace zel::plat {

Duration::Duration() : seconds_(0), microseconds_(0) {}
Duration::Duration(const Duration& o) : seconds_(o.seconds_), microseconds_(o.microseconds_) {}
Duration::Duration(std::int64_t s, std::int32_t us) : seconds_(s), microseconds_(us) {}
Duration::~Duration() = default;

Duration Duration::fromTotalSeconds(double t) {
    // Truncation keeps the sign: -1.25 gives -1 second and -250000 microseconds.
    const std::int64_t whole = zel::geo::truncateToInt(t);
    // The microseconds keep their low 32 bits (totals that are not numbers have no
    // defined result).
    const std::int32_t us = static_cast<std::int32_t>(
        zel::geo::roundHalfAwayFromZero((t - static_cast<double>(whole)) * 1000000.0));
    return Duration(whole, us);
}

Duration& Duration::operator=(const Duration& o) {
    if (this != &o) {
        seconds_ = o.seconds_;
        microseconds_ = o.microseconds_;
    }
    return *this;
}

bool Duration::operator==(const Duration& o) const {
    // Compared field by field, so (1, 0) and (0, 1000000) differ although their totals match.
    return seconds_ == o.seconds_ && microseconds_ == o.microseconds_;
}
bool Duration::operator!=(const Duration& o) const { return !(*this == o); }

Duration Duration::operator-(const Duration& o) const { return fromTotalSeconds(seconds() - o.seconds()); }

Duration Duration::operator-() const {
    // Negating the smallest 64-bit value wraps (no undefined behaviour).
    return Duration(static_cast<std::int64_t>(0ull - static_cast<std::uint64_t>(seconds_)),
                    static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(microseconds_)));
}

Duration& Duration::operator-=(const Duration& o) { return *this = *this - o; }
Duration Duration::operator+(const Duration& o) const { return fromTotalSeconds(seconds() + o.seconds()); }
Duration& Duration::operator+=(const Duration& o) { return *this = *this + o; }
Duration Duration::operator*(double f) const { return fromTotalSeconds(seconds() * f); }
Duration& Duration::operator*=(double f) { return *this = *this * f; }
Duration Duration::operator/(double f) const { return fromTotalSeconds(seconds() / f); }
Duration& Duration::operator/=(double f) { return *this = *this / f; }

// The microseconds are scaled to a fraction and added, e.g. (2, 500000) gives 2.5.
double Duration::seconds() const { return static_cast<double>(seconds_) + microseconds_ / 1000000.0; }
double Duration::minutes() const { return seconds() / 60; }
double Duration::hours() const { return minutes() / 60; }
double Duration::days() const { return hours() / 24; }
// A year is a flat 365 days.
double Duration::years() const { return days() / 365; }

}  // namespace zel::plat

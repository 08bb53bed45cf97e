// zel::plat::Duration: a signed span of whole seconds and
// microseconds. Arithmetic goes through the double total and normalises to
// both fields with the sign of the total.
#pragma once
#include <cstdint>

namespace zel::plat {

class Duration {
public:
    Duration();
    Duration(const Duration& other);
    Duration(std::int64_t seconds, std::int32_t microseconds);

    virtual ~Duration();
    virtual Duration& operator=(const Duration& other);
    virtual bool operator==(const Duration& other) const;
    virtual bool operator!=(const Duration& other) const;
    virtual Duration operator-(const Duration& other) const;
    virtual Duration operator-() const;
    virtual Duration& operator-=(const Duration& other);
    virtual Duration operator+(const Duration& other) const;
    virtual Duration& operator+=(const Duration& other);
    virtual Duration operator*(double factor) const;
    virtual Duration& operator*=(double factor);
    virtual Duration operator/(double divisor) const;
    virtual Duration& operator/=(double divisor);
    virtual double years() const;
    virtual double days() const;
    virtual double hours() const;
    virtual double minutes() const;
    virtual double seconds() const;

    std::int64_t wholeSeconds() const { return seconds_; }
    std::int32_t microseconds() const { return microseconds_; }

    // Normalises a double total of seconds into whole seconds and microseconds.
    static Duration fromTotalSeconds(double total);

private:
    std::int64_t seconds_;
    std::int32_t microseconds_;
};

}  // namespace zel::plat

// zel::core::Duration: the public span of time, owning one
// zel::plat::Duration. The default duration is the local time zone's current
// offset from UTC.
#pragma once
#include <cstdint>

namespace zel::plat {
class Duration;
}

namespace zel::core {

class Duration {
public:
    Duration();                                        // the local offset from UTC now
    explicit Duration(std::int64_t days);              // days × 86400 seconds
    explicit Duration(const zel::plat::Duration& impl); // owns a copy
    Duration(const Duration& other);

    virtual ~Duration();
    virtual Duration& operator=(const Duration& other);
    virtual bool operator==(const Duration& other) const;
    virtual bool operator!=(const Duration& other) const;
    virtual bool operator<(const Duration& other) const;
    virtual bool operator<=(const Duration& other) const;
    virtual bool operator>(const Duration& other) const;
    virtual bool operator>=(const Duration& other) const;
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

    // A duration of whole seconds and microseconds, stored unchanged.
    static Duration fromSeconds(std::int64_t seconds, std::int32_t microseconds = 0);

    const zel::plat::Duration* impl() const { return impl_; }

private:
    zel::plat::Duration* impl_;
};

}  // namespace zel::core

// zel::core::Time: the public time of day, owning one
// zel::plat::Time. Format letters: A a G g H h i s u, "\" escapes the next byte.
#pragma once
#include <cstdint>
#include <string>

namespace zel::plat {
class Time;
}

namespace zel::core {

class Duration;

class Time {
public:
    explicit Time(const zel::plat::Time& impl);  // owns a copy
    Time(const Time& other);

    // The current time of day in UTC: the time of a date-time now.
    static Time current(bool withMicroseconds);

    virtual ~Time();
    virtual Time& operator=(const Time& other);
    virtual bool operator==(const Time& other) const;
    virtual bool operator!=(const Time& other) const;
    virtual bool operator<(const Time& other) const;
    virtual bool operator<=(const Time& other) const;
    virtual bool operator>(const Time& other) const;
    virtual bool operator>=(const Time& other) const;
    virtual Time operator-(const Duration& d) const;
    virtual Duration operator-(const Time& other) const;
    virtual Time& operator-=(const Duration& d);
    virtual Time operator+(const Duration& d) const;
    virtual Time& operator+=(const Duration& d);
    virtual std::string format(const std::string& format) const;
    virtual std::int16_t hour() const;
    virtual void setHour(std::int16_t hour);
    virtual std::int16_t minute() const;
    virtual void setMinute(std::int16_t minute);
    virtual std::int16_t second() const;
    virtual void setSecond(std::int16_t second);
    virtual std::int32_t microsecond() const;
    virtual void setMicrosecond(std::int32_t microsecond);
    virtual double secondsSinceMidnight() const;
    virtual void setSecondsSinceMidnight(double seconds);

    const zel::plat::Time* impl() const { return impl_; }

private:
    zel::plat::Time* impl_;
};

}  // namespace zel::core

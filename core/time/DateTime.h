// zel::core::DateTime: the public date-time, owning one
// zel::plat::DateTime; constructed as "now" in UTC from the system clock.
// A sum with a duration that leaves the years 1400..9999 throws the date
// library's range error (boost::gregorian::bad_year, a std::out_of_range).
#pragma once
#include <string>

namespace zel::plat {
class DateTime;
}

namespace zel::core {

class Date;
class Duration;
class Time;

class DateTime {
public:
    explicit DateTime(bool withMicroseconds);        // now, in UTC
    explicit DateTime(const zel::plat::DateTime& impl);  // owns a copy
    DateTime(const DateTime& other);

    virtual ~DateTime();
    virtual DateTime& operator=(const DateTime& other);
    virtual bool operator==(const DateTime& other) const;
    virtual bool operator!=(const DateTime& other) const;
    virtual bool operator<(const DateTime& other) const;
    virtual bool operator<=(const DateTime& other) const;
    virtual bool operator>(const DateTime& other) const;
    virtual bool operator>=(const DateTime& other) const;
    virtual DateTime operator-(const Duration& d) const;
    virtual Duration operator-(const DateTime& other) const;
    virtual DateTime& operator-=(const Duration& d);
    virtual DateTime operator+(const Duration& d) const;
    virtual DateTime& operator+=(const Duration& d);
    virtual std::string format(const std::string& format) const;

    Date date() const;
    Time time() const;

    const zel::plat::DateTime* impl() const { return impl_; }

private:
    zel::plat::DateTime* impl_;
};

}  // namespace zel::core

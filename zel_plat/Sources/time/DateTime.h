// zel::plat::DateTime: a date and a time of day. Unlike the dates,
// a construction from POSIX seconds or a sum with a duration that leaves the
// years 1400..9999 lets the library's range error (boost::gregorian::bad_year,
// "Year is out of valid range: 1400..9999") reach the caller.
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/time/Date.h"
#include "zel_plat/Sources/time/Time.h"

namespace zel::plat {

class Duration;

class DateTime {
public:
    Date date;
    Time time;

    DateTime();
    DateTime(const DateTime& other);
    DateTime(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
             std::int16_t second, std::int32_t microsecond);
    explicit DateTime(double posixSeconds);  // DateTimeFromPosixSeconds

    virtual ~DateTime();
    virtual DateTime& operator=(const DateTime& other);
    virtual bool operator==(const DateTime& other) const;
    virtual bool operator!=(const DateTime& other) const;
    virtual DateTime operator-(const Duration& d) const;
    virtual Duration operator-(const DateTime& other) const;
    virtual DateTime& operator-=(const Duration& d);
    virtual DateTime operator+(const Duration& d) const;
    virtual DateTime& operator+=(const Duration& d);
    virtual std::string format(const std::string& format) const;

private:
    DateTime shifted(const Duration& d, bool add) const;
};

// The system's clock, read through the win32
// stand-in: the current POSIX time in whole seconds, plus, when asked, the
// fraction of the current second (whole milliseconds, as the system clock gives).
double currentPosixSeconds(bool withFraction);

// The local time zone's current offset from UTC in whole seconds;
// east of UTC is positive; 0 when the local time is unknown.
std::int64_t currentUtcOffsetSeconds();

}  // namespace zel::plat

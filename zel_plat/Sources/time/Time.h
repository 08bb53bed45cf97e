// zel::plat::Time: a time of day with microsecond resolution, held
// as a boost::posix_time::ptime built as 1970-01-01 00:00 plus a span.
#pragma once
#include <cstdint>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace zel::plat {

class Duration;

class Time {
public:
    Time();
    Time(const Time& other);
    Time(std::int16_t hour, std::int16_t minute, std::int16_t second, std::int32_t microsecond);
    explicit Time(double secondsSinceMidnight);

    virtual ~Time();
    virtual Time& operator=(const Time& other);
    virtual bool operator==(const Time& other) const;
    virtual bool operator!=(const Time& other) const;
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

    // The stored library value (1970-01-01, or 1970-01-02 for 24:00 from seconds).
    const boost::posix_time::ptime& value() const { return value_; }

    // Appends the text of one time letter ("A", "a", "G", "g", "H", "h", "i", "s",
    // "u"); returns false for any other byte. Shared with the date-times.
    bool appendLetter(char letter, std::string& out) const;

private:
    void setFields(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t microsecond);
    std::int64_t timeOfDayMicroseconds() const;
    Time shifted(double deltaSeconds) const;

    boost::posix_time::ptime value_;
};

}  // namespace zel::plat

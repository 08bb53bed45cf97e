// zel::plat::Date: a Gregorian calendar date held as a
// boost::posix_time::ptime at 00:00 of the date (years 1400 to 9999). No
// operation lets the library's range errors out: constructors, setters and sums
// clamp or fall back.
#pragma once
#include <cstdint>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace zel::plat {

class Duration;

class Date {
public:
    Date();
    Date(const Date& other);
    Date(std::int16_t year, std::int16_t month, std::int16_t day);
    explicit Date(const std::string& text);
    explicit Date(const boost::gregorian::date& date);  // an already valid library date

    virtual ~Date();
    virtual Date& operator=(const Date& other);
    virtual bool operator==(const Date& other) const;
    virtual bool operator!=(const Date& other) const;
    virtual Date operator-(const Duration& d) const;
    virtual Duration operator-(const Date& other) const;
    virtual Date& operator-=(const Duration& d);
    virtual Date operator+(const Duration& d) const;
    virtual Date& operator+=(const Duration& d);
    virtual std::string format(const std::string& format) const;
    virtual std::uint16_t year() const;
    virtual void setYear(std::int16_t year);
    virtual std::uint16_t month() const;
    virtual void setMonth(std::int16_t month);
    virtual std::uint16_t day() const;
    virtual void setDay(std::int16_t day);
    virtual std::uint16_t weekday() const;
    virtual std::uint16_t weekNumber() const;
    virtual std::uint16_t daysInMonth() const;
    virtual std::uint16_t dayOfYear() const;

    boost::gregorian::date date() const { return value_.date(); }

    // Appends the text of one date letter ("D", "F", "M", "N", "W", "Y", "d", "j",
    // "l", "m", "n", "t", "y", "z"); false for any other byte. Shared with date-times.
    bool appendLetter(char letter, std::string& out) const;

private:
    // Builds the date from numbers already clamped; false when the day does not exist.
    bool assign(int year, int month, int day);
    Date shifted(std::int64_t days, bool forward) const;

    boost::posix_time::ptime value_;
};

}  // namespace zel::plat

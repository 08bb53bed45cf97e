// zel::core::Date: the public calendar date, owning one
// zel::plat::Date. Format letters: D l F M N W Y y d j m n t z, "\" escapes.
#pragma once
#include <cstdint>
#include <string>

namespace zel::plat {
class Date;
}

namespace zel::core {

class Duration;

class Date {
public:
    Date();                                      // 1970-01-01
    explicit Date(const std::string& text);      // year, month, day; 1970-01-01 on any failure
    explicit Date(const zel::plat::Date& impl);  // owns a copy
    Date(const Date& other);

    // Today's date in UTC: the date of a date-time now, without microseconds.
    static Date today();

    virtual ~Date();
    virtual Date& operator=(const Date& other);
    virtual bool operator==(const Date& other) const;
    virtual bool operator!=(const Date& other) const;
    virtual bool operator<(const Date& other) const;
    virtual bool operator<=(const Date& other) const;
    virtual bool operator>(const Date& other) const;
    virtual bool operator>=(const Date& other) const;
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

    const zel::plat::Date* impl() const { return impl_; }

private:
    zel::plat::Date* impl_;
};

}  // namespace zel::core

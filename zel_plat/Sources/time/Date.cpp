/*
 * Builds, compares, shifts and formats calendar dates, each stored as a library ptime at 00:00 of
 * its day. Every way in ends either in assign, which checks the year, month and day against the
 * calendar before the stored value changes, or in a fixed fallback of 1970-01-01 or 9999-12-31.
 * Sums with a duration turn it into a whole day count and go through shifted, which checks the
 * range on plain day numbers before any library date is built. The format letters are written by
 * appendLetter, which the date-time formatter also calls.
 */
#include "zel_plat/Sources/time/Date.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <optional>
#include <vector>

#include "core/geo/math/Numeric.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/time/Duration.h"
#include "zel_plat/Sources/time/FormatWalker.h"

namespace zel::plat {

namespace {

namespace pt = boost::posix_time;
namespace bg = boost::gregorian;

// Indexed by the library's weekday number, where Sunday is 0.
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Indexed by month minus one, so January is entry 0; the long table below follows the same order.
const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

pt::ptime midnightOf(const bg::date& d) { return pt::ptime(d); }
pt::ptime epochDate() { return midnightOf(bg::date(1970, 1, 1)); }

// Pads 0..9 to two characters, e.g. 7 gives "07"; larger values come back unchanged.
std::string twoDigits(unsigned v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}

// A field of decimal digits only, short enough that it cannot overflow; empty otherwise.
std::optional<int> decimalField(const std::string& field) {
    // Nine digits at most keep the largest value, 999999999, inside a 32-bit int; a sign, space or
    // letter makes the field fail.
    if (field.empty() || field.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A month in decimal or as an English name, abbreviated or full, in any letter case.
std::optional<int> monthField(const std::string& field) {
    // Digits are tried first, so "3" and "03" both give 3, and a number such as 13 passes here and
    // is turned down later by assign.
    if (const auto number = decimalField(field)) return number;
    const std::string lower = zel::utils::toLowerUtf8(field);
    // Both the field and each table name are lowered, so "MAR", "mar" and "March" all match entry
    // 2 and give 3.
    for (int m = 0; m < 12; ++m) {
        if (lower == zel::utils::toLowerUtf8(kShortMonths[m]) || lower == zel::utils::toLowerUtf8(kLongMonths[m]))
            return m + 1;
    }
    return std::nullopt;
}

struct DateFields {
    int year, month, day;
};

// Year, month and day separated by any run of ",", "-", ".", " " and "/". Each field must
// be a plain number (or month name) that cannot overflow, and nothing may be left over;
// the ranges are checked where the date is assigned.
std::optional<DateFields> parseDateText(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    // Runs of separators collapse because empty fields are never pushed; "2024, March 5" gives
    // "2024", "March" and "5".
    for (const char c : text) {
        if (c == ',' || c == '-' || c == '.' || c == ' ' || c == '/') {
            if (!field.empty()) fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(field);
    // Two or four fields, as in "2024-03" or a date followed by a time, reject the whole text.
    if (fields.size() != 3) return std::nullopt;
    const auto y = decimalField(fields[0]);
    const auto m = monthField(fields[1]);
    const auto d = decimalField(fields[2]);
    if (!y || !m || !d) return std::nullopt;
    return DateFields{*y, *m, *d};
}

// Day numbers of the library's valid range (1400-01-01 and 9999-12-31).
std::int64_t firstDayNumber() { return bg::date(1400, 1, 1).day_number(); }
std::int64_t lastDayNumber() { return bg::date(9999, 12, 31).day_number(); }

}  // namespace

Date::Date() : value_(epochDate()) {}
Date::Date(const Date& other) : value_(other.value_) {}
Date::Date(const bg::date& d) : value_(midnightOf(d)) {}

// Years before 1970 keep the default 1970-01-01 and years after 9999 become 9999-12-31; in between
// the month and day are clamped, so (2023, 14, 0) becomes 2023-12-01, while (2023, 2, 30) fails in
// assign and ends as 1970-01-01.
Date::Date(std::int16_t y, std::int16_t m, std::int16_t d) : value_(epochDate()) {
    if (y < 1970) return;  // 1970-01-01
    if (y > 9999) {
        value_ = midnightOf(bg::date(9999, 12, 31));
        return;
    }
    if (!assign(y, zel::geo::clampInt(m, 1, 12), zel::geo::clampInt(d, 1, 31))) value_ = epochDate();
}

// Unlike the numeric constructor, text reaches assign directly, so years from 1400 to 1969 are
// accepted here; any failure leaves 1970-01-01.
Date::Date(const std::string& text) : value_(epochDate()) {
    const auto fields = parseDateText(zel::utils::trim(text));
    if (fields) assign(fields->year, fields->month, fields->day);
}

Date::~Date() = default;

bool Date::assign(int y, int m, int d) {
    // A failed check returns before value_ is touched, so the previous date stays.
    if (y < 1400 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    // The day limit comes from the library's month length, so 2024-02-29 passes and 2023-02-29
    // does not.
    if (d > bg::gregorian_calendar::end_of_month_day(static_cast<unsigned short>(y), static_cast<unsigned short>(m)))
        return false;
    value_ = midnightOf(bg::date(static_cast<unsigned short>(y), static_cast<unsigned short>(m),
                                 static_cast<unsigned short>(d)));
    return true;
}

Date& Date::operator=(const Date& other) {
    if (this != &other) value_ = other.value_;
    return *this;
}

// Only the calendar day is compared; both sides are always at 00:00.
bool Date::operator==(const Date& other) const { return value_.date() == other.value_.date(); }
bool Date::operator!=(const Date& other) const { return !(*this == other); }

Date Date::shifted(std::int64_t n, bool forward) const {
    // The day number is computed without the library, so no count (however large)
    // can wrap or throw; only a day inside the library's range is built from it.
    const std::int64_t today = value_.date().day_number();
    const std::int64_t first = firstDayNumber();
    const std::int64_t last = lastDayNumber();
    bool inRange = false;
    std::int64_t target = 0;
    // The span check comes first so that today + n cannot overflow for any 64-bit n; a count
    // larger than the whole range is out of range whatever today is.
    if (n >= -(last - first) - 1 && n <= (last - first) + 1) {
        target = today + n;
        inRange = target >= first && target <= last;
    }
    // A target past either end gives a fixed date: 9999-12-31 when moving forward, the default
    // 1970-01-01 when moving backward.
    if (!inRange) {
        Date result;
        if (forward) result.value_ = midnightOf(bg::date(9999, 12, 31));
        return result;
    }
    // The result goes through the numeric constructor, so a target year before 1970 also comes
    // back as 1970-01-01.
    const bg::date d = bg::date(1400, 1, 1) + bg::date_duration(target - first);
    return Date(static_cast<std::int16_t>(d.year()), static_cast<std::int16_t>(d.month().as_number()),
                static_cast<std::int16_t>(d.day().as_number()));
}

Date Date::operator+(const Duration& d) const {
    const double days = d.days();
    // Non-negative day counts go through truncateToInt and negative ones through
    // roundAwayFromZero; only a strictly positive count selects the forward fallback.
    const std::int64_t n = days >= 0 ? zel::geo::truncateToInt(days) : zel::geo::roundAwayFromZero(days);
    return shifted(n, days > 0);
}

Date Date::operator-(const Duration& d) const {
    const double days = d.days();
    // The helpers swap roles against operator+ because the count is negated before shifting; only
    // a strictly negative duration counts as moving forward.
    const std::int64_t n = days >= 0 ? zel::geo::roundAwayFromZero(days) : zel::geo::truncateToInt(days);
    // n is never the smallest 64-bit value here unless days is not a number or out
    // of range; negate it without overflow.
    const std::int64_t minusN = (n == INT64_MIN) ? INT64_MAX : -n;
    return shifted(minusN, days < 0);
}

Duration Date::operator-(const Date& other) const {
    const std::int64_t days =
        static_cast<std::int64_t>(value_.date().day_number()) - static_cast<std::int64_t>(other.value_.date().day_number());
    // Whole days times 86400 seconds with no microseconds; e.g. 2024-03-02 minus 2024-02-28 gives
    // 3 days, 259200 seconds.
    return Duration(days * 86400, 0);
}

Date& Date::operator-=(const Duration& d) { return *this = *this - d; }
Date& Date::operator+=(const Duration& d) { return *this = *this + d; }

bool Date::appendLetter(char letter, std::string& out) const {
    switch (letter) {
        case 'D': out += kShortDays[weekday()]; return true;
        case 'l': out += kLongDays[weekday()]; return true;
        case 'F': out += kLongMonths[month() - 1]; return true;
        case 'M': out += kShortMonths[month() - 1]; return true;
        // ISO numbering: Monday is 1, and Sunday, 0 in the library, is written as 7.
        case 'N': out += std::to_string(weekday() == 0 ? 7 : weekday()); return true;
        case 'W': out += std::to_string(weekNumber()); return true;
        case 'Y': out += std::to_string(year()); return true;
        // Stored years run from 1400 to 9999 and always have four digits, so this writes the last
        // two, e.g. "24" for 2024.
        case 'y': {
            const std::string y = std::to_string(year());
            out += y.size() > 2 ? y.substr(2) : std::string();
            return true;
        }
        case 'd': out += twoDigits(day()); return true;
        case 'j': out += std::to_string(day()); return true;
        case 'm': out += twoDigits(month()); return true;
        case 'n': out += std::to_string(month()); return true;
        case 't': out += std::to_string(daysInMonth()); return true;
        case 'z': out += std::to_string(dayOfYear()); return true;
        default: return false;
    }
}

// The walker sends each unescaped byte here; bytes that are no date letter are copied as they are.
std::string Date::format(const std::string& fmt) const {
    return walkFormat(fmt, [this](char letter, std::string& out) { return appendLetter(letter, out); });
}

std::uint16_t Date::year() const { return value_.date().year(); }
std::uint16_t Date::month() const { return value_.date().month().as_number(); }
std::uint16_t Date::day() const { return value_.date().day().as_number(); }
std::uint16_t Date::weekday() const { return value_.date().day_of_week().as_number(); }
std::uint16_t Date::weekNumber() const { return static_cast<std::uint16_t>(value_.date().week_number()); }
std::uint16_t Date::daysInMonth() const { return value_.date().end_of_month().day().as_number(); }
std::uint16_t Date::dayOfYear() const { return value_.date().day_of_year(); }

void Date::setYear(std::int16_t v) {
    // The setters clamp the new field and leave the date unchanged when assign fails, e.g.
    // 2024-02-29 with setYear(2023) stays 2024-02-29.
    const int y = zel::geo::clampInt(v, 1970, 9999);
    assign(y, month(), day());
}

// Same fallback: moving 2024-01-31 to month 4 fails on April 31 and keeps January 31.
void Date::setMonth(std::int16_t v) { assign(year(), zel::geo::clampInt(v, 1, 12), day()); }

void Date::setDay(std::int16_t v) { assign(year(), month(), zel::geo::clampInt(v, 1, 31)); }

}  // namespace zel::plat

// Calendar arithmetic (proleptic Gregorian) and the SYSTEMTIME and FILETIME forms of an
// instant, shared by the clock, the calendar functions and the time zones.
#pragma once

#include <windows.h>

#include <cstdint>

namespace win32impl {

constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000LL;  // 1970-01-01 in 100 ns since 1601

// Days since 1970-01-01 of a civil date, and back.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day);
void civilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day);
unsigned daysInMonth(std::int64_t year, unsigned month);
// 0 = Sunday, as SYSTEMTIME counts.
unsigned weekdayFromDays(std::int64_t days);

// Microseconds since 1970 (of any clock, no zone) -> SYSTEMTIME with its weekday, and back
// for a SYSTEMTIME that validSystemTime accepts.
SYSTEMTIME systemTimeFromUnixUs(std::int64_t us);
std::int64_t unixUsFromSystemTime(const SYSTEMTIME& st);
// Windows' range: years 1601-30827, a day of that month, times within the day.
bool validSystemTime(const SYSTEMTIME& st);

std::int64_t fileTimeValue(const FILETIME& ft);
FILETIME fileTimeFrom(std::int64_t value);
FILETIME fileTimeFromUnixUs(std::int64_t us);

// Whole seconds of microseconds since 1970, rounded towards the past.
inline std::int64_t floorSeconds(std::int64_t us) { return us >= 0 ? us / 1000000 : (us - 999999) / 1000000; }

}  // namespace win32impl

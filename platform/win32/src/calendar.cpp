// Calendar arithmetic and the conversions between SYSTEMTIME and FILETIME.
#include "internal_calendar.h"

namespace win32impl {

// Counts days from 1970-01-01 in the proleptic Gregorian calendar with 400-year eras of 146097
// days. Trace for 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe = 135080, so 4 * 146097
// + 135080 - 719468 = 0.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the previous year, which makes the leap day
    // the last day of the shifted year.
    y -= m <= 2;
    // Floor division, so negative years land in the earlier era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1: March gives 0 and January gives (153 * 10 + 2) / 5 =
    // 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// This is the inverse of daysFromCivil: z = 0 gives 1970-01-01.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp 0 to 9 are March to December and 10 to 11 are January to February; for them the unsigned
    // -9 wraps and still yields 1 or 2.
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

namespace {
bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

unsigned daysInMonth(std::int64_t y, unsigned m) {
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12 or the index leaves the table; validSystemTime checks the month before it
    // calls this.
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// 0 is Sunday and day 0 gives 4 (Thursday). For negative days, z = -5 gives (0 % 7) + 6 = 6
// (Saturday).
unsigned weekdayFromDays(std::int64_t z) { return static_cast<unsigned>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6); }

SYSTEMTIME systemTimeFromUnixUs(std::int64_t us) {
    // Floor split into day and time of day: us = -1 gives days = -1 and rem = 86399999999, which
    // is 1969-12-31 23:59:59.999.
    std::int64_t days = us / 86400000000LL;
    std::int64_t rem = us % 86400000000LL;
    if (rem < 0) {
        rem += 86400000000LL;
        --days;
    }
    std::int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    st.wDayOfWeek = static_cast<WORD>(weekdayFromDays(days));
    const std::int64_t ms = rem / 1000;
    st.wHour = static_cast<WORD>(ms / 3600000);
    st.wMinute = static_cast<WORD>(ms / 60000 % 60);
    st.wSecond = static_cast<WORD>(ms / 1000 % 60);
    st.wMilliseconds = static_cast<WORD>(ms % 1000);
    return st;
}

// wDayOfWeek is not checked and is ignored by the conversion.
bool validSystemTime(const SYSTEMTIME& st) {
    return st.wYear >= 1601 && st.wYear <= 30827 && st.wMonth >= 1 && st.wMonth <= 12 && st.wDay >= 1 &&
           st.wDay <= daysInMonth(st.wYear, st.wMonth) && st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 &&
           st.wMilliseconds < 1000;
}

std::int64_t unixUsFromSystemTime(const SYSTEMTIME& st) {
    const std::int64_t days = daysFromCivil(st.wYear, st.wMonth, st.wDay);
    return ((days * 86400 + st.wHour * 3600 + st.wMinute * 60 + st.wSecond) * 1000 + st.wMilliseconds) * 1000;
}

std::int64_t fileTimeValue(const FILETIME& ft) {
    // Both halves are joined as unsigned; a set high bit reads back as a negative value.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

FILETIME fileTimeFrom(std::int64_t v) {
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) >> 32);
    return ft;
}

// The microseconds become 100-ns units offset to the FILETIME epoch.
FILETIME fileTimeFromUnixUs(std::int64_t us) { return fileTimeFrom(us * 10 + kUnixEpochAsFileTime); }

}  // namespace win32impl

// ---------------------------------------------------------------------------
extern "C" {

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
    if (!lpSystemTime || !lpFileTime || !win32impl::validSystemTime(*lpSystemTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpFileTime = win32impl::fileTimeFromUnixUs(win32impl::unixUsFromSystemTime(*lpSystemTime));
    return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
    // A set high bit would be a negative value, so it is refused.
    if (!lpFileTime || !lpSystemTime || (lpFileTime->dwHighDateTime & 0x80000000u)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t v = win32impl::fileTimeValue(*lpFileTime) - win32impl::kUnixEpochAsFileTime;  // 100 ns since 1970
    std::int64_t us = v / 10;
    // For v = -15, v / 10 is -1 and v % 10 is -5, so us becomes -2.
    if (v % 10 < 0) --us;  // floor
    *lpSystemTime = win32impl::systemTimeFromUnixUs(us);
    return TRUE;
}

LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
    // Compared as unsigned, a value with the high bit set counts as later than all others; the
    // pointers are not checked.
    const auto a = static_cast<std::uint64_t>(win32impl::fileTimeValue(*lpFileTime1));
    const auto b = static_cast<std::uint64_t>(win32impl::fileTimeValue(*lpFileTime2));
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // extern "C"

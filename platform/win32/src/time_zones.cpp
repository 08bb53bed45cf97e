// The time zone: the C library's zone from TZ described as a TIME_ZONE_INFORMATION, local
// time from the one clock, and conversions between UTC and a zone's local time.
#include "internal.h"
#include "internal_calendar.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

using namespace win32impl;

namespace {

// ---- the C library's zone ----

struct LocalInfo {
    long offset;  // seconds east of UTC
    bool dst;
    std::string abbreviation;
};

LocalInfo localInfo(std::int64_t unixSeconds) {
    const time_t t = static_cast<time_t>(unixSeconds);
    tm result{};
    localtime_r(&t, &result);
    return {result.tm_gmtoff, result.tm_isdst > 0, result.tm_zone ? result.tm_zone : ""};
}

// Seconds east of UTC at an instant, by the C library's zone as TZ now says.
long offsetSecondsAt(std::int64_t unixUs) {
    tzset();
    return localInfo(floorSeconds(unixUs)).offset;
}

void copyName(WCHAR (&dest)[32], const std::string& name) {
    std::wstring wide = utf8ToUtf16(name);
    if (wide.size() > 31) wide.resize(31);
    std::fill(std::begin(dest), std::end(dest), 0);
    std::copy(wide.begin(), wide.end(), dest);
}

// A transition given in Windows' "day-in-month" form: the local wall-clock time just
// before the change, as the occurrence (1-4, 5 = last) of a weekday in a month.
SYSTEMTIME dayInMonthRule(std::int64_t localUs) {
    SYSTEMTIME st = systemTimeFromUnixUs(localUs);
    SYSTEMTIME rule{};
    rule.wYear = 0;
    rule.wMonth = st.wMonth;
    rule.wDayOfWeek = st.wDayOfWeek;
    rule.wDay = static_cast<unsigned>(st.wDay) + 7 > daysInMonth(st.wYear, st.wMonth) ? 5 : static_cast<WORD>((st.wDay - 1) / 7 + 1);
    rule.wHour = st.wHour;
    rule.wMinute = st.wMinute;
    rule.wSecond = st.wSecond;
    rule.wMilliseconds = 0;
    return rule;
}

DWORD fillTimeZoneInformation(TIME_ZONE_INFORMATION& tzi, std::int64_t nowUs) {
    tzset();
    std::memset(&tzi, 0, sizeof tzi);
    const std::int64_t nowS = floorSeconds(nowUs);
    const SYSTEMTIME nowSt = systemTimeFromUnixUs(nowUs);
    const std::int64_t yearStart = daysFromCivil(nowSt.wYear, 1, 1) * 86400;
    const std::int64_t yearEnd = daysFromCivil(nowSt.wYear + 1, 1, 1) * 86400;

    bool haveStd = false, haveDst = false;
    LocalInfo stdInfo{}, dstInfo{};
    bool haveToDst = false, haveToStd = false;
    SYSTEMTIME toDst{}, toStd{};
    LocalInfo prev = localInfo(yearStart);
    std::int64_t prevT = yearStart;
    for (std::int64_t t = yearStart; t <= yearEnd; t += 86400) {
        LocalInfo cur = localInfo(t);
        if (cur.dst && !haveDst) {
            dstInfo = cur;
            haveDst = true;
        }
        if (!cur.dst && !haveStd) {
            stdInfo = cur;
            haveStd = true;
        }
        if (t != prevT && cur.dst != prev.dst) {
            // Find the first second with the new state.
            std::int64_t lo = prevT, hi = t;  // state(lo) == prev, state(hi) == cur
            while (hi - lo > 1) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                if (localInfo(mid).dst == prev.dst)
                    lo = mid;
                else
                    hi = mid;
            }
            const long before = localInfo(lo).offset;
            const SYSTEMTIME rule = dayInMonthRule((hi + before) * 1000000LL);
            if (cur.dst && !haveToDst) {
                toDst = rule;
                haveToDst = true;
            } else if (!cur.dst && !haveToStd) {
                toStd = rule;
                haveToStd = true;
            }
        }
        prev = cur;
        prevT = t;
    }

    if (!haveStd) {  // a zone in permanent "daylight" time: report it as standard time
        stdInfo = localInfo(nowS);
        haveDst = false;
    }
    tzi.Bias = static_cast<LONG>(-stdInfo.offset / 60);
    tzi.StandardBias = 0;
    copyName(tzi.StandardName, stdInfo.abbreviation);
    if (!haveDst || !haveToDst || !haveToStd) {
        copyName(tzi.DaylightName, stdInfo.abbreviation);
        tzi.DaylightBias = 0;
        return TIME_ZONE_ID_UNKNOWN;
    }
    copyName(tzi.DaylightName, dstInfo.abbreviation);
    tzi.DaylightBias = static_cast<LONG>(-(dstInfo.offset - stdInfo.offset) / 60);
    tzi.StandardDate = toStd;
    tzi.DaylightDate = toDst;
    return localInfo(nowS).dst ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

// ---- the rules of a TIME_ZONE_INFORMATION ----

// The instant (as local-standard or local-daylight wall time, microseconds since 1970 of
// that wall clock) at which a TIME_ZONE_INFORMATION rule fires in `year`.
std::int64_t ruleWallTimeUs(const SYSTEMTIME& rule, std::int64_t year) {
    std::int64_t y = rule.wYear != 0 ? rule.wYear : year;
    unsigned day;
    if (rule.wYear != 0) {
        day = rule.wDay;
    } else {
        const unsigned first = weekdayFromDays(daysFromCivil(y, rule.wMonth, 1));
        day = 1 + (rule.wDayOfWeek + 7 - first) % 7 + (std::max<unsigned>(rule.wDay, 1) - 1) * 7;
        while (day > daysInMonth(y, rule.wMonth)) day -= 7;
    }
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = rule.wMonth;
    st.wDay = static_cast<WORD>(day);
    st.wHour = rule.wHour;
    st.wMinute = rule.wMinute;
    st.wSecond = rule.wSecond;
    st.wMilliseconds = rule.wMilliseconds;
    return unixUsFromSystemTime(st);
}

// Bias in minutes (UTC = local + bias) in effect at the UTC instant `utcUs` under `tzi`.
LONG biasAtUtc(const TIME_ZONE_INFORMATION& tzi, std::int64_t utcUs) {
    if (tzi.StandardDate.wMonth == 0 || tzi.DaylightDate.wMonth == 0) return tzi.Bias + tzi.StandardBias;
    const std::int64_t year = systemTimeFromUnixUs(utcUs).wYear;
    // DaylightDate is given in standard local time, StandardDate in daylight local time.
    const std::int64_t dstStart = ruleWallTimeUs(tzi.DaylightDate, year) + (tzi.Bias + tzi.StandardBias) * 60000000LL;
    const std::int64_t dstEnd = ruleWallTimeUs(tzi.StandardDate, year) + (tzi.Bias + tzi.DaylightBias) * 60000000LL;
    const bool dst = dstStart < dstEnd ? (utcUs >= dstStart && utcUs < dstEnd) : !(utcUs >= dstEnd && utcUs < dstStart);
    return tzi.Bias + (dst ? tzi.DaylightBias : tzi.StandardBias);
}

// Bias in minutes in effect at the local wall time `localUs` under `tzi`.
LONG biasAtLocal(const TIME_ZONE_INFORMATION& tzi, std::int64_t localUs) {
    if (tzi.StandardDate.wMonth == 0 || tzi.DaylightDate.wMonth == 0) return tzi.Bias + tzi.StandardBias;
    const std::int64_t year = systemTimeFromUnixUs(localUs).wYear;
    const std::int64_t dstStart = ruleWallTimeUs(tzi.DaylightDate, year);  // standard wall time
    const std::int64_t dstEnd = ruleWallTimeUs(tzi.StandardDate, year);    // daylight wall time
    const bool dst = dstStart < dstEnd ? (localUs >= dstStart && localUs < dstEnd)
                                       : !(localUs >= dstEnd && localUs < dstStart);
    return tzi.Bias + (dst ? tzi.DaylightBias : tzi.StandardBias);
}

}  // namespace

// ---------------------------------------------------------------------------
extern "C" {

VOID WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    if (!lpSystemTime) return;
    const std::int64_t us = unixMicros();
    *lpSystemTime = systemTimeFromUnixUs(us + static_cast<std::int64_t>(offsetSecondsAt(us)) * 1000000LL);
}

DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION lpTimeZoneInformation) {
    if (!lpTimeZoneInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    return fillTimeZoneInformation(*lpTimeZoneInformation, unixMicros());
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
    if (!lpFileTime || !lpLocalFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // As on Windows: the bias in effect now, not the one at that date.
    *lpLocalFileTime = fileTimeFrom(fileTimeValue(*lpFileTime) + offsetSecondsAt(unixMicros()) * 10000000LL);
    return TRUE;
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
    if (!lpFileTime || !lpLocalFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpFileTime = fileTimeFrom(fileTimeValue(*lpLocalFileTime) - offsetSecondsAt(unixMicros()) * 10000000LL);
    return TRUE;
}

BOOL WINAPI SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                            const SYSTEMTIME* lpUniversalTime, LPSYSTEMTIME lpLocalTime) {
    if (!lpUniversalTime || !lpLocalTime || !validSystemTime(*lpUniversalTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t utcUs = unixUsFromSystemTime(*lpUniversalTime);
    const std::int64_t localUs = lpTimeZoneInformation
                                     ? utcUs - biasAtUtc(*lpTimeZoneInformation, utcUs) * 60000000LL
                                     : utcUs + static_cast<std::int64_t>(offsetSecondsAt(utcUs)) * 1000000LL;
    *lpLocalTime = systemTimeFromUnixUs(localUs);
    return TRUE;
}

BOOL WINAPI TzSpecificLocalTimeToSystemTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                            const SYSTEMTIME* lpLocalTime, LPSYSTEMTIME lpUniversalTime) {
    if (!lpUniversalTime || !lpLocalTime || !validSystemTime(*lpLocalTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t localUs = unixUsFromSystemTime(*lpLocalTime);
    TIME_ZONE_INFORMATION current;
    const TIME_ZONE_INFORMATION* tzi = lpTimeZoneInformation;
    if (!tzi) {
        fillTimeZoneInformation(current, localUs);
        tzi = &current;
    }
    *lpUniversalTime = systemTimeFromUnixUs(localUs + biasAtLocal(*tzi, localUs) * 60000000LL);
    return TRUE;
}

}  // extern "C"

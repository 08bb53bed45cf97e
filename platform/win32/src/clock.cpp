// The one clock, the time functions over it, the time zone from TZ, and Sleep.
#include "internal.h"

#include <win32/testing.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

namespace {

constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000LL;  // 1970-01-01 in 100 ns since 1601

struct Clock {
    std::mutex mutex;
    std::condition_variable changed;  // sleepers and waitForSleepers wait on this
    bool manual = false;
    std::int64_t manualUnixUs = 0;
    std::uint64_t manualTickUs = 0;
    std::int64_t tickOffsetUs = 0;  // real tick = monotonic + offset (keeps the tick monotonic)
    DWORD controller = 0;           // thread whose Sleep advances the manual clock
    int sleepers = 0;
    std::uint64_t epoch = 0;  // bumped when the mode changes or on reset: releases sleepers
};

Clock& theClock() {
    static Clock* c = new Clock;  // never destroyed
    return *c;
}

std::uint64_t monotonicUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000000ULL + static_cast<std::uint64_t>(ts.tv_nsec) / 1000ULL;
}

std::int64_t realtimeUs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
}

std::uint64_t tickLocked(const Clock& c) {
    if (c.manual) return c.manualTickUs;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(monotonicUs()) + c.tickOffsetUs);
}

// ---- calendar arithmetic (proleptic Gregorian) ----

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysInMonth(std::int64_t y, unsigned m) {
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

unsigned weekdayFromDays(std::int64_t z) { return static_cast<unsigned>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6); }

// Microseconds since 1970 -> SYSTEMTIME (no zone).
SYSTEMTIME systemTimeFromUnixUs(std::int64_t us) {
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

bool validSystemTime(const SYSTEMTIME& st) {
    return st.wYear >= 1601 && st.wYear <= 30827 && st.wMonth >= 1 && st.wMonth <= 12 && st.wDay >= 1 &&
           st.wDay <= daysInMonth(st.wYear, st.wMonth) && st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 &&
           st.wMilliseconds < 1000;
}

// SYSTEMTIME (assumed valid) -> microseconds since 1970.
std::int64_t unixUsFromSystemTime(const SYSTEMTIME& st) {
    const std::int64_t days = daysFromCivil(st.wYear, st.wMonth, st.wDay);
    return ((days * 86400 + st.wHour * 3600 + st.wMinute * 60 + st.wSecond) * 1000 + st.wMilliseconds) * 1000;
}

std::int64_t fileTimeValue(const FILETIME& ft) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

FILETIME fileTimeFrom(std::int64_t v) {
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) >> 32);
    return ft;
}

FILETIME fileTimeFromUnixUs(std::int64_t us) { return fileTimeFrom(us * 10 + kUnixEpochAsFileTime); }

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

void copyName(WCHAR (&dest)[32], const std::string& name) {
    std::wstring wide = win32impl::utf8ToUtf16(name);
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
    const std::int64_t nowS = nowUs >= 0 ? nowUs / 1000000 : (nowUs - 999999) / 1000000;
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

// Seconds east of UTC now, by the C library's zone.
long currentOffsetSeconds() {
    tzset();
    const std::int64_t us = win32impl::unixMicros();
    return localInfo(us >= 0 ? us / 1000000 : (us - 999999) / 1000000).offset;
}

}  // namespace

// ---------------------------------------------------------------------------
namespace win32impl {

std::uint64_t tickMicros() {
    std::lock_guard<std::mutex> lock(theClock().mutex);
    return tickLocked(theClock());
}

std::int64_t unixMicros() {
    {
        std::lock_guard<std::mutex> lock(theClock().mutex);
        if (theClock().manual) return theClock().manualUnixUs;
    }
    return realtimeUs();
}

bool clockIsManual() {
    std::lock_guard<std::mutex> lock(theClock().mutex);
    return theClock().manual;
}

void resetClock() { win32::testing::useRealClock(); }

}  // namespace win32impl

// ---------------------------------------------------------------------------
namespace win32::testing {

void useManualClock(std::int64_t unixMicroseconds) {
    Clock& c = theClock();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (!c.manual) {
            c.manualTickUs = tickLocked(c);
            c.manual = true;
            ++c.epoch;
        }
        c.manualUnixUs = unixMicroseconds;
        c.controller = GetCurrentThreadId();
    }
    c.changed.notify_all();
    win32impl::onClockChanged();
}

void useRealClock() {
    Clock& c = theClock();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (c.manual) {
            const std::int64_t needed = static_cast<std::int64_t>(c.manualTickUs) - static_cast<std::int64_t>(monotonicUs());
            c.tickOffsetUs = std::max(c.tickOffsetUs, needed);
            c.manual = false;
        }
        c.controller = 0;
        ++c.epoch;
    }
    c.changed.notify_all();
    win32impl::onClockChanged();
}

bool isManualClock() { return win32impl::clockIsManual(); }

void advanceClock(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    Clock& c = theClock();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (!c.manual) return;
        c.manualTickUs += static_cast<std::uint64_t>(milliseconds) * 1000ULL;
        c.manualUnixUs += milliseconds * 1000LL;
    }
    c.changed.notify_all();
    win32impl::onClockChanged();
}

std::int64_t nowUnixMicroseconds() { return win32impl::unixMicros(); }

bool waitForSleepers(int count, std::int64_t realTimeoutMilliseconds) {
    Clock& c = theClock();
    std::unique_lock<std::mutex> lock(c.mutex);
    return c.changed.wait_for(lock, std::chrono::milliseconds(realTimeoutMilliseconds),
                              [&] { return c.sleepers >= count; });
}

int sleepingThreads() {
    std::lock_guard<std::mutex> lock(theClock().mutex);
    return theClock().sleepers;
}

}  // namespace win32::testing

// ---------------------------------------------------------------------------
extern "C" {

VOID WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime) *lpSystemTime = systemTimeFromUnixUs(win32impl::unixMicros());
}

VOID WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    if (!lpSystemTime) return;
    tzset();
    const std::int64_t us = win32impl::unixMicros();
    const std::int64_t s = us >= 0 ? us / 1000000 : (us - 999999) / 1000000;
    *lpSystemTime = systemTimeFromUnixUs(us + static_cast<std::int64_t>(localInfo(s).offset) * 1000000LL);
}

VOID WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
    if (lpSystemTimeAsFileTime) *lpSystemTimeAsFileTime = fileTimeFromUnixUs(win32impl::unixMicros());
}

VOID WINAPI GetSystemTimePreciseAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
    GetSystemTimeAsFileTime(lpSystemTimeAsFileTime);
}

DWORD WINAPI GetTickCount(void) { return static_cast<DWORD>(win32impl::tickMillis()); }

ULONGLONG WINAPI GetTickCount64(void) { return win32impl::tickMillis(); }

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
    if (!lpPerformanceCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    lpPerformanceCount->QuadPart = static_cast<LONGLONG>(win32impl::tickMicros());
    return TRUE;
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
    if (!lpFrequency) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    lpFrequency->QuadPart = 1000000;
    return TRUE;
}

DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION lpTimeZoneInformation) {
    if (!lpTimeZoneInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    return fillTimeZoneInformation(*lpTimeZoneInformation, win32impl::unixMicros());
}

VOID WINAPI Sleep(DWORD dwMilliseconds) {
    Clock& c = theClock();
    std::unique_lock<std::mutex> lock(c.mutex);
    if (!c.manual) {
        lock.unlock();
        if (dwMilliseconds == 0) {
            std::this_thread::yield();
            return;
        }
        if (dwMilliseconds == INFINITE) {
            for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
        return;
    }
    if (dwMilliseconds == 0) {
        lock.unlock();
        std::this_thread::yield();
        return;
    }
    if (c.controller == GetCurrentThreadId() && dwMilliseconds != INFINITE) {
        // The thread that drives the manual clock: its sleep is the passing of time.
        lock.unlock();
        win32::testing::advanceClock(dwMilliseconds);
        return;
    }
    const std::uint64_t wake = dwMilliseconds == INFINITE ? UINT64_MAX : c.manualTickUs + dwMilliseconds * 1000ULL;
    const std::uint64_t epoch = c.epoch;
    ++c.sleepers;
    c.changed.notify_all();
    c.changed.wait(lock, [&] { return !c.manual || c.epoch != epoch || c.manualTickUs >= wake; });
    --c.sleepers;
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
    if (!lpSystemTime || !lpFileTime || !validSystemTime(*lpSystemTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpFileTime = fileTimeFromUnixUs(unixUsFromSystemTime(*lpSystemTime));
    return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
    if (!lpFileTime || !lpSystemTime || (lpFileTime->dwHighDateTime & 0x80000000u)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t v = fileTimeValue(*lpFileTime) - kUnixEpochAsFileTime;  // 100 ns since 1970
    std::int64_t us = v / 10;
    if (v % 10 < 0) --us;  // floor
    *lpSystemTime = systemTimeFromUnixUs(us);
    return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
    if (!lpFileTime || !lpLocalFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // As on Windows: the bias in effect now, not the one at that date.
    *lpLocalFileTime = fileTimeFrom(fileTimeValue(*lpFileTime) + currentOffsetSeconds() * 10000000LL);
    return TRUE;
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
    if (!lpFileTime || !lpLocalFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpFileTime = fileTimeFrom(fileTimeValue(*lpLocalFileTime) - currentOffsetSeconds() * 10000000LL);
    return TRUE;
}

BOOL WINAPI SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                            const SYSTEMTIME* lpUniversalTime, LPSYSTEMTIME lpLocalTime) {
    if (!lpUniversalTime || !lpLocalTime || !validSystemTime(*lpUniversalTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t utcUs = unixUsFromSystemTime(*lpUniversalTime);
    std::int64_t localUs;
    if (lpTimeZoneInformation) {
        localUs = utcUs - biasAtUtc(*lpTimeZoneInformation, utcUs) * 60000000LL;
    } else {
        tzset();
        const std::int64_t s = utcUs >= 0 ? utcUs / 1000000 : (utcUs - 999999) / 1000000;
        localUs = utcUs + static_cast<std::int64_t>(localInfo(s).offset) * 1000000LL;
    }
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

LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
    const auto a = static_cast<std::uint64_t>(fileTimeValue(*lpFileTime1));
    const auto b = static_cast<std::uint64_t>(fileTimeValue(*lpFileTime2));
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // extern "C"

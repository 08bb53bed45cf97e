// The one clock: manual time, time functions, the time zone from TZ, Sleep in workers.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace wt = win32::testing;

namespace {

// 2024-03-01 12:34:56.789 UTC, a Friday.
constexpr std::int64_t kMarch2024 = 1709296496789000LL;

// tzset rereads TZ after setenv, so the new zone takes effect at once.
void setTz(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

// Copies the fixed-size name array up to its first zero.
std::wstring name(const WCHAR* w) { return std::wstring(w); }

}  // namespace

// Advances however long stop the clock at the last moment a FILETIME holds, never wrap it.
// In a process of its own: the tick count never goes back, so the end of time would stay.
TEST(Clock, HugeAdvancesStopAtTheEndOfTimeInsteadOfWrapping) {
    // The body runs in a child process and exits 0 only if the first advance moved the ticks, the
    // second moved nothing, the FILETIME high word stays within the signed range, and the time
    // converts to the last year a FILETIME reaches.
    EXPECT_EXIT(
        {
            wt::useManualClock(kMarch2024);
            const ULONGLONG tick = GetTickCount64();
            wt::advanceClock(INT64_MAX);
            const ULONGLONG stopped = GetTickCount64();
            wt::advanceClock(INT64_MAX);
            FILETIME ft{};
            GetSystemTimeAsFileTime(&ft);
            SYSTEMTIME st{};
            const bool converted = FileTimeToSystemTime(&ft, &st);
            const bool sound = stopped > tick && GetTickCount64() == stopped && ft.dwHighDateTime <= 0x7FFFFFFFu &&
                               converted && st.wYear == 30828;
            std::exit(sound ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Clock, ManualClockFeedsSystemTime) {
    wt::useManualClock(kMarch2024);
    EXPECT_TRUE(wt::isManualClock());
    SYSTEMTIME st{};
    GetSystemTime(&st);
    EXPECT_EQ(st.wYear, 2024);
    EXPECT_EQ(st.wMonth, 3);
    EXPECT_EQ(st.wDay, 1);
    // SYSTEMTIME counts weekdays from Sunday as 0, so 5 is Friday.
    EXPECT_EQ(st.wDayOfWeek, 5);
    EXPECT_EQ(st.wHour, 12);
    EXPECT_EQ(st.wMinute, 34);
    EXPECT_EQ(st.wSecond, 56);
    EXPECT_EQ(st.wMilliseconds, 789);
    EXPECT_EQ(wt::nowUnixMicroseconds(), kMarch2024);

    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    const std::uint64_t v = (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    // FILETIME counts 100 ns units from 1601, so microseconds are multiplied by 10 and the gap
    // between the 1601 and 1970 epochs is added.
    EXPECT_EQ(v, static_cast<std::uint64_t>(kMarch2024) * 10 + 116444736000000000ULL);

    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMilliseconds, 789);
    FILETIME again{};
    // The manual time is a whole number of milliseconds, so converting to SYSTEMTIME and back
    // gives exactly the same FILETIME.
    ASSERT_TRUE(SystemTimeToFileTime(&back, &again));
    EXPECT_EQ(CompareFileTime(&ft, &again), 0);
}

TEST(Clock, AdvanceMovesWallTimeAndTicksTogether) {
    wt::useManualClock(kMarch2024);
    const ULONGLONG tick0 = GetTickCount64();
    const DWORD tick32 = GetTickCount();
    // A manual clock moves only when advanced, so two reads in a row agree.
    EXPECT_EQ(GetTickCount64(), tick0);  // a manual clock stands still
    wt::advanceClock(1500);
    EXPECT_EQ(GetTickCount64(), tick0 + 1500);
    // GetTickCount is the 32-bit tick, so the sum is cut to DWORD before comparing.
    EXPECT_EQ(GetTickCount(), static_cast<DWORD>(tick32 + 1500));
    EXPECT_EQ(wt::nowUnixMicroseconds(), kMarch2024 + 1500000);
    SYSTEMTIME st{};
    GetSystemTime(&st);
    // 56.789 s plus 1.5 s gives 58.289 s.
    EXPECT_EQ(st.wSecond, 58);
    EXPECT_EQ(st.wMilliseconds, 289);
    LARGE_INTEGER f{}, c1{}, c2{};
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c1);
    wt::advanceClock(2);
    QueryPerformanceCounter(&c2);
    // The performance counter follows the manual clock too: 2 ms of advance measures as 2 ms.
    EXPECT_EQ((c2.QuadPart - c1.QuadPart) * 1000 / f.QuadPart, 2);
}

TEST(Clock, RealClockFollowsRealTimeAndTickStaysMonotonic) {
    wt::useRealClock();
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr)) * 1000000;
    const std::int64_t now = wt::nowUnixMicroseconds();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5 * 1000000);
    wt::useManualClock(kMarch2024);
    wt::advanceClock(3600 * 1000);  // an hour of manual time
    const ULONGLONG manualTick = GetTickCount64();
    wt::useRealClock();
    EXPECT_FALSE(wt::isManualClock());
    // Going back to real time never moves the tick count backwards, even after an hour of manual
    // time.
    EXPECT_GE(GetTickCount64(), manualTick);
}

TEST(Clock, LocalTimeFollowsTz) {
    // POSIX offsets are west-positive, so CET-1 means UTC+1; the manual time gives 13:34 local in
    // winter, and the July time gives 14:34 in summer time.
    setTz("CET-1CEST,M3.5.0,M10.5.0/3");
    wt::useManualClock(kMarch2024);  // winter: UTC+1
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(st.wHour, 13);
    EXPECT_EQ(st.wMinute, 34);
    wt::useManualClock(1719837296000000LL);  // 2024-07-01 12:34:56 UTC, summer: UTC+2
    GetLocalTime(&st);
    EXPECT_EQ(st.wHour, 14);
    EXPECT_EQ(st.wDay, 1);
    EXPECT_EQ(st.wMonth, 7);
}

TEST(Clock, TimeZoneWithDaylightSaving) {
    setTz("CET-1CEST,M3.5.0,M10.5.0/3");
    wt::useManualClock(kMarch2024);
    TIME_ZONE_INFORMATION tzi{};
    EXPECT_EQ(GetTimeZoneInformation(&tzi), static_cast<DWORD>(TIME_ZONE_ID_STANDARD));
    // Windows bias is UTC minus local in minutes, so UTC+1 gives -60, and summer time adds a
    // further -60.
    EXPECT_EQ(tzi.Bias, -60);
    EXPECT_EQ(tzi.StandardBias, 0);
    EXPECT_EQ(tzi.DaylightBias, -60);
    EXPECT_EQ(name(tzi.StandardName), L"CET");
    EXPECT_EQ(name(tzi.DaylightName), L"CEST");
    // Summer time starts on the last Sunday of March at 02:00 (standard time) ...
    EXPECT_EQ(tzi.DaylightDate.wYear, 0);
    EXPECT_EQ(tzi.DaylightDate.wMonth, 3);
    EXPECT_EQ(tzi.DaylightDate.wDayOfWeek, 0);
    EXPECT_EQ(tzi.DaylightDate.wDay, 5);
    EXPECT_EQ(tzi.DaylightDate.wHour, 2);
    // ... and ends on the last Sunday of October at 03:00 (summer time).
    EXPECT_EQ(tzi.StandardDate.wMonth, 10);
    EXPECT_EQ(tzi.StandardDate.wDayOfWeek, 0);
    EXPECT_EQ(tzi.StandardDate.wDay, 5);
    EXPECT_EQ(tzi.StandardDate.wHour, 3);

    wt::useManualClock(1719837296000000LL);  // July
    EXPECT_EQ(GetTimeZoneInformation(&tzi), static_cast<DWORD>(TIME_ZONE_ID_DAYLIGHT));
}

TEST(Clock, TimeZoneUsRules) {
    setTz("EST5EDT,M3.2.0,M11.1.0");
    wt::useManualClock(kMarch2024);
    TIME_ZONE_INFORMATION tzi{};
    EXPECT_EQ(GetTimeZoneInformation(&tzi), static_cast<DWORD>(TIME_ZONE_ID_STANDARD));
    // EST5 is five hours west, so the bias is 300; M3.2.0 is the second Sunday of March and
    // M11.1.0 the first Sunday of November.
    EXPECT_EQ(tzi.Bias, 300);
    EXPECT_EQ(tzi.DaylightBias, -60);
    EXPECT_EQ(tzi.DaylightDate.wMonth, 3);
    EXPECT_EQ(tzi.DaylightDate.wDay, 2);  // second Sunday
    EXPECT_EQ(tzi.DaylightDate.wHour, 2);
    EXPECT_EQ(tzi.StandardDate.wMonth, 11);
    EXPECT_EQ(tzi.StandardDate.wDay, 1);  // first Sunday
    EXPECT_EQ(tzi.StandardDate.wHour, 2);

    // The rules convert UTC to local and back.
    SYSTEMTIME utc{2024, 7, 0, 4, 16, 0, 0, 0};
    SYSTEMTIME local{};
    ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&tzi, &utc, &local));
    EXPECT_EQ(local.wHour, 12);
    SYSTEMTIME winterUtc{2024, 1, 0, 4, 16, 0, 0, 0};
    ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&tzi, &winterUtc, &local));
    EXPECT_EQ(local.wHour, 11);
    SYSTEMTIME back{};
    // Converting back undoes the winter offset, giving 16:00 on the same day.
    ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(&tzi, &local, &back));
    EXPECT_EQ(back.wHour, 16);
    EXPECT_EQ(back.wDay, 4);
}

TEST(Clock, TimeZoneSouthernHemisphere) {
    setTz("AEST-10AEDT,M10.1.0,M4.1.0/3");
    wt::useManualClock(kMarch2024);  // March: summer in Sydney
    TIME_ZONE_INFORMATION tzi{};
    // In the south, summer time starts in October and ends in April, so March falls inside it and
    // the call reports daylight.
    EXPECT_EQ(GetTimeZoneInformation(&tzi), static_cast<DWORD>(TIME_ZONE_ID_DAYLIGHT));
    EXPECT_EQ(tzi.Bias, -600);
    EXPECT_EQ(tzi.DaylightBias, -60);
    EXPECT_EQ(tzi.DaylightDate.wMonth, 10);
    EXPECT_EQ(tzi.StandardDate.wMonth, 4);
    EXPECT_EQ(tzi.StandardDate.wHour, 3);
}

TEST(Clock, TimeZoneWithoutDaylightSaving) {
    setTz("JST-9");
    wt::useManualClock(kMarch2024);
    TIME_ZONE_INFORMATION tzi{};
    // With no summer-time rule the result is TIME_ZONE_ID_UNKNOWN, with zero rule months and no
    // daylight bias.
    EXPECT_EQ(GetTimeZoneInformation(&tzi), static_cast<DWORD>(TIME_ZONE_ID_UNKNOWN));
    EXPECT_EQ(tzi.Bias, -540);
    EXPECT_EQ(tzi.DaylightBias, 0);
    EXPECT_EQ(tzi.StandardDate.wMonth, 0);
    EXPECT_EQ(tzi.DaylightDate.wMonth, 0);
    EXPECT_EQ(name(tzi.StandardName), L"JST");

    setTz("UTC0");
    EXPECT_EQ(GetTimeZoneInformation(&tzi), static_cast<DWORD>(TIME_ZONE_ID_UNKNOWN));
    EXPECT_EQ(tzi.Bias, 0);
}

TEST(Clock, SleepInWorkerWaitsForManualClock) {
    wt::useManualClock(kMarch2024);
    std::atomic<bool> woke{false};
    std::thread worker([&] {
        Sleep(500);
        woke = true;
    });
    // waitForSleepers makes sure the worker is already inside Sleep before the clock advances;
    // after 499 ms it still sleeps, and the last millisecond wakes it.
    ASSERT_TRUE(wt::waitForSleepers(1));
    wt::advanceClock(499);
    EXPECT_EQ(wt::sleepingThreads(), 1);
    EXPECT_FALSE(woke.load());
    wt::advanceClock(1);
    worker.join();
    EXPECT_TRUE(woke.load());
    EXPECT_EQ(wt::sleepingThreads(), 0);
}

namespace {

// A worker whose 500 ms sleep the clock has ended while wakes are held: as on a busy machine
// that keeps it from the processor, it has not yet run again.
std::thread wokenButHeldSleeper() {
    wt::useManualClock(kMarch2024);
    // With wakes held, a sleeper whose time is up stays unrun; the caller must lift the hold or
    // reset before joining the returned thread, or the join blocks.
    wt::holdWakingThreads(true);
    std::thread worker([] { Sleep(500); });
    EXPECT_TRUE(wt::waitForSleepers(1));
    EXPECT_EQ(wt::wakingThreads(), 0);
    wt::advanceClock(500);
    return worker;
}

}  // namespace

TEST(Clock, AWokenSleeperCountsAsWakingUntilItHasRun) {
    std::thread worker = wokenButHeldSleeper();
    EXPECT_EQ(wt::sleepingThreads(), 0);
    EXPECT_EQ(wt::wakingThreads(), 1);
    // The woken thread no longer counts as sleeping, so a wait with zero timeout for one sleeper
    // fails.
    EXPECT_FALSE(wt::waitForSleepers(1, 0));
    wt::holdWakingThreads(false);
    worker.join();
    EXPECT_EQ(wt::wakingThreads(), 0);
}

TEST(Clock, ResetLetsHeldSleepersGoAndEndsTheHold) {
    std::thread worker = wokenButHeldSleeper();
    // reset releases the held worker and ends the hold, so the next sleeper wakes as soon as its
    // 10 ms pass.
    wt::reset();
    worker.join();
    wt::useManualClock(kMarch2024);
    std::thread next([] { Sleep(10); });
    ASSERT_TRUE(wt::waitForSleepers(1));
    wt::advanceClock(10);
    next.join();
}

TEST(Clock, SleepOnControllingThreadAdvancesTheClock) {
    wt::useManualClock(kMarch2024);
    const ULONGLONG tick = GetTickCount64();
    // On the controlling thread Sleep does not block; it advances the manual clock by the time
    // asked.
    Sleep(250);
    EXPECT_EQ(GetTickCount64(), tick + 250);
}

TEST(Clock, ReturningToRealClockReleasesSleepers) {
    wt::useManualClock(kMarch2024);
    std::thread worker([] { Sleep(INFINITE); });
    ASSERT_TRUE(wt::waitForSleepers(1));
    // Returning to the real clock wakes even an infinite manual sleep, so the join returns.
    wt::useRealClock();
    worker.join();
    EXPECT_EQ(wt::sleepingThreads(), 0);
}

TEST(Clock, SystemTimeValidation) {
    SYSTEMTIME bad{2024, 2, 0, 30, 0, 0, 0, 0};
    FILETIME ft{};
    // The last error is cleared first, so ERROR_INVALID_PARAMETER is known to come from this call;
    // February has no 30th.
    SetLastError(0);
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SYSTEMTIME leap{2024, 2, 0, 29, 23, 59, 59, 999};
    EXPECT_TRUE(SystemTimeToFileTime(&leap, &ft));
    SYSTEMTIME back{};
    EXPECT_TRUE(FileTimeToSystemTime(&ft, &back));
    // The weekday is ignored on input and computed on output: this leap day is a Thursday, so 4.
    EXPECT_EQ(back.wDayOfWeek, 4);  // a Thursday
    EXPECT_EQ(back.wMilliseconds, 999);
    SYSTEMTIME epoch{1601, 1, 0, 1, 0, 0, 0, 0};
    // The FILETIME epoch itself converts to an all-zero FILETIME.
    EXPECT_TRUE(SystemTimeToFileTime(&epoch, &ft));
    EXPECT_EQ(ft.dwLowDateTime, 0u);
    EXPECT_EQ(ft.dwHighDateTime, 0u);
}

// The one clock (real or manual), the system time and ticks read from it, and Sleep.
#include "internal.h"
#include "internal_calendar.h"

#include <win32/testing.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <list>
#include <mutex>
#include <thread>

namespace {

// A thread in Sleep on the manual clock, from the moment it blocks until it has run again.
struct Sleeper {
    std::uint64_t wakeTickUs;
    std::uint64_t epoch;
};

struct Clock {
    std::mutex mutex;
    std::condition_variable changed;  // sleepers and waitForSleepers wait on this
    bool manual = false;
    std::int64_t manualUnixUs = 0;
    std::uint64_t manualTickUs = 0;
    std::int64_t tickOffsetUs = 0;  // real tick = monotonic + offset (keeps the tick monotonic)
    DWORD controller = 0;           // thread whose Sleep advances the manual clock
    std::list<Sleeper> sleepers;
    bool wakesHeld = false;   // woken sleepers stay in Sleep, as on a busy machine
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

// The manual clock the sleeper slept on is gone: back to real time, or reset.
bool isClockGone(const Clock& c, const Sleeper& s) { return !c.manual || c.epoch != s.epoch; }

// The clock has let the sleeper go: its wake time has come, or the clock it slept on is gone.
// It may still wait a while for a processor before it leaves Sleep.
bool isDue(const Clock& c, const Sleeper& s) { return isClockGone(c, s) || c.manualTickUs >= s.wakeTickUs; }

// Sleepers the clock has not yet let go of (`due` false), or has let go of but that have not
// yet run again (`due` true).
int countSleepersLocked(const Clock& c, bool due) {
    int n = 0;
    for (const Sleeper& s : c.sleepers) n += isDue(c, s) == due ? 1 : 0;
    return n;
}

int countSleepers(bool due) {
    std::lock_guard<std::mutex> lock(theClock().mutex);
    return countSleepersLocked(theClock(), due);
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

void resetClock() {
    win32::testing::holdWakingThreads(false);
    win32::testing::useRealClock();
}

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
        // The manual clock stops rather than wrap: the wall time at the last moment a FILETIME
        // can hold, the tick count at half its range, so that the real clock, which carries
        // on from the manual tick without going back, has room too.
        constexpr std::int64_t kLastUnixUs = (INT64_MAX - win32impl::kUnixEpochAsFileTime) / 10;
        constexpr std::uint64_t kLastTickUs = INT64_MAX / 2;
        const std::int64_t us = milliseconds > INT64_MAX / 1000 ? INT64_MAX : milliseconds * 1000;
        const auto step = static_cast<std::uint64_t>(us);
        c.manualTickUs += std::min(step, c.manualTickUs < kLastTickUs ? kLastTickUs - c.manualTickUs : 0);
        c.manualUnixUs = c.manualUnixUs > kLastUnixUs - us ? kLastUnixUs : c.manualUnixUs + us;
    }
    c.changed.notify_all();
    win32impl::onClockChanged();
}

std::int64_t nowUnixMicroseconds() { return win32impl::unixMicros(); }

bool waitForSleepers(int count, std::int64_t realTimeoutMilliseconds) {
    Clock& c = theClock();
    std::unique_lock<std::mutex> lock(c.mutex);
    return c.changed.wait_for(lock, std::chrono::milliseconds(realTimeoutMilliseconds),
                              [&] { return countSleepersLocked(c, false) >= count; });
}

int sleepingThreads() { return countSleepers(false); }

int wakingThreads() { return countSleepers(true); }

void holdWakingThreads(bool held) {
    Clock& c = theClock();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        c.wakesHeld = held;
    }
    c.changed.notify_all();
}

}  // namespace win32::testing

// ---------------------------------------------------------------------------
extern "C" {

VOID WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime) *lpSystemTime = win32impl::systemTimeFromUnixUs(win32impl::unixMicros());
}

VOID WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
    if (lpSystemTimeAsFileTime) *lpSystemTimeAsFileTime = win32impl::fileTimeFromUnixUs(win32impl::unixMicros());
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
    const auto me = c.sleepers.insert(c.sleepers.end(), Sleeper{wake, c.epoch});
    c.changed.notify_all();
    // A hold keeps back only the wakes of the clock's time: leaving the manual clock lets
    // every sleeper go.
    c.changed.wait(lock, [&] { return isClockGone(c, *me) || (isDue(c, *me) && !c.wakesHeld); });
    c.sleepers.erase(me);
}

}  // extern "C"

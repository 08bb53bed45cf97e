#include "core/geo/math/Numeric.h"

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zel::geo {

namespace {

// The conversion of an integral-valued double to int64 as the processor does it:
// values outside the range (and NaN) give the "integer indefinite" INT64_MIN.
std::int64_t toInt64(double d) {
    // -2^63 is exactly representable; 2^63 is the first value out of range.
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
        return static_cast<std::int64_t>(d);
    }
    return std::numeric_limits<std::int64_t>::min();
}

bool seeded = false;  // the one-time seeding flag of randomUnit

// The C runtime generator of Windows (range 0 to 32767): glibc's rand() has a
// far larger range, so the framework keeps its own with the same seeding rule.
std::uint32_t randomState = 1;
void seedRandom(std::uint32_t seed) { randomState = seed; }
int nextRandom() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7fffu);
}

std::uint64_t fileTimeValue(const FILETIME& ft) {
    return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// The calendar time in whole seconds since 1970, as the C runtime's time() gives it.
std::uint32_t calendarSeconds() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    const std::int64_t sinceEpoch = static_cast<std::int64_t>(fileTimeValue(now)) - 116444736000000000LL;
    return static_cast<std::uint32_t>(sinceEpoch / 10000000);
}

// The processor time the process has used, in microseconds: the C runtime's clock count.
std::uint32_t processorClock() {
    FILETIME creation = {}, exit = {}, kernel = {}, user = {};
    if (!GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user)) return 0;
    return static_cast<std::uint32_t>((fileTimeValue(kernel) + fileTimeValue(user)) / 10);
}

}  // namespace

std::int64_t roundHalfAwayFromZero(double x) {
    return toInt64(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5));
}

std::int64_t roundAwayFromZero(double x) {
    return toInt64(x < 0 ? std::floor(x) : std::ceil(x));
}

std::int64_t truncateToInt(double x) {
    return toInt64(x < 0 ? std::ceil(x) : std::floor(x));
}

double minDouble(double a, double b) { return b < a ? b : a; }
double maxDouble(double a, double b) { return b > a ? b : a; }

std::int32_t clampInt(std::int32_t v, std::int32_t b1, std::int32_t b2) {
    const std::int32_t lo = b1 < b2 ? b1 : b2;
    const std::int32_t hi = b1 < b2 ? b2 : b1;
    if (v > hi) return hi;
    if (v < lo) return lo;
    return v;
}

double clampDouble(double v, double b1, double b2) {
    double lo = b1, hi = b2;
    if (b1 > b2) {
        lo = b2;
        hi = b1;
    }
    const double r = (hi < v) ? hi : v;
    return (lo > r) ? lo : r;
}

double replaceNaN(double a, double b) { return std::isnan(a) ? b : a; }

double replaceInfinity(double a, double b) {
    if (std::isinf(a)) return a > 0 ? b : -b;
    return a;
}

double replaceZero(double a, double b) { return a == 0.0 ? b : a; }

bool isDigit(char c) {
    return static_cast<unsigned char>(static_cast<unsigned char>(c) - 48u) < 10u;
}

double maxOfList(const double* values, std::size_t count, double sentinel) {
    if (count == 0) return sentinel;
    double result = values[0];
    for (std::size_t i = 1; i < count; ++i) {
        const double v = values[i];
        if (equalWithin(v, sentinel, 1e-6)) break;
        if (v > result) result = v;
    }
    return result;
}

double minOfList(const double* values, std::size_t count, double sentinel) {
    if (count == 0) return sentinel;
    double result = values[0];
    for (std::size_t i = 1; i < count; ++i) {
        const double v = values[i];
        if (equalWithin(v, sentinel, 1e-6)) break;
        if (v < result) result = v;
    }
    return result;
}

bool equalWithin(double a, double b, double tolerance) {
    const double t = std::fabs(tolerance);
    if (t > 0) return std::fabs(b - a) < t;
    return a == b;
}

namespace {

double guardAngle(double angle) {
    if (std::isnan(angle)) return 0.0;
    if (std::isinf(angle)) return angle > 0 ? DBL_MAX : -DBL_MAX;
    return angle;
}

double snapResult(double r, double tolerance) {
    const double t = std::fabs(tolerance);
    if (t > 0) {
        if (std::fabs(r) < t) return 0.0;
    } else if (r == 0.0) {
        return 0.0;  // a -0.0 becomes +0.0
    }
    return r;
}

}  // namespace

double cosSnapped(double angle, double tolerance) {
    return snapResult(std::cos(guardAngle(angle)), tolerance);
}

double sinSnapped(double angle, double tolerance) {
    return snapResult(std::sin(guardAngle(angle)), tolerance);
}

double tanSnapped(double angle, double tolerance) {
    return snapResult(std::tan(guardAngle(angle)), tolerance);
}

double randomUnit() {
    if (!seeded) {
        seeded = true;
        // t + p + c added as 32-bit integers (wrapping, without signed overflow).
        const std::uint32_t t = calendarSeconds();
        const std::uint32_t p = static_cast<std::uint32_t>(GetCurrentProcessId());
        const std::uint32_t c = processorClock();
        seedRandom(t + p + c);
        (void)nextRandom();
    }
    return nextRandom() / 32767.0;
}

double randomBetween(double a, double b) {
    double lo = a, hi = b;
    if (a > b) {
        lo = b;
        hi = a;
    }
    return randomUnit() * ((hi - lo) + 1e-10) + lo;
}

}  // namespace zel::geo

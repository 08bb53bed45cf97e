// Numeric helpers of the framework: rounding, clamping, tolerant
// comparison, guarded trigonometry and a small random source. Every value type
// rests on these rules for its conversions and comparisons.
#pragma once
#include <cfloat>
#include <cstddef>
#include <cstdint>

namespace zel::geo {

// Rounding to a signed 64-bit integer. A NaN or a value outside the 64-bit range
// gives the smallest 64-bit integer (as the processor's conversion does), never
// undefined behaviour. Callers that need 32 bits keep the low 32 bits.
std::int64_t roundHalfAwayFromZero(double x);
std::int64_t roundAwayFromZero(double x);
std::int64_t truncateToInt(double x);

double minDouble(double a, double b);
double maxDouble(double a, double b);
std::int32_t clampInt(std::int32_t v, std::int32_t b1, std::int32_t b2);
double clampDouble(double v, double b1, double b2);
double replaceNaN(double a, double b);
double replaceInfinity(double a, double b);
double replaceZero(double a, double b);
bool isDigit(char c);

// The sentinel-ended lists, given as an array: `values[0]` is the
// first value (never tested against the sentinel); reading stops at the first
// later value within 1e-6 of the sentinel or at the end of the array.
double maxOfList(const double* values, std::size_t count, double sentinel = -DBL_MAX);
double minOfList(const double* values, std::size_t count, double sentinel = DBL_MAX);

// maxOf(first, b, c, ..., -DBL_MAX) and minOf(first, b, ..., DBL_MAX). The trailing
// sentinel may be left out: the list also ends with the arguments.
template <class... Rest>
double maxOf(double first, Rest... rest) {
    const double values[] = {first, static_cast<double>(rest)...};
    return maxOfList(values, sizeof...(Rest) + 1, -DBL_MAX);
}
template <class... Rest>
double minOf(double first, Rest... rest) {
    const double values[] = {first, static_cast<double>(rest)...};
    return minOfList(values, sizeof...(Rest) + 1, DBL_MAX);
}

bool equalWithin(double a, double b, double tolerance);

double cosSnapped(double angle, double tolerance);
double sinSnapped(double angle, double tolerance);
double tanSnapped(double angle, double tolerance);

double randomUnit();
double randomBetween(double a, double b);

}  // namespace zel::geo

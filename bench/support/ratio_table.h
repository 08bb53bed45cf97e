// Two benchmarks measured at each size of art objects, then a table of both times per
// iteration and the ratio of the first to the second.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TimeKeepingReporter.h"

namespace bench {

using BenchmarkFunction = void (*)(benchmark::State&);

inline void registerPair(const std::vector<int>& sizes, const char* first, BenchmarkFunction runFirst,
                         const char* second, BenchmarkFunction runSecond) {
    for (int size : sizes) {
        benchmark::RegisterBenchmark(first, runFirst)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(second, runSecond)->Arg(size)->Unit(benchmark::kMillisecond);
    }
}

// Runs what is registered and prints the table.
inline void runWithRatios(const std::vector<int>& sizes, const std::string& first, const std::string& second) {
    bench_support::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%10s %14s %14s %8s\n", "art", (first + " ms").c_str(), (second + " ms").c_str(), "ratio");
    for (int size : sizes) {
        const std::string arg = "/" + std::to_string(size);
        const double a = reporter.time(first + arg);
        const double b = reporter.time(second + arg);
        if (a > 0 && b > 0) std::printf("%10d %14.3f %14.3f %8.2f\n", size, a, b, a / b);
    }
}

}  // namespace bench

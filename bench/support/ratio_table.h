// Two benchmarks measured at each size of art objects, then a table of both times per
// iteration and the ratio of the first to the second.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TimeKeepingReporter.h"
#include "support/sizes_option.h"

namespace bench {

using BenchmarkFunction = void (*)(benchmark::State&);

inline void registerPair(const std::vector<int>& sizes, const char* first, BenchmarkFunction runFirst,
                         const char* second, BenchmarkFunction runSecond) {
    for (int size : sizes) {
        benchmark::RegisterBenchmark(first, runFirst)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(second, runSecond)->Arg(size)->Unit(benchmark::kMillisecond);
    }
}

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

// The whole program: the sizes (`--sizes=N` or the defaults), both benchmarks at each, run
// while a Session (made after the arguments are read, before the runs) is `session`, then
// the table.
template <class Session>
int runPair(int argc, char** argv, const std::vector<int>& defaults, Session*& session, const char* first,
            BenchmarkFunction runFirst, const char* second, BenchmarkFunction runSecond) {
    std::vector<char*> args;
    const std::vector<int> sizes = takeSizes(argc, argv, defaults, args);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    registerPair(sizes, first, runFirst, second, runSecond);
    {
        Session theSession;
        session = &theSession;
        runWithRatios(sizes, first, second);
        session = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

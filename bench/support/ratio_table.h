// Benchmarks measured at each size of art objects, then, per group, a table of their times
// per iteration and the ratio of each to the group's last (the peer they are measured against).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/TimeKeepingReporter.h"
#include "support/sizes_option.h"

namespace bench {

using BenchmarkFunction = void (*)(benchmark::State&);

struct Measured {
    const char* name;
    BenchmarkFunction run;
};

// The table of one group: each time per size, the ratio of each to the group's last (its
// peer) and how each grows from one size to the next.
inline void printRatios(const bench_support::TimeKeepingReporter& reporter, const std::vector<int>& sizes,
                        const std::vector<Measured>& measured) {
    const std::string peer = measured.back().name;
    std::printf("\n%10s", "art");
    for (const Measured& each : measured) std::printf(" %18s", (std::string(each.name) + " ms").c_str());
    for (std::size_t i = 0; i + 1 < measured.size(); ++i)
        std::printf(" %24s", (std::string(measured[i].name) + " / " + peer).c_str());
    std::printf("\n");
    std::vector<std::pair<int, std::vector<double>>> rows;
    for (int size : sizes) {
        const std::string arg = "/" + std::to_string(size);
        std::vector<double> times;
        for (const Measured& each : measured) times.push_back(reporter.time(each.name + arg));
        if (times.back() <= 0) continue;
        std::printf("%10d", size);
        for (const double time : times) std::printf(" %18.3f", time);
        for (std::size_t i = 0; i + 1 < times.size(); ++i) std::printf(" %24.2f", times[i] / times.back());
        std::printf("\n");
        rows.emplace_back(size, std::move(times));
    }
    // How each time grows from one size to the next: linear is the growth of the size.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto& [from, before] = rows[row - 1];
        const auto& [to, after] = rows[row];
        std::printf("\ngrowth %d -> %d (art x%.2f):", from, to, static_cast<double>(to) / from);
        for (std::size_t i = 0; i < measured.size(); ++i)
            if (before[i] > 0 && after[i] > 0) std::printf(" %s x%.2f", measured[i].name, after[i] / before[i]);
    }
    if (rows.size() > 1) std::printf("\n");
}

// Every group's benchmarks at each size, then a table per group against its last; false when
// a benchmark failed its own check.
inline bool runWithRatios(const std::vector<int>& sizes, const std::vector<std::vector<Measured>>& groups) {
    for (int size : sizes)
        for (const std::vector<Measured>& measured : groups)
            for (const Measured& each : measured)
                benchmark::RegisterBenchmark(each.name, each.run)->Arg(size)->Unit(benchmark::kMillisecond);
    bench_support::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::vector<Measured>& measured : groups) printRatios(reporter, sizes, measured);
    return !reporter.anyFailed();
}

// The whole program: the sizes (`--sizes=N[,N...]` or the defaults), every benchmark at each, run
// while a Session (made after the arguments are read, before the runs) is `session`, then
// the table against the last benchmark; 1 when a benchmark failed its own check.
template <class Session>
int runAgainstLastOfEach(int argc, char** argv, const std::vector<int>& defaults, Session*& session,
                         const std::vector<std::vector<Measured>>& groups) {
    std::vector<char*> args;
    const std::vector<int> sizes = takeSizes(argc, argv, defaults, args);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    bool passed = false;
    {
        Session theSession;
        session = &theSession;
        passed = runWithRatios(sizes, groups);
        session = nullptr;
    }
    benchmark::Shutdown();
    return passed ? 0 : 1;
}

template <class Session>
int runAgainstLast(int argc, char** argv, const std::vector<int>& defaults, Session*& session,
                   const std::vector<Measured>& measured) {
    return runAgainstLastOfEach(argc, argv, defaults, session, {measured});
}

template <class Session>
int runPair(int argc, char** argv, const std::vector<int>& defaults, Session*& session, const char* first,
            BenchmarkFunction runFirst, const char* second, BenchmarkFunction runSecond) {
    return runAgainstLast(argc, argv, defaults, session, {{first, runFirst}, {second, runSecond}});
}

}  // namespace bench

// A framework case timed in step with its bare baseline. Every iteration runs both, the
// order changing from one iteration to the next, so that whatever else the shared machine
// does in the meantime lands on both sides alike; a ratio taken minutes apart would carry
// that drift instead. The library's timer runs around the framework side only (its real
// and CPU time are the framework's); each side is also timed alone, wall clock and the
// thread's CPU time, and the repetition reports the bare side per iteration and the two
// ratios as counters.
#pragma once
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <functional>
#include <utility>

namespace colbench {

// One side of a pair, made for a number of rows before the timing: `body` is timed at each
// iteration, `restore` runs outside the timed region after it (what the next iteration
// needs back), `finish` after the last iteration.
struct Side {
    Side(std::function<void()> body, std::function<void()> restore = nullptr,
         std::function<void(benchmark::State&)> finish = nullptr)
        : body(std::move(body)), restore(std::move(restore)), finish(std::move(finish)) {}

    std::function<void()> body;
    std::function<void()> restore;
    std::function<void(benchmark::State&)> finish;
};

// Wall and thread CPU seconds, summed over the calls timed.
class Stopwatch {
public:
    void time(const std::function<void()>& body) {
        const double wallStart = wallNow();
        const double cpuStart = cpuNow();
        body();
        cpu_ += cpuNow() - cpuStart;
        wall_ += wallNow() - wallStart;
    }
    double wall() const { return wall_; }
    double cpu() const { return cpu_; }

private:
    static double wallNow() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    static double cpuNow() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double wall_ = 0;
    double cpu_ = 0;
};

// Counters of the paired run, per iteration in milliseconds, and framework / bare.
inline void reportPair(benchmark::State& state, const Stopwatch& framework, const Stopwatch& bare) {
    const double iterations = static_cast<double>(state.iterations());
    if (iterations <= 0 || bare.wall() <= 0 || bare.cpu() <= 0) return;
    state.counters["bare_ms"] = bare.wall() * 1e3 / iterations;
    state.counters["bare_cpu_ms"] = bare.cpu() * 1e3 / iterations;
    state.counters["ratio"] = framework.wall() / bare.wall();
    state.counters["cpu_ratio"] = framework.cpu() / bare.cpu();
}

// Runs both sides at every iteration. `afterSide` runs outside the timed region after each
// side's body (it empties the draw record, checks the ledger and restores); false ends the
// run with an error.
inline void runPaired(benchmark::State& state, Side& framework, Side& bare,
                      const std::function<bool(Side&)>& afterSide) {
    Stopwatch frameworkTime;
    Stopwatch bareTime;
    bool frameworkFirst = true;
    bool clean = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (const bool isFramework : {frameworkFirst, !frameworkFirst}) {
            if (isFramework) {
                state.ResumeTiming();
                frameworkTime.time(framework.body);
                state.PauseTiming();
            } else {
                bareTime.time(bare.body);
            }
            clean = afterSide(isFramework ? framework : bare);
            if (!clean) break;
        }
        frameworkFirst = !frameworkFirst;
        state.ResumeTiming();
        if (!clean) {
            state.SkipWithError("an iteration left references held");
            break;
        }
    }
    reportPair(state, frameworkTime, bareTime);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (framework.finish) framework.finish(state);
    if (bare.finish) bare.finish(state);
}

}  // namespace colbench

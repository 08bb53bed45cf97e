// The console reporter, also keeping each run's real and CPU time per iteration and its
// counters by name, for the ratio tables the programs print after their runs, and whether any run failed its own
// check, so that the program (and its smoke test) fails with it.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_support {

class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) failed_ = true;
            if (run.iterations > 0 && !run.error_occurred)
                kept_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), run.counters};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool anyFailed() const { return failed_; }
    // 0 for a run that did not happen.
    double time(const std::string& name) const {
        const Kept* run = find(name);
        return run != nullptr ? run->time : 0.0;
    }
    double cpuTime(const std::string& name) const {
        const Kept* run = find(name);
        return run != nullptr ? run->cpuTime : 0.0;
    }
    // 0 for a run that did not happen or a counter it did not set.
    double counter(const std::string& name, const std::string& counter) const {
        const Kept* run = find(name);
        if (run == nullptr) return 0.0;
        const auto found = run->counters.find(counter);
        return found == run->counters.end() ? 0.0 : found->second.value;
    }

private:
    struct Kept {
        double time;
        double cpuTime;
        benchmark::UserCounters counters;
    };
    const Kept* find(const std::string& name) const {
        const auto found = kept_.find(name);
        return found == kept_.end() ? nullptr : &found->second;
    }

    std::map<std::string, Kept> kept_;
    bool failed_ = false;
};

}  // namespace bench_support

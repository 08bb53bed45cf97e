// Which faults --validate runs, from what the clean run used.
#include <aihost/validate.h>

#include <algorithm>
#include <numeric>
#include <random>

#include <aihost/fault_text.h>

namespace aihost {

namespace {

// Draws from the seed the same way on every machine (a distribution's algorithm is the
// library's own; the engine's output is fixed).
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    // A number from 0 to n - 1.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }

    // `keep` of the runs, in their order.
    std::vector<PlannedRun> sample(std::vector<PlannedRun> runs, std::size_t keep) {
        if (keep >= runs.size()) return runs;
        std::vector<std::size_t> order(runs.size());
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t i = 0; i < keep; ++i) std::swap(order[i], order[i + below(order.size() - i)]);
        order.resize(keep);
        std::sort(order.begin(), order.end());
        std::vector<PlannedRun> kept;
        for (std::size_t i : order) kept.push_back(std::move(runs[i]));
        return kept;
    }

private:
    std::mt19937_64 engine_;
};

PlannedRun refusalRun(const SuiteVersion& suite) {
    const std::string text = formatRefusal({suite.name, suite.version});
    return {{"--refuse", text}, "--refuse \"" + text + "\""};
}

PlannedRun failureRun(const FunctionCalls& f, std::int32_t call, bool fromThenOn) {
    FunctionFailure failure;
    failure.suite = f.suite;
    failure.function = f.function;
    failure.call = call;
    failure.fromThenOn = fromThenOn;
    const std::string text = formatFailure(failure);
    return {{"--fail", text}, "--fail \"" + text + "\""};
}

}  // namespace

RunPlan planFaultRuns(const UsageReport& clean, const ValidationSettings& settings) {
    Draw draw(settings.seed);
    std::vector<PlannedRun> always;  // refusals, first calls, every call
    std::vector<PlannedRun> kth;     // the k-th calls
    for (const SuiteVersion& suite : clean.acquired) always.push_back(refusalRun(suite));
    for (const FunctionCalls& f : clean.calls) {
        always.push_back(failureRun(f, 1, false));
        always.push_back(failureRun(f, 1, true));
        for (std::int32_t k : {2, 3})
            if (f.count >= k) kth.push_back(failureRun(f, k, false));
        if (f.count >= 4) {
            const auto later = static_cast<std::size_t>(std::min<std::int64_t>(f.count, INT32_MAX) - 3);
            kth.push_back(failureRun(f, static_cast<std::int32_t>(4 + draw.below(later)), false));
        }
    }

    RunPlan plan;
    plan.candidates = always.size() + kth.size();
    const std::size_t room = static_cast<std::size_t>(std::max(settings.budget, 1) - 1);
    always = draw.sample(std::move(always), room);
    kth = draw.sample(std::move(kth), room - always.size());
    plan.runs = std::move(always);
    for (PlannedRun& run : kth) plan.runs.push_back(std::move(run));
    return plan;
}

}  // namespace aihost

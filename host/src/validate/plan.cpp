// Which faults --validate runs, from what the clean run used.
#include <aihost/validate.h>

#include <algorithm>
#include <map>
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

// Per function called at shutdown, the number of its first call there (2 or more: a
// function first called at shutdown has its first-call runs already).
std::map<std::pair<std::string, std::string>, std::int32_t> firstCallsAtShutdown(const UsageReport& clean) {
    std::map<std::pair<std::string, std::string>, std::int32_t> first;
    for (const FunctionCalls& late : clean.atShutdown) {
        for (const FunctionCalls& f : clean.calls) {
            if (f.suite != late.suite || f.function != late.function) continue;
            const std::int64_t k = f.count - late.count + 1;
            if (k >= 2 && k <= INT32_MAX) first[{f.suite, f.function}] = static_cast<std::int32_t>(k);
        }
    }
    return first;
}

}  // namespace

RunPlan planFaultRuns(const UsageReport& clean, const ValidationSettings& settings) {
    Draw draw(settings.seed);
    std::vector<PlannedRun> always;  // refusals, first calls, every call, the first at shutdown
    std::vector<PlannedRun> kth;     // the k-th calls
    for (const SuiteVersion& suite : clean.acquired) always.push_back(refusalRun(suite));
    const auto atShutdown = firstCallsAtShutdown(clean);
    for (const FunctionCalls& f : clean.calls) {
        always.push_back(failureRun(f, 1, false));
        always.push_back(failureRun(f, 1, true));
    }
    // A failure there must not keep the plug-in from giving back what it holds.
    for (const FunctionCalls& f : clean.calls) {
        const auto late = atShutdown.find({f.suite, f.function});
        if (late == atShutdown.end()) continue;
        always.push_back(failureRun(f, late->second, false));
        always.push_back(failureRun(f, late->second, true));
    }
    for (const FunctionCalls& f : clean.calls) {
        const auto late = atShutdown.find({f.suite, f.function});
        const auto plannedAlready = [&](std::int32_t k) { return late != atShutdown.end() && late->second == k; };
        for (std::int32_t k : {2, 3})
            if (f.count >= k && !plannedAlready(k)) kth.push_back(failureRun(f, k, false));
        if (f.count >= 4) {
            const auto later = static_cast<std::size_t>(std::min<std::int64_t>(f.count, INT32_MAX) - 3);
            const auto k = static_cast<std::int32_t>(4 + draw.below(later));
            if (!plannedAlready(k)) kth.push_back(failureRun(f, k, false));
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

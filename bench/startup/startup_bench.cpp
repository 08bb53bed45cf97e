// What a process of the simulated host costs to start and end: `aihost --help` (the
// libraries mapped and relocated, the usage printed) and a session that loads the plug-in,
// starts the application, quits and unloads it, as each run of --validate does. Each
// iteration spawns the tool afresh and waits for it; its output goes to /dev/null.
#include <benchmark/benchmark.h>
#include <support/TimeKeepingReporter.h>
#include <support/quiet_run.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// The exit status of the tool run with these arguments; -1 when it could not be run.
int runTool(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {AIHOST_EXE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return bench_support::runQuietly(all, environ);
}

void spawnTool(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        if (runTool(arguments) != 0) {
            state.SkipWithError("the tool failed");
            break;
        }
    }
}

void BM_help(benchmark::State& state) { spawnTool(state, {"--help"}); }
void BM_plugin_session(benchmark::State& state) {
    spawnTool(state, {"--settings-folder", SETTINGS_FOLDER, "--plugin", PLAQET_MODULE});
}

}  // namespace

BENCHMARK(BM_help)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_plugin_session)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_support::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}

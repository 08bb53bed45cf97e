// What a process of the simulated host costs to start and end: `aihost --help` (the
// libraries mapped and relocated, the usage printed) and a session that loads the plug-in,
// starts the application, quits and unloads it, as each run of --validate does. Each
// iteration spawns the tool afresh and waits for it; its output goes to /dev/null.
#include <benchmark/benchmark.h>
#include <support/TimeKeepingReporter.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The exit status of the tool run with these arguments; -1 when it could not be run.
int runTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = AIHOST_EXE;
    argv.push_back(program.data());
    std::vector<std::string> kept = arguments;
    for (std::string& argument : kept) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// Runs programs in child processes, several at once, each with its standard output and
// standard error in files and a time limit: the runs of aihost --validate.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include <aihost/validate.h>

namespace aihost::validation {

struct ChildRun {
    std::vector<std::string> argv;         // argv[0] is the program's path
    std::vector<std::string> environment;  // NAME=VALUE, the whole environment
    std::string outFile;                   // standard output goes here
    std::string errFile;                   // standard error goes here
};

// Where the limits are read from: the steady clock and the children's CPU time, but in tests.
using Clock = std::function<std::chrono::steady_clock::time_point()>;
using CpuTime = std::function<std::chrono::milliseconds(pid_t)>;

// The CPU a process has spent, user and system; zero once it cannot be read.
std::chrono::milliseconds processCpuTime(pid_t pid);

// Called with a run's index in the list and how it ended.
using RunEnded = std::function<void(std::size_t index, RunExit exit)>;

// Starts the runs in their order (standard input from /dev/null), at most `jobs` at once,
// kills each one still running past its limits (kRunCpuLimitSeconds of CPU,
// kRunWallLimitSeconds of real time), and hands each one's end to `ended` as it comes, in
// whatever order they end. Throws std::runtime_error when a child cannot be started; the
// children still running are killed first.
void runChildren(const std::vector<ChildRun>& runs, int jobs, const RunEnded& ended,
                 const Clock& now = std::chrono::steady_clock::now, const CpuTime& cpuOf = processCpuTime);

// One run on its own.
RunExit runChild(const ChildRun& run);

// How many cores this process may run on (its affinity), at least 1.
int usableCores();

}  // namespace aihost::validation

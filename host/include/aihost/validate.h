// aihost --validate: the plug-in's whole session (aihost --exercise) run in fresh processes,
// once clean and then once per fault: every suite the clean run acquired refused, every
// function it called failing on its first call, on every call and on its k-th call. Each
// run is judged by how its process ended: a crash, a leak (LeakSanitizer, in an
// AddressSanitizer build), references the plug-ins left in the ledger, or references the
// host kept itself by refusing a release. See host/HOST.md, "Validation".
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <aihost/application.h>

namespace aihost {

struct ValidationSettings {
    std::uint64_t seed = 1;  // draws the k-th calls and the runs kept within the budget
    int budget = 300;        // the most runs, the clean one included
    int jobs = 0;            // fault runs at once; 0: one per core this process may use
};

// What the plug-ins used in a session: what `aihost --calls` lists after the session.
struct UsageReport {
    std::vector<SuiteVersion> acquired;
    std::vector<FunctionCalls> calls;
    std::vector<FunctionCalls> atShutdown;  // Application::callsAtShutdown
};
UsageReport usageOf(const Application& app);
// The lines `acquired "<suite>" <version>`, `called "<suite>" <function> x<count>` and
// `at shutdown "<suite>" <function> x<count>`.
void printUsageReport(std::ostream& out, const UsageReport& report);
// Those lines back from a run's standard output (other lines are skipped).
UsageReport parseUsageReport(std::string_view output);

// One run under a fault: the arguments it adds to the session's, and the fault as the
// run's line names it (the same arguments, ready to paste).
struct PlannedRun {
    std::vector<std::string> arguments;
    std::string fault;
};

struct RunPlan {
    std::vector<PlannedRun> runs;
    std::size_t candidates = 0;  // fault runs before the budget
};

// The fault runs after a clean run that used `clean`: the refusals in the order acquired;
// per function in the order first called, its first call and every call; per function
// called at shutdown, its first call there and every call from that one on; then per
// function its 2nd and 3rd calls and one drawn from its 4th on, as far as the clean run
// made them. A run is planned once. When more than budget - 1 runs result, the k-th call runs are drawn to fill
// what the others leave (and when those alone are too many, they are drawn too), in their
// planned order.
RunPlan planFaultRuns(const UsageReport& clean, const ValidationSettings& settings);

// A run is taken for hung and killed when it has spent this much CPU (it spins) ...
constexpr int kRunCpuLimitSeconds = 60;
// ... or has run this long (it waits for ever). Real time alone would not do: on a loaded
// machine a run takes many times its CPU, and a stalled machine passes real time for all.
constexpr int kRunWallLimitSeconds = 300;

// Why a run was killed as hung, if it was.
enum class Hang { None, Spun, Waited };

// How a run's process ended.
struct RunExit {
    Hang hang = Hang::None;
    int signal = 0;  // the signal that ended it, or 0
    int status = 0;  // its exit status when no signal ended it
    std::string out;
    std::string err;
};

struct RunVerdict {
    bool crash = false;       // a signal, a hang, a sanitizer's error, an exception out of PluginMain
    bool leak = false;        // LeakSanitizer's report
    bool unclean = false;     // references the plug-ins left
    bool hostCaused = false;  // only references the host kept by refusing releases
    bool error = false;       // the run could not run (usage error, unloadable module ...)
    // A fault run's session ran but stopped at a user action it could not give: the fault
    // took away what the action needed (a panel the plug-in could not make, say). Not a
    // failure of the plug-in's; the clean run, though, must give every action.
    bool stopped = false;
    std::string text;  // "ok", or each finding with its detail, separated by ", "

    bool failed() const { return crash || leak || unclean || error; }
};
enum class RunKind { Clean, Fault };
RunVerdict judgeRun(const RunExit& run, RunKind kind);

// Runs the validation and prints one line per run, in the plan's order whatever order the
// runs end in, and the summary to `out`:
//   run <n>: <fault> -> <verdict>
//   <n> runs, <c> crashes, <l> leaks, <u> unclean ledgers, <h> host-caused[, <e> failed to run]
// `executable` is the aihost tool to run, `sessionArguments` the session's options
// (CommandLine::sessionArguments). The clean run runs alone, the fault runs `jobs` at once.
// Answers the tool's exit status: 0 when no run failed,
// 1 otherwise.
int validate(const std::string& executable, const std::vector<std::string>& sessionArguments,
             const ValidationSettings& settings, std::ostream& out);

}  // namespace aihost

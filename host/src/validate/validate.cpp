// The validation's driver: the clean run, the plan, the fault runs, the summary.
#include <aihost/validate.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <unistd.h>

#include <aihost/child_processes.h>

#include "../temporary_folder.h"

extern char** environ;

namespace aihost {

namespace {

#if defined(ZEL_ADDRESS_SANITIZER)
constexpr bool kLeaksDetected = true;
#else
constexpr bool kLeaksDetected = false;
#endif

// LeakSanitizer reports at the child's exit; its exit status stays apart from the tool's own,
// and a report ends the run with that status rather than a signal (whatever the caller's
// options say), so that a leak is not taken for a crash. Errors are told by their report.
constexpr const char* kSanitizerOptions = "detect_leaks=1:abort_on_error=0:exitcode=23";

// This process's environment with the sanitizer options a run needs added last (later
// options win).
std::vector<std::string> runEnvironment() {
    std::vector<std::string> environment;
    std::string sanitizer = kSanitizerOptions;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (variable.starts_with("ASAN_OPTIONS="))
            sanitizer = std::string(variable.substr(13)) + ":" + kSanitizerOptions;
        else
            environment.emplace_back(variable);
    }
    environment.push_back("ASAN_OPTIONS=" + sanitizer);
    return environment;
}

// The environment with the run's own home, data, configuration and temporary folders (made
// here), so that the plug-ins' own files of one run (their preference and preset files) are
// neither seen nor changed by another run, the user's stay untouched, and what a run that
// crashed or was stopped left in its temporary folder goes with the run's folder.
std::vector<std::string> withOwnHome(std::vector<std::string> environment, const std::filesystem::path& own) {
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"TMPDIR", "temp"}};
    for (const auto& [variable, name] : folders) {
        const std::string prefix = std::string(variable) + "=";
        std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(prefix); });
        std::filesystem::create_directory(own / name);
        environment.push_back(prefix + (own / name).string());
    }
    return environment;
}

// An argument as a shell would need it written.
std::string shellWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                             "0123456789-_./=@+,:") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Tally {
    int runs = 0, crashes = 0, leaks = 0, unclean = 0, hostCaused = 0, errors = 0, stopped = 0;

    void add(const RunVerdict& v) {
        ++runs;
        crashes += v.crash;
        leaks += v.leak;
        unclean += v.unclean;
        hostCaused += v.hostCaused;
        errors += v.error;
        stopped += v.stopped;
    }
    bool failed() const { return crashes + leaks + unclean + errors > 0; }
    std::string summary() const {
        std::string text = std::to_string(runs) + " runs, " + std::to_string(crashes) + " crashes, " +
                           std::to_string(leaks) + " leaks, " + std::to_string(unclean) + " unclean ledgers, " +
                           std::to_string(hostCaused) + " host-caused";
        if (errors > 0) text += ", " + std::to_string(errors) + " failed to run";
        if (stopped > 0) text += ", " + std::to_string(stopped) + " stopped at an action";
        return text;
    }
};

class Runner {
public:
    Runner(const std::string& executable, const std::vector<std::string>& sessionArguments)
        : executable_(executable), sessionArguments_(sessionArguments), environment_(runEnvironment()) {}

    // One run of the exercised session with the extra arguments, in a fresh process whose
    // preferences live in a fresh folder.
    RunExit run(const std::vector<std::string>& extra) {
        const validation::ChildRun child = childFor(extra);
        RunExit exit = validation::runChild(child);
        forget(child);
        return exit;
    }

    // The planned runs, `jobs` at once, each judged as it ends.
    void runAll(const std::vector<PlannedRun>& planned, int jobs,
                const std::function<void(std::size_t, const RunVerdict&)>& judged) {
        std::vector<validation::ChildRun> children;
        for (const PlannedRun& run : planned) children.push_back(childFor(run.arguments));
        validation::runChildren(children, jobs, [&](std::size_t index, const RunExit& exit) {
            forget(children[index]);
            judged(index, judgeRun(exit, RunKind::Fault));
        });
    }

    // How to repeat a run by hand.
    std::string command() const {
        std::string text = "aihost";
        for (const std::string& argument : sessionArguments_) text += " " + shellWord(argument);
        return text + " --exercise";
    }

private:
    // Each run's files, preferences and home in a folder of its own.
    validation::ChildRun childFor(const std::vector<std::string>& extra) {
        const std::filesystem::path own = std::filesystem::path(folder_.path()) / ("run-" + std::to_string(++runs_));
        std::filesystem::create_directory(own);
        validation::ChildRun child;
        child.argv.push_back(executable_);
        child.argv.insert(child.argv.end(), sessionArguments_.begin(), sessionArguments_.end());
        child.argv.insert(child.argv.end(), {"--exercise", "--settings-folder", (own / "settings").string()});
        child.argv.insert(child.argv.end(), extra.begin(), extra.end());
        child.environment = withOwnHome(environment_, own);
        child.outFile = (own / "out").string();
        child.errFile = (own / "err").string();
        return child;
    }

    // A run's folder, once the run has ended.
    static void forget(const validation::ChildRun& child) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(child.outFile).parent_path(), ignored);
    }

    std::string executable_;
    std::vector<std::string> sessionArguments_;
    std::vector<std::string> environment_;
    TemporaryFolder folder_{"aihost-validate"};  // the runs' files
    int runs_ = 0;
};

// Verdicts that come in any order, passed on in the plan's order as soon as every earlier
// one is in, so that the lines do not depend on which run ends first.
class InPlanOrder {
public:
    InPlanOrder(std::size_t runs, std::function<void(std::size_t, const RunVerdict&)> next)
        : verdicts_(runs), next_(std::move(next)) {}

    void arrived(std::size_t index, const RunVerdict& verdict) {
        verdicts_[index] = verdict;
        for (; shown_ < verdicts_.size() && verdicts_[shown_]; ++shown_) next_(shown_, *verdicts_[shown_]);
    }

private:
    std::vector<std::optional<RunVerdict>> verdicts_;
    std::function<void(std::size_t, const RunVerdict&)> next_;
    std::size_t shown_ = 0;
};

}  // namespace

int validate(const std::string& executable, const std::vector<std::string>& sessionArguments,
             const ValidationSettings& settings, std::ostream& out) {
    Runner runner(executable, sessionArguments);
    out << "validate: seed " << settings.seed << ", budget " << settings.budget << " runs, "
        << (kLeaksDetected ? "leaks detected by LeakSanitizer" : "leaks not detected (not an AddressSanitizer build)")
        << "\n"
        << "validate: each run is " << runner.command() << " [FAULT]" << std::endl;
    Tally tally;
    auto report = [&](const std::string& fault, const RunVerdict& verdict) {
        tally.add(verdict);
        out << "run " << tally.runs << ": " << fault << " -> " << verdict.text << std::endl;
    };

    const RunExit clean = runner.run({"--calls"});
    const RunVerdict cleanVerdict = judgeRun(clean, RunKind::Clean);
    report("clean", cleanVerdict);
    if (!cleanVerdict.crash && !cleanVerdict.error) {
        const RunPlan plan = planFaultRuns(parseUsageReport(clean.out), settings);
        out << "validate: " << plan.runs.size() << " fault runs of " << plan.candidates << " planned" << std::endl;
        InPlanOrder inOrder(plan.runs.size(), [&](std::size_t index, const RunVerdict& verdict) {
            report(plan.runs[index].fault, verdict);
        });
        const int jobs = settings.jobs > 0 ? settings.jobs : validation::usableCores();
        runner.runAll(plan.runs, jobs,
                      [&](std::size_t index, const RunVerdict& verdict) { inOrder.arrived(index, verdict); });
    }
    out << tally.summary() << std::endl;
    return tally.failed() ? 1 : 0;
}

}  // namespace aihost

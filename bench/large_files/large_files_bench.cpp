// What large files of the tag plug-in cost: a session of the simulated host (start-up and
// quit) with a preference file of 16 MB and one of 32 MB (16 000 and 32 000 strings of 1 KB
// in an array), so that the cost's growth with the size shows, and a session
// that opens a document and saves it with a tag label of 1 MB (the document name's label in
// the preference file), each against the same session with a small preference file, and
// the framework's JSON reader on the same preference text in process. Each session is a
// fresh process of `aihost`, timed by the processor time it used (user and system), so that
// other work on the machine does not count; the reader is timed the same way. After the runs
// a table gives the time each large file adds to its session and that time over the
// reader's: the goal is at most 3; then how the time added grows from 16 MB to 32 MB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"
#include "support/TimeKeepingReporter.h"
#include "support/quiet_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    std::string preferences;  // the preference file's text
    bool saveDocument;        // open the sample document and save it
    bool large;               // measured against the reader and its bare session
};

// A returning user's file, so that no session is a first run.
const char kSmallPreferences[] = "{\"Prefs\":{\"SaveCount\":1,\"docName\":true}}";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// `count` strings of 1 KB in an array the plug-in does not know, kept by every save.
std::string largePreferences(int count) {
    std::string text = "{\"Prefs\":{\"SaveCount\":1,\"history\":[";
    const std::string element = quoted(std::string(1022, 'p'));
    for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ",") + element;
    return text + "]}}";
}

// The document name's label of 1 MB: the document name tag shows it.
std::string labelPreferences() {
    return "{\"Prefs\":{\"SaveCount\":1,\"docName\":true,\"docNamePrefix\":" + quoted(std::string(1 << 20, 'l')) +
           "}}";
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"session/bare", kSmallPreferences, false, false},
        {"session/prefs_16MB", largePreferences(16000), false, true},
        {"session/prefs_32MB", largePreferences(32000), false, true},
        {"save/bare", kSmallPreferences, true, false},
        {"save/label_1MB", labelPreferences(), true, true},
    };
    return all;
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The case's own data folder, preference file and document, as a session finds them.
fs::path prepare(const Case& c) {
    const fs::path home = fs::path(WORK_FOLDER) / c.name;
    fs::remove_all(home);
    writeText(home / "data/Kestrov/Plaqet 23/Preferences", c.preferences);
    fs::copy_file(SAMPLE_DOCUMENT, home / "poster.json");
    return home;
}

// The exit status of one session in `home`, and in `used` the processor time it took in
// seconds; -1 when it could not be run.
int runSession(const fs::path& home, bool saveDocument, double& used) {
    std::vector<std::string> arguments = {AIHOST_EXE, "--settings-folder", (home / "settings").string(),
                                          "--plugin", PLAQET_MODULE};
    if (saveDocument) arguments.insert(arguments.end(), {"--open", (home / "poster.json").string(), "--save"});
    std::vector<std::string> variables = {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_DATA_HOME=", 0) != 0) variables.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    return bench_support::runQuietly(arguments, envp.data(), &used);
}

void BM_session(benchmark::State& state, const Case& c) {
    const fs::path home = prepare(c);
    for (auto _ : state) {
        double used = 0;
        if (runSession(home, c.saveDocument, used) != 0) {
            state.SkipWithError("the session failed");
            break;
        }
        state.SetIterationTime(used);
    }
}

void BM_json_reader(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const zel::json::HeldNode root(zel::json::parse(text));
        if (!root) {
            state.SkipWithError("the reader refused the text");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The processor time in ms the large case's session takes beyond the bare one's; 0 when
// either did not run.
double added(const bench_support::TimeKeepingReporter& reporter, const char* large, const char* bare) {
    const double largeTime = reporter.time(std::string(large) + "/manual_time");
    const double bareTime = reporter.time(std::string(bare) + "/manual_time");
    return largeTime > 0 && bareTime > 0 ? largeTime - bareTime : 0;
}

void printRatios(const bench_support::TimeKeepingReporter& reporter) {
    std::printf("\n%-20s %16s %16s %14s\n", "case", "added ms", "reader ms", "added/reader");
    const struct {
        const char* large;
        const char* bare;
    } rows[] = {{"session/prefs_16MB", "session/bare"},
                {"session/prefs_32MB", "session/bare"},
                {"save/label_1MB", "save/bare"}};
    for (const auto& row : rows) {
        const double extra = added(reporter, row.large, row.bare);
        const double reader = reporter.cpuTime(std::string("json_reader/") + row.large);
        if (extra <= 0 || reader <= 0) continue;
        std::printf("%-20s %16.1f %16.1f %14.2f\n", row.large, extra, reader, extra / reader);
    }
    const double small = added(reporter, "session/prefs_16MB", "session/bare");
    const double twice = added(reporter, "session/prefs_32MB", "session/bare");
    if (small > 0 && twice > 0) std::printf("\nadded time, 32 MB over 16 MB: %.2f (linear: 2)\n", twice / small);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Case& c : cases()) {
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { BM_session(state, c); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        if (!c.large) continue;
        benchmark::RegisterBenchmark((std::string("json_reader/") + c.name).c_str(),
                                     [&c](benchmark::State& state) { BM_json_reader(state, c.preferences); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_support::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}

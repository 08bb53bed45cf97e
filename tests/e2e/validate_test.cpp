// aihost --validate through the tool, on a module whose mishandled faults are known
// (faulty_module/): every run's line, the summary and the exit status, the same however
// many runs go at once; the budget and the seed; a document given to every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "support/source_tree.h"

namespace {

#if defined(ZEL_ADDRESS_SANITIZER)
// An AddressSanitizer build runs LeakSanitizer, which changes the header line, the outcome of runs
// 12 and 13 and the leak count in the summary.
constexpr bool kLeaksDetected = true;
#else
constexpr bool kLeaksDetected = false;
#endif

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on '\n' and drops the separators; a trailing newline adds no empty last element.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Each call empties the folder and makes it again, so the is_empty checks later see only what the
// one session left behind.
std::filesystem::path freshTemporaryFolder(const std::string& name) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path folder = std::filesystem::path(base ? base : "/tmp") / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Every session makes files in its temporary folder, and two of these runs crash before
// they can remove theirs: they go with the run all the same.
CommandResult validateFaulty(const std::string& options = "") {
    // TMPDIR sends every session's temporary files into this folder.
    const std::filesystem::path tmp = freshTemporaryFolder("validate-faulty-tmp");
    CommandResult run = runCommand("TMPDIR=" + tmp.string() + " " + AIHOST_EXE + " --validate " + options +
                                   " --plugin " + FAULTY_MODULE + " 2>&1");
    // EXPECT rather than ASSERT, so the result is still returned and the caller's checks still
    // run.
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << options;
    return run;
}

}  // namespace

TEST(Validate, EveryFaultTheModuleMishandlesIsFoundAndNamedInPlanOrder) {
    // The expected lines are the same for one job and for four, so the report must come out in
    // plan order whatever order the runs finish in.
    for (const char* jobs : {"--jobs 1", "--jobs 4"}) {
        const CommandResult run = validateFaulty(jobs);
        // Status 1 because at least one run found a mishandled fault.
        EXPECT_EQ(run.status, 1) << jobs << "\n" << run.output;
        // Runs 12 and 13 leak under LeakSanitizer and are "ok" without it.
        const std::string leak = kLeaksDetected ? "leak (64 byte(s) leaked in 1 allocation(s))" : "ok";
        // The summary adds up to 17 runs: the clean run and 16 fault runs, with crashes in runs 3
        // and 16, leaks in runs 12 and 13, unclean ledgers in runs 14 and 15, and host-caused
        // outcomes in runs 8, 9, 10, 11 and 17.
        EXPECT_THAT(
            lines(run.output),
            ::testing::ElementsAre(
                std::string("validate: seed 1, budget 300 runs, ") +
                    (kLeaksDetected ? "leaks detected by LeakSanitizer"
                                    : "leaks not detected (not an AddressSanitizer build)"),
                std::string("validate: each run is aihost --plugin ") + FAULTY_MODULE + " --exercise [FAULT]",
                "run 1: clean -> ok",
                "validate: 16 fault runs of 16 planned",
                "run 2: --refuse \"SP Plug-ins Suite@6\" -> ok",
                "run 3: --refuse \"SP Access Suite@3\" -> crash (SIGABRT)",
                "run 4: --fail \"SP Basic Suite.AcquireSuite\" -> ok",
                "run 5: --fail \"SP Basic Suite.AcquireSuite@1+\" -> ok",
                "run 6: --fail \"SP Access Suite.AcquirePlugin\" -> ok",
                "run 7: --fail \"SP Access Suite.AcquirePlugin@1+\" -> ok",
                "run 8: --fail \"SP Access Suite.ReleasePlugin\" -> host-caused unclean ledger (access access#1 x1 "
                "plugin#1)",
                "run 9: --fail \"SP Access Suite.ReleasePlugin@1+\" -> host-caused unclean ledger (access access#1 x1 "
                "plugin#1)",
                "run 10: --fail \"SP Basic Suite.ReleaseSuite\" -> host-caused unclean ledger (suite \"SP Access "
                "Suite\" 3 x1)",
                "run 11: --fail \"SP Basic Suite.ReleaseSuite@1+\" -> host-caused unclean ledger (suite \"SP Plug-ins "
                "Suite\" 6 x1; suite \"SP Access Suite\" 3 x1)",
                "run 12: --fail \"SP Plug-ins Suite.GetPluginName\" -> " + leak,
                "run 13: --fail \"SP Plug-ins Suite.GetPluginName@1+\" -> " + leak,
                "run 14: --fail \"SP Plug-ins Suite.GetPluginFileSpec\" -> unclean ledger (suite \"SP Plug-ins "
                "Suite\" 6 x1)",
                "run 15: --fail \"SP Plug-ins Suite.GetPluginFileSpec@1+\" -> unclean ledger (suite \"SP Plug-ins "
                "Suite\" 6 x1)",
                "run 16: --fail \"SP Basic Suite.AcquireSuite@2\" -> crash (SIGABRT)",
                "run 17: --fail \"SP Basic Suite.ReleaseSuite@2\" -> host-caused unclean ledger (suite \"SP Plug-ins "
                "Suite\" 6 x1)",
                std::string("17 runs, 2 crashes, ") + (kLeaksDetected ? "2" : "0") +
                    " leaks, 2 unclean ledgers, 5 host-caused"))
            << jobs;
    }
}

// Uses the action module with a document passed through --open; a budget of 3 keeps the validation
// short.
TEST(Validate, AGivenDocumentIsSavedPrintedAndClosedInEveryRunAndItsFilesGo) {
    const std::filesystem::path tmp = freshTemporaryFolder("validate-document-tmp");
    // The sample is read from the source tree, and its bytes are kept so the check after the run
    // can show it was only read.
    const std::string sample = (testsupport::sourceTree() / "host/samples/spring-poster.json").string();
    const std::string before = fileText(sample);
    // TMPDIR points at the emptied folder so the is_empty check below sees every file the runs
    // made.
    const CommandResult run = runCommand("TMPDIR=" + tmp.string() + " " + AIHOST_EXE + " --validate --budget 3 --open " +
                                         sample + " --plugin " + ACTION_MODULE + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
    // Contains rather than an exact list, because only the clean run's outcome is checked here.
    EXPECT_THAT(lines(run.output), ::testing::Contains("run 1: clean -> ok")) << run.output;
    // The session's own files went with it, and the document given was only read.
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << run.output;
    // A byte-for-byte match with the text read before the run.
    EXPECT_EQ(fileText(sample), before);
    // By hand, the exercise shows what it did to the document.
    const CommandResult exercised = runCommand("TMPDIR=" + tmp.string() + " " + AIHOST_EXE + " --settings-folder " +
                                               (tmp / "settings").string() + " --open " + sample + " --exercise --plugin " +
                                               ACTION_MODULE + " 2>&1");
    EXPECT_EQ(exercised.status, 0) << exercised.output;
    for (const char* action : {"document save as ", "document save ", "document save a copy ", "document print ",
                               "document close "})
        EXPECT_NE(exercised.output.find(action), std::string::npos) << action << "\n" << exercised.output;
}

// The same seed and budget, given in a different option order, must give identical reports.
TEST(Validate, ABudgetKeepsRunsDrawnFromTheSeedTheSameEachTime) {
    const CommandResult first = validateFaulty("--budget 6 --seed 5");
    const CommandResult again = validateFaulty("--seed 5 --budget 6");
    EXPECT_EQ(first.output, again.output);
    const std::vector<std::string> shown = lines(first.output);
    ASSERT_GE(shown.size(), 3u) << first.output;
    // The fourth line (index 3) follows the two header lines and the clean run; a budget of 6
    // leaves 5 fault runs after the clean one, drawn from the 16 planned.
    EXPECT_EQ(shown[3], "validate: 5 fault runs of 16 planned") << first.output;
    // rfind with position 0 checks that the last line starts with "6 runs, ".
    EXPECT_EQ(shown.back().rfind("6 runs, ", 0), 0u) << first.output;
}

// A module path that does not exist: the inner aihost exits with 2, the clean run reports that,
// and no fault runs are planned.
TEST(Validate, AModuleThatCannotBeLoadedFailsTheCleanRunAndNothingMore) {
    const CommandResult run = runCommand(std::string(AIHOST_EXE) + " --validate --plugin /nonexistent/x.aip 2>&1");
    EXPECT_EQ(run.status, 1) << run.output;
    const std::vector<std::string> shown = lines(run.output);
    // Four lines: the two header lines, run 1 and the summary, with no fault-run count line.
    ASSERT_EQ(shown.size(), 4u) << run.output;
    EXPECT_EQ(shown[2], "run 1: clean -> failed to run (exit 2: aihost: cannot load /nonexistent/x.aip: no such file)");
    EXPECT_EQ(shown[3], "1 runs, 0 crashes, 0 leaks, 0 unclean ledgers, 0 host-caused, 1 failed to run");
}

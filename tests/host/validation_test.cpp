// The parts of aihost --validate that need no process: how a run's end is judged, which
// fault runs follow from a clean run, and the --calls lines that carry what it used.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include <aihost/validate.h>

using aihost::RunExit;

namespace {

// Every run that got through its session prints this line, with all its counts at zero. Rows that
// judge a finished session put the ledger line after it.
const std::string kSession = "session: startup 0, application started 0, application shutdown 0, shutdown 0\n";

// Only the status and the two streams are set here. Rows that need a signal or a hang set that
// field afterwards.
RunExit exited(int status, std::string out, std::string err = {}) {
    RunExit run;
    run.status = status;
    run.out = std::move(out);
    run.err = std::move(err);
    return run;
}

// The rows show how verdicts combine. A leak and an unclean ledger are joined with a comma. A
// ledger with five entries names the first three, then "2 more". Exit 2 with an error before any
// session gives "failed to run" with the first stderr line. References still held outrank a
// stopped action.
TEST(Validation, HowARunEndedIsJudgedFromItsExitAndWhatItWrote) {
    RunExit signaled = exited(0, "");
    signaled.signal = SIGSEGV;
    RunExit spun = exited(0, "");
    spun.hang = aihost::Hang::Spun;
    RunExit waited = exited(0, "");
    waited.hang = aihost::Hang::Waited;
    // The SUMMARY line supplies the text inside the leak verdict's parentheses.
    const std::string leakReport =
        "=================================================================\n"
        "==7==ERROR: LeakSanitizer: detected memory leaks\n\n"
        "Direct leak of 64 byte(s) in 1 object(s) allocated from:\n"
        "    #0 0x1 in malloc\n\n"
        "SUMMARY: AddressSanitizer: 64 byte(s) leaked in 1 allocation(s).\n";
    // Five entries are outstanding, so the verdict lists three of them and then "2 more".
    const std::string unclean = kSession +
                                "ledger: 5 outstanding\n"
                                "  suite \"A\" 1 x1\n  suite \"B\" 2 x2\n  access access#1 x1 plugin#1\n"
                                "  unicode string string#4 x1 \"x\"\n  block block#1 x1 8 bytes\n";
    // When the refused-releases line says the plug-ins hold nothing, the verdict is "host-caused"
    // and does not count as failed. partlyHostKept, which leaves 1 for the plug-ins, is an
    // ordinary unclean ledger.
    const std::string hostKept = kSession +
                                 "ledger: 1 outstanding\n  suite \"A\" 1 x1\n"
                                 "refused releases: suite x1 (the host's); outstanding for the plug-ins: 0\n";
    const std::string partlyHostKept = kSession +
                                       "ledger: 2 outstanding\n  suite \"A\" 1 x1\n  block block#1 x1 8 bytes\n"
                                       "refused releases: suite x1 (the host's); outstanding for the plug-ins: 1\n";
    const struct {
        const char* what;
        RunExit run;
        const char* verdict;
        bool failed;
        // The kind defaults to Fault. Only the "clean run stopped at an action" row judges as
        // Clean, which turns the same output from a non-failing stop into a failure.
        aihost::RunKind kind = aihost::RunKind::Fault;
    } rows[] = {
        {"clean", exited(0, kSession + "ledger: clean\n"), "ok", false},
        {"signal", signaled, "crash (SIGSEGV)", true},
        {"spinning hang", spun, "crash (hang: killed after 60 s of CPU)", true},
        {"waiting hang", waited, "crash (hang: killed after 300 s)", true},
        {"address error",
         exited(23, "", "==9==ERROR: AddressSanitizer: heap-use-after-free on address 0x6 at pc 0x5\n"),
         "crash (AddressSanitizer: heap-use-after-free)", true},
        {"undefined behaviour", exited(1, "", "a.cpp:3:9: runtime error: signed integer overflow: 1 + 2147483647\n"),
         "crash (undefined behaviour: signed integer overflow: 1 + 2147483647)", true},
        {"exception", exited(3, kSession + "ledger: clean\nplug-in exceptions: 2\n"),
         "crash (2 exceptions out of PluginMain)", true},
        {"leak", exited(23, kSession + "ledger: clean\n", leakReport),
         "leak (64 byte(s) leaked in 1 allocation(s))", true},
        {"unclean", exited(1, unclean),
         "unclean ledger (suite \"A\" 1 x1; suite \"B\" 2 x2; access access#1 x1 plugin#1; 2 more)", true},
        {"leak and unclean", exited(23, kSession + "ledger: 1 outstanding\n  suite \"A\" 1 x1\n", leakReport),
         "leak (64 byte(s) leaked in 1 allocation(s)), unclean ledger (suite \"A\" 1 x1)", true},
        {"host kept", exited(4, hostKept), "host-caused unclean ledger (suite \"A\" 1 x1)", false},
        {"host kept part", exited(1, partlyHostKept), "unclean ledger (suite \"A\" 1 x1; block block#1 x1 8 bytes)",
         true},
        {"usage", exited(2, "", "aihost: cannot load x.aip: no such file\nusage: ...\n"),
         "failed to run (exit 2: aihost: cannot load x.aip: no such file)", true},
        {"fault run stopped at an action", exited(2, kSession + "ledger: clean\n", "aihost: no panel \"P\"\n"),
         "stopped at an action (aihost: no panel \"P\")", false},
        {"clean run stopped at an action", exited(2, kSession + "ledger: clean\n", "aihost: no panel \"P\"\n"),
         "failed to run (exit 2: aihost: no panel \"P\")", true, aihost::RunKind::Clean},
        {"stopped with references left", exited(2, unclean, "aihost: no panel \"P\"\n"),
         "unclean ledger (suite \"A\" 1 x1; suite \"B\" 2 x2; access access#1 x1 plugin#1; 2 more)", true},
        {"sanitizer trouble", exited(1, kSession + "ledger: clean\n", "==3==LeakSanitizer has encountered a fatal error.\n"),
         "failed to run (exit 1: ==3==LeakSanitizer has encountered a fatal error.)", true},
    };
    for (const auto& row : rows) {
        const aihost::RunVerdict verdict = aihost::judgeRun(row.run, row.kind);
        EXPECT_EQ(verdict.text, row.verdict) << row.what;
        EXPECT_EQ(verdict.failed(), row.failed) << row.what;
        // The stopped flag is true exactly when the verdict text begins with "stopped", which is
        // one row here.
        EXPECT_EQ(verdict.stopped, std::string(row.verdict).starts_with("stopped")) << row.what;
    }
}

aihost::UsageReport usage(std::vector<aihost::FunctionCalls> calls, std::vector<aihost::FunctionCalls> atShutdown = {}) {
    // The two acquired suites are fixed. Each becomes a "--refuse" run written as name@version,
    // and these come first in every plan.
    return {{{"SP Access Suite", 3}, {"AI Menu Suite", 11}}, std::move(calls), std::move(atShutdown)};
}

std::vector<std::string> faults(const aihost::RunPlan& plan) {
    std::vector<std::string> out;
    // This collects the fault strings in plan order, which is the order the expectations check.
    for (const aihost::PlannedRun& run : plan.runs) out.push_back(run.fault);
    return out;
}

TEST(Validation, TheFaultRunsFollowFromWhatTheCleanRunUsed) {
    // The second argument holds the seed and the budget; {} is used here. 8 candidates = 2
    // refusals + first and every call for AddMenuItem (2) + first, every, @2 and @3 for
    // ReleaseSuite's 3 calls (4).
    const aihost::RunPlan plan = aihost::planFaultRuns(
        usage({{"AI Menu Suite", "AddMenuItem", 1}, {"SP Basic Suite", "ReleaseSuite", 3}}), {});
    EXPECT_EQ(plan.candidates, 8u);
    EXPECT_THAT(faults(plan),
                ::testing::ElementsAre("--refuse \"SP Access Suite@3\"", "--refuse \"AI Menu Suite@11\"",
                                       "--fail \"AI Menu Suite.AddMenuItem\"", "--fail \"AI Menu Suite.AddMenuItem@1+\"",
                                       "--fail \"SP Basic Suite.ReleaseSuite\"",
                                       "--fail \"SP Basic Suite.ReleaseSuite@1+\"",
                                       "--fail \"SP Basic Suite.ReleaseSuite@2\"",
                                       "--fail \"SP Basic Suite.ReleaseSuite@3\""));
    // arguments splits the fault into the option and its unquoted value.
    EXPECT_EQ(plan.runs[0].arguments, (std::vector<std::string>{"--refuse", "SP Access Suite@3"}));
    EXPECT_EQ(plan.runs.back().arguments, (std::vector<std::string>{"--fail", "SP Basic Suite.ReleaseSuite@3"}));
}

// A failure while the plug-in quits must not keep it from giving back what it holds: the
// first call at shutdown and every call from it on get runs of their own, after the
// every-call runs, unless the function's first-call runs are those already; no run twice.
TEST(Validation, CallsAtShutdownGetRunsOfTheirOwn) {
    // The first shutdown call is found from the total and the shutdown count. Initialize: 160 − 4
    // + 1 = 157. SetItemEnabled: 3 − 2 + 1 = 2. ReleaseSuite: 1 − 1 + 1 = 1, which is its
    // first-call run already, so it gets no extra run.
    const auto report = usage({{"AI Unicode String Suite", "Initialize", 160},
                               {"AI Menu Suite", "SetItemEnabled", 3},
                               {"SP Basic Suite", "ReleaseSuite", 1}},
                              {{"AI Unicode String Suite", "Initialize", 4},
                               {"AI Menu Suite", "SetItemEnabled", 2},
                               {"SP Basic Suite", "ReleaseSuite", 1}});
    // The seed 1 and the budget 300 leave room for every candidate.
    const std::vector<std::string> planned = faults(aihost::planFaultRuns(report, {1, 300}));
    const std::vector<std::string> expectedStart = {
        "--refuse \"SP Access Suite@3\"", "--refuse \"AI Menu Suite@11\"",
        "--fail \"AI Unicode String Suite.Initialize\"", "--fail \"AI Unicode String Suite.Initialize@1+\"",
        "--fail \"AI Menu Suite.SetItemEnabled\"", "--fail \"AI Menu Suite.SetItemEnabled@1+\"",
        "--fail \"SP Basic Suite.ReleaseSuite\"", "--fail \"SP Basic Suite.ReleaseSuite@1+\"",
        "--fail \"AI Unicode String Suite.Initialize@157\"", "--fail \"AI Unicode String Suite.Initialize@157+\"",
        "--fail \"AI Menu Suite.SetItemEnabled@2\"", "--fail \"AI Menu Suite.SetItemEnabled@2+\""};
    // Only the prefix is compared exactly, since the later k-th runs depend on the seed.
    ASSERT_GE(planned.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(planned.begin(), planned.begin() + expectedStart.size()), expectedStart);
    // SetItemEnabled@3 still turns up as a k-th run, while @2 appears only once, as a shutdown
    // run.
    EXPECT_THAT(planned, ::testing::Contains("--fail \"AI Menu Suite.SetItemEnabled@3\""));
    std::vector<std::string> sorted = planned;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal strings next to each other, so any duplicate shows up as an adjacent
    // pair.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a run planned twice";
}

TEST(Validation, ALaterCallIsDrawnFromTheSeed) {
    const auto report = usage({{"AI Unicode String Suite", "Destroy", 40}});
    std::vector<std::string> drawn;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        const aihost::RunPlan plan = aihost::planFaultRuns(report, {seed, 300});
        // 7 = 2 refusals + first call + every call + three k-th call runs, and the last of them is
        // the one drawn.
        ASSERT_EQ(plan.runs.size(), 7u);
        const std::string& last = plan.runs.back().fault;
        EXPECT_EQ(last.rfind("--fail \"AI Unicode String Suite.Destroy@", 0), 0u) << last;
        const int k = std::stoi(last.substr(last.find('@') + 1));
        EXPECT_GE(k, 4);
        EXPECT_LE(k, 40);
        // The draw depends only on the seed, so the same seed planned twice gives an identical
        // plan.
        EXPECT_EQ(faults(aihost::planFaultRuns(report, {seed, 300})), faults(plan));  // the same seed, the same run
        drawn.push_back(last);
    }
    std::sort(drawn.begin(), drawn.end());
    // At least two distinct draws across the six seeds show that the seed changes the choice.
    EXPECT_GT(std::unique(drawn.begin(), drawn.end()) - drawn.begin(), 1);  // the seed matters
}

TEST(Validation, TheBudgetKeepsTheKthCallRunsLast) {
    const auto report = usage({{"AI Menu Suite", "AddMenuItem", 9}, {"AI Menu Suite", "SetItemEnabled", 9}});
    // 2 refusals, 4 first and every call runs, 6 k-th call runs.
    const struct {
        int budget;
        std::size_t runs;
        std::size_t kth;
    } rows[] = {{300, 12, 6}, {13, 12, 6}, {10, 9, 3}, {7, 6, 0}, {4, 3, 0}, {1, 0, 0}};
    for (const auto& row : rows) {
        const aihost::RunPlan plan = aihost::planFaultRuns(report, {1, row.budget});
        EXPECT_EQ(plan.candidates, 12u);
        EXPECT_EQ(plan.runs.size(), row.runs) << row.budget;
        std::size_t kth = 0;
        // A k-th run is a --fail carrying an @ that is not the every-call form "@1+".
        for (const aihost::PlannedRun& run : plan.runs)
            if (run.fault.starts_with("--fail") && run.fault.find('@') != std::string::npos &&
                run.fault.find("@1+") == std::string::npos)
                ++kth;
        EXPECT_EQ(kth, row.kth) << row.budget;
    }
}

TEST(Validation, TheCallsLinesCarryWhatTheSessionUsed) {
    const aihost::UsageReport report{{{"AI Menu Suite", 11}, {"SP Access Suite", 3}},
                                     {{"SP Basic Suite", "AcquireSuite", 27}, {"AI Menu Suite", "AddMenuItem", 1}},
                                     {{"SP Basic Suite", "AcquireSuite", 2}}};
    std::ostringstream printed;
    aihost::printUsageReport(printed, report);
    // Lines follow the report's own order rather than a sorted one: acquired, then called with an
    // x count, then at shutdown.
    EXPECT_EQ(printed.str(),
              "acquired \"AI Menu Suite\" 11\n"
              "acquired \"SP Access Suite\" 3\n"
              "called \"SP Basic Suite\" AcquireSuite x27\n"
              "called \"AI Menu Suite\" AddMenuItem x1\n"
              "at shutdown \"SP Basic Suite\" AcquireSuite x2\n");
    const aihost::UsageReport back = aihost::parseUsageReport(kSession + "ledger: clean\n" + printed.str() +
                                                              "acquired \"Broken 3\ncalled \"X\" F\n");
    ASSERT_EQ(back.acquired.size(), 2u);
    EXPECT_EQ(back.acquired[1].name, "SP Access Suite");
    EXPECT_EQ(back.acquired[1].version, 3);
    ASSERT_EQ(back.calls.size(), 2u);
    EXPECT_EQ(back.calls[0].suite, "SP Basic Suite");
    EXPECT_EQ(back.calls[0].function, "AcquireSuite");
    EXPECT_EQ(back.calls[0].count, 27);
    ASSERT_EQ(back.atShutdown.size(), 1u);
    EXPECT_EQ(back.atShutdown[0].function, "AcquireSuite");
    EXPECT_EQ(back.atShutdown[0].count, 2);
}

}  // namespace

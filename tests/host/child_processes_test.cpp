// The child processes of aihost --validate: several at once, each with its own files and
// exit, a hung one killed at its CPU or real-time limit while the others go on, and none
// left behind when one cannot be started. The clock and the CPU times are the test's, so
// no test waits out a limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <aihost/child_processes.h>
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::RunExit;
using aihost::validation::ChildRun;
using Time = std::chrono::steady_clock::time_point;

class ChildProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = hosttest::freshFolder("child_processes_test");
    }
    void TearDown() override { fs::remove_all(folder); }

    // A shell running `script`, its files named after `name`.
    ChildRun shell(const std::string& name, const std::string& script) const {
        ChildRun run;
        run.argv = {"/bin/sh", "-c", script};
        run.environment = {"PATH=/usr/bin:/bin"};
        run.outFile = (folder / (name + ".out")).string();
        run.errFile = (folder / (name + ".err")).string();
        return run;
    }
    ChildRun quick(int k) const {
        const std::string n = std::to_string(k);
        return shell("quick" + n, "echo out " + n + "; echo err " + n + " >&2; exit " + n);
    }
    ChildRun hung() const { return shell("hung", "exec sleep 600"); }

    fs::path folder;
};

// Every child is gone: none running, none left to reap.
void expectNoChildLeft() {
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ChildProcessesTest, EachRunEndsWithItsOwnFilesAndExitHoweverManyRunAtOnce) {
    std::vector<ChildRun> runs;
    for (int k = 1; k <= 5; ++k) runs.push_back(quick(k));
    runs.push_back(shell("signalled", "kill -SEGV $$"));
    for (const int jobs : {1, 3, 10}) {
        std::vector<int> seen(runs.size(), 0);
        aihost::validation::runChildren(runs, jobs, [&](std::size_t index, RunExit exit) {
            ASSERT_LT(index, runs.size());
            ++seen[index];
            EXPECT_EQ(exit.hang, aihost::Hang::None) << index;
            if (index == 5) {
                EXPECT_EQ(exit.signal, SIGSEGV);
                return;
            }
            const std::string n = std::to_string(index + 1);
            EXPECT_EQ(exit.status, static_cast<int>(index + 1));
            EXPECT_EQ(exit.signal, 0);
            EXPECT_EQ(exit.out, "out " + n + "\n");
            EXPECT_EQ(exit.err, "err " + n + "\n");
        });
        EXPECT_THAT(seen, ::testing::Each(1)) << jobs << " at once";
        expectNoChildLeft();
    }
}

// A run spinning past its CPU limit and one waiting past the real-time limit are each
// killed while the others go on; nothing else counts, so a loaded machine kills no run.
TEST_F(ChildProcessesTest, AHungRunIsKilledAtItsLimitWhileTheOthersGoOn) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const struct {
        aihost::Hang hang;
        seconds wallPassed;    // once the quick runs have ended
        milliseconds cpuUsed;  // by every run, once the quick runs have ended
    } rows[] = {
        {aihost::Hang::Spun, seconds(0), seconds(aihost::kRunCpuLimitSeconds)},
        {aihost::Hang::Waited, seconds(aihost::kRunWallLimitSeconds), seconds(aihost::kRunCpuLimitSeconds) - milliseconds(1)},
    };
    for (const auto& row : rows) {
        const std::vector<ChildRun> runs = {hung(), quick(1), quick(2), quick(3)};
        // Neither time nor CPU passes until the quick runs have ended.
        const Time start = std::chrono::steady_clock::now();
        int quickEnded = 0;
        const auto now = [&] { return quickEnded < 3 ? start : start + row.wallPassed; };
        const auto cpuOf = [&](pid_t) { return quickEnded < 3 ? milliseconds::zero() : row.cpuUsed; };
        std::vector<std::size_t> order;
        std::vector<RunExit> exits(runs.size());
        aihost::validation::runChildren(
            runs, 2,
            [&](std::size_t index, RunExit exit) {
                order.push_back(index);
                quickEnded += index != 0;
                exits[index] = std::move(exit);
            },
            now, cpuOf);
        EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 3, 0));
        EXPECT_EQ(exits[0].hang, row.hang);
        EXPECT_EQ(exits[0].signal, 0);  // the kill is the pool's, not a crash of its own
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(exits[k].hang, aihost::Hang::None) << k;
            EXPECT_EQ(exits[k].status, static_cast<int>(k));
        }
        expectNoChildLeft();
    }
}

// The CPU a process has spent is read from the system, and a process that is gone has
// spent none.
TEST(ProcessCpuTime, GrowsWhileAProcessWorksAndIsZeroForNone) {
    const pid_t self = getpid();
    const auto before = aihost::validation::processCpuTime(self);
    // Work until the next tick of the system's accounting, a few milliseconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (aihost::validation::processCpuTime(self) == before && std::chrono::steady_clock::now() < giveUp) {
    }
    EXPECT_GT(aihost::validation::processCpuTime(self), before);
    EXPECT_EQ(aihost::validation::processCpuTime(-1), std::chrono::milliseconds::zero());
}

TEST_F(ChildProcessesTest, AProgramThatCannotStartEndsTheRunsAndLeavesNoChildBehind) {
    ChildRun missing = quick(1);
    missing.argv[0] = (folder / "no-such-program").string();
    const std::vector<ChildRun> runs = {hung(), missing, quick(2)};
    int ended = 0;
    try {
        aihost::validation::runChildren(runs, 3, [&](std::size_t, RunExit) { ++ended; });
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot run " + missing.argv[0] + ": No such file or directory");
    }
    EXPECT_EQ(ended, 0);
    expectNoChildLeft();
}

}  // namespace
